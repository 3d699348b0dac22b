#include "shell/SoundManager.h"

#include <algorithm>

void SoundManager::Play(Enums::Sound id) {
  if (soundStatus) played.push_back(id);
}

int SoundManager::playCount(Enums::Sound id) { return int(std::count(played.begin(), played.end(), id)); }
