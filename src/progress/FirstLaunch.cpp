#include "progress/FirstLaunch.h"

#include "engine/Settings.h"
#include "progress/Constants.h"
#include "progress/UserPrefs.h"

bool WriteFirstLaunchValues() {
  if (engine::Settings::GetInt("isFirstGameLaunch") != 0) return false;
  // One durable step, the flag last: a kill before it ends leaves a store that
  // still counts as new, so the next start writes the values again.
  engine::Settings::Batch batch;
  UserPrefs::Coins = Constants::INIT_CHIPS;
  UserPrefs::UserName = "Guest";
  UserPrefs::Background = 0;
  UserPrefs::Sound = 1;
  UserPrefs::Notification = 1;
  engine::Settings::SetInt("isFirstGameLaunch", 1);
  return true;
}
