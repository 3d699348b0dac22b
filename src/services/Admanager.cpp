#include "services/Admanager.h"

bool Admanager::isInternetAvailabel() { return internet_; }
void Admanager::noteInternetAvailable(bool available) { internet_ = available; }

void Admanager::RequestBanner() {}
void Admanager::ShowBanner() {}
void Admanager::HideBanner() {}
void Admanager::DestroyBanner() {}
void Admanager::ShowInterstitial() {}
void Admanager::ShowSplashInterstitial() {}
void Admanager::ShowRewardedvideo(std::function<void()> callback) {
  isrewarded = false;
  if (callback) callback();
}
