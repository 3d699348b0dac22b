#pragma once
// The values a fresh install starts with: 10000 coins, the name "Guest", the
// first background, sound and notifications on. Written once; the stored flag
// "isFirstGameLaunch" remembers that they were.
//
// Returns true when this call wrote them.
bool WriteFirstLaunchValues();
