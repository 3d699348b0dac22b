#pragma once
// `lanternrook reward-drill --store PATH [--seed S] [--actions N] [--show KEY]`: a
// test tool, left out of --help. It opens the main menu headless on the SQLite
// store at PATH (behind its lock, as the game opens the player's) and takes
// the menu's rewards at random through their own buttons: wheel spins, chest
// collections, quest and achievement claims, daily-reward days and shop
// purchases. It moves the fixed calendar a day at a time and the headless
// clock a second at a time so that each becomes available.
//
// Each payment is announced before it and acknowledged after its stored
// write has returned, one flushed line each:
//
//   stored <key> <value>     each key asked for with --show KEY, as found
//   start balance B          the stored balance as the run opens the store
//   deciding spin            a spin may store its prize from here on
//   paying <kind> <amount> <key> <before> <after>
//                            the amount (the shop's is negative) and the
//                            stored key that records what it pays for, as it
//                            is and as the payment leaves it ("-": absent)
//   paid <kind> <amount> balance B
//   end balance B
//
// A spin whose prize was stored by an earlier run is announced and paid at
// the menu's start. The store's integrity is checked once it is opened.
// Exit status: 0; 1 when the store failed its check, a write failed or a
// payment did not move the balance by its amount; 2 for bad options or a
// store that cannot be used.
#include <string>
#include <vector>

// The arguments after "reward-drill".
int RewardDrillMain(const std::vector<std::string>& args);
