/*
 * Turns a seat id into its object or its TableSeat, and logs one line when a link is missing.
 * seatOf builds on seatObject, so a missing seat is reported once, there, and seatOf reports only
 * a seat object without the component.
 */
#include "table/TableLinks.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "table/TableSeat.h"

namespace tablelinks {

void reportMissing(std::string_view step, std::string_view what, std::string_view remedy) {
  std::string line;
  line.append(step).append(": no ").append(what).append(": ").append(remedy);
  engine::Log::Write(line);
}

engine::GameObject* seatObject(const std::vector<engine::GameObject*>& players, int seatId,
                               std::string_view step) {
  // Ids count from 1 and indexes from 0: with 4 seats, id 4 reads index 3, while ids 0 and 5 or a
  // null entry are reported.
  if (seatId >= 1 && seatId <= int(players.size()) && players[std::size_t(seatId - 1)])
    return players[std::size_t(seatId - 1)];
  reportMissing(step,
                "seat " + std::to_string(seatId) + " among the " + std::to_string(players.size()) + " seats",
                "the seats are made by SetupGameBoard.SpawnBots before the cards are dealt");
  return nullptr;
}

TableSeat* seatOf(const std::vector<engine::GameObject*>& players, int seatId, std::string_view step) {
  engine::GameObject* seat = seatObject(players, seatId, step);
  if (!seat) return nullptr;
  if (TableSeat* found = seat->GetComponent<TableSeat>()) return found;
  reportMissing(step, "TableSeat on the seat object \"" + seat->name + "\" of seat " + std::to_string(seatId),
                "bot seats are cloned from SetupGameBoard.templateBot, which carries one");
  return nullptr;
}

}  // namespace tablelinks
