#pragma once
// `lanternrook reward-drill --store PATH [--seed S] [--actions N] [--show KEY]`: a
// test tool, left out of --help. It opens the main menu headless on the SQLite
// store at PATH (behind its lock, as the game opens the player's) and takes
// the menu's rewards at random through their own buttons: wheel spins, chest
// collections, quest and achievement claims, daily-reward days and shop
// purchases; now and then it plays a whole deal at a table (the human's seat
// clicking at random). It moves the fixed calendar a day at a time and the
// headless clock a second at a time so that each becomes available.
//
// Each payment is announced before it and acknowledged after its stored
// write has returned, one flushed line each:
//
//   held <key> <word>        every stored value as the run finds it (read from
//   held-end                 the file), then the end of the list
//   stored <key> <value>     each key asked for with --show KEY, as found
//   start balance B          the stored balance as the run opens the store
//   deals N                  the deals in the stored statistics
//   deciding spin            a spin may store its prize from here on
//   paying <kind> <amount> <key> <before> <after>
//                            the amount (the shop's is negative) and the
//                            stored key that records what it pays for, as it
//                            is and as the payment leaves it ("-": absent)
//   paid <kind> <amount> balance B
//   record none | record S   after the menu has opened: no deal record, or
//                            the record of a deal cut short, stake S in its pot
//   gave up S | resuming S   the menu's offer given up, or the deal finished
//   dealing <stake>          a deal starts: it takes the stake, then pays
//   dealt <winner> balance B the result (winner 1: the player's team)
//   end balance B
//
// Every durable step of the store is said around it as well ("commit N
// <key> <word> ...", then "ack N"; see StoreJournal.h), so that the test can
// hold the store to every step acknowledged before a kill.
//
// A spin whose prize was stored by an earlier run is announced and paid at
// the menu's start; a deal record must decode and hold the stake in its pot. The store's integrity is checked once it is opened.
// Exit status: 0; 1 when the store failed its check, a write failed or a
// payment did not move the balance by its amount; 2 for bad options or a
// store that cannot be used.
#include <string>
#include <vector>

// The arguments after "reward-drill".
int RewardDrillMain(const std::vector<std::string>& args);
