#include "progress/FirstLaunch.h"

#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/UserPrefs.h"

bool WriteFirstLaunchValues() {
  if (engine::Settings::GetInt("isFirstGameLaunch") != 0) return false;
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  UserPrefs::Coins = Constants::INIT_CHIPS;
  UserPrefs::UserName = "Guest";
  UserPrefs::Background = 0;
  UserPrefs::Sound = 1;
  UserPrefs::Notification = 1;
  return true;
}
