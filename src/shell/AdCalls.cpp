#include "shell/AdCalls.h"

#include "engine/Application.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"

bool AdCalls::InternetAvailable() {
  const bool held = internetAvailable;
  if (installed_) installed_->ProbeConnectivity();
  return held;
}

void AdCalls::OpenStorePage(const std::string& package) {
  // Nothing of a scene is held: the report may come after a scene change.
  engine::Application::OpenURL(storeUrl + package, [] {
    Toast::ShowToast(LocalizationManager::Text(kStorePageUnavailableKey), Toast::POSITION::BOTTOM,
                     Toast::LENGTH::MEDIUM);
  });
}
