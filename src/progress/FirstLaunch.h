#pragma once
// The values a fresh install starts with: 10000 coins, the name "Guest", the
// first background, sound and notifications on. Written once, as one batch
// of the stored settings with the flag "isFirstGameLaunch" last: a store holds
// all of them or none, so a start killed half-way writes them again.
//
// Returns true when this call wrote them.
bool WriteFirstLaunchValues();
