/*
 * Opens and closes the quit dialog, pairing its visibility with a time scale of 0 or 1.
 */
#include "shell/WindowManager.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "shell/AdCalls.h"
#include "shell/SceneController.h"

void WindowManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) DoQuit();
}

void WindowManager::DoQuit() {
  engine::Time::setTimeScale(0);
  if (QuitCanvas) QuitCanvas->SetShown(true);
}

void WindowManager::DoConfirmQuitNo() {
  engine::Time::setTimeScale(1);
  if (QuitCanvas) QuitCanvas->SetShown(false);
}

void WindowManager::DoConfirmQuitYes() {
  // The time scale is global, so it is restored before leaving; otherwise game time would stay
  // stopped in the menu.
  engine::Time::setTimeScale(1);
  SceneController::LoadScene(SceneController::MAINMENU);
  if (auto* ads = AdCalls::Installed(); ads && AdCalls::adsEnabled) ads->ShowInterstitial();
}
