#pragma once
// `lanternrook resume-drill --store PATH [--seed S] [--packs 1..4] [--mode hide|katte]
// [--joker|--no-joker] [--stake S] [--pause-ms M]`: a test tool, left out of --help.
// It plays one deal of the table headless in the "Game" scene on the SQLite
// store at PATH (behind its lock), the human's seat clicking its first
// playable card, and pauses M real milliseconds (default 4) after each card
// so that a kill can land anywhere in the deal. When the store holds the
// record of a deal cut short, it finishes that deal instead, as the menu's
// offer does; when the store says the drill's deal was settled, it only says
// the stored result.
//
// One flushed line each:
//
//   start coins C new|resume M|settled
//                        the stored balance; a new deal, the stored deal
//                        with M moves to replay, or a settled deal
//   dropped              the stored record could not be replayed
//   stored M             the record holds M moves (its write has returned)
//   result W H1 H2 T1 T2 coins C
//                        the winning team, tricks and tens of both teams,
//                        the balance after the settlement
//
// Exit status: 0; 1 when the deal stalled, was dropped or a write failed;
// 2 for bad options or a store that cannot be used.
#include <string>
#include <vector>

// The arguments after "resume-drill".
int ResumeDrillMain(const std::vector<std::string>& args);
