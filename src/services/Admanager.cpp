#include "services/Admanager.h"

void Admanager::RequestBanner() {}
void Admanager::ShowBanner() {}
void Admanager::HideBanner() {}
void Admanager::DestroyBanner() {}
void Admanager::ShowInterstitial() {}
