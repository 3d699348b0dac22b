/*
 * Moves a progress bar forward frame by frame while a connectivity probe runs beside it as a
 * separate sequence. Awake finds the slider and starts the probe, Start gives the bar a random
 * head start, and Update advances it and starts the scene change. The probe's answer sets
 * AdCalls::internetAvailable and picks the toast.
 */
#include "shell/Loading.h"

#include <memory>
#include <utility>

#include "engine/Application.h"
#include "engine/Http.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "shell/AdCalls.h"
#include "shell/LocalizationManager.h"
#include "shell/Toast.h"

std::string Loading::ProbeUrl() { return engine::Settings::GetString(kProbeUrlKey, kDefaultProbeUrl); }

void Loading::Awake() {
  slider_ = GetComponent<engine::Slider>();
  if (slider_) slider_->SetValue(0);
  SendRes();
}

void Loading::Start() {
  if (slider_) slider_->SetValue(engine::Random::Range(0.1f, 0.3f));
}

void Loading::Update() {
  if (!slider_) return;
  // The step is per frame, not per second: from 0.2 the bar needs about 100 frames to reach 0.7.
  slider_->SetValue(slider_->value() + 0.005f);
  // The bar stays above 0.7 afterwards, so without done each later frame would start another
  // LoadHomePanel.
  if (!done && slider_->value() > 0.7f) {
    done = true;
    StartSequence(LoadHomePanel());
  }
}

void Loading::SendRes() {
  StartSequence(CheckInternetConnection([](bool online) {
    AdCalls::internetAvailable = online;
    if (online)
      Toast::ShowToast(LocalizationManager::Say("welcome"), Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
    else
      Toast::ShowToast(LocalizationManager::Say("check_internet"), Toast::POSITION::BOTTOM,
                       Toast::LENGTH::MEDIUM);
  }));
}

bool Loading::IsOnline(const engine::HttpResponse& response) { return response.ok(); }

engine::Sequence Loading::CheckInternetConnection(std::function<void(bool)> action) {
  return Probe(std::move(action));
}

engine::Sequence Loading::Probe(std::function<void(bool)> action) {
  engine::HttpRequest probe;
  probe.url = ProbeUrl();
  probe.totalTimeoutSeconds = probeTimeoutSeconds;
  std::shared_ptr<engine::HttpOperation> request = engine::Http::Send(std::move(probe));
  // The lambda can hold a raw pointer because request, a local of this sequence, keeps the
  // operation alive across the wait.
  engine::HttpOperation* op = request.get();
  co_await engine::WaitUntil([op] { return op->isDone(); });
  if (action) action(IsOnline(op->response()));
}

engine::Sequence Loading::LoadHomePanel() {
  co_await engine::WaitForSeconds(5.0f);
  engine::SceneManager::LoadScene("MainMenu");
  if (slider_) slider_->SetValue(0.9f);
  if (auto* ads = AdCalls::Installed(); ads && AdCalls::adsEnabled) ads->ShowSplashInterstitial();
}
