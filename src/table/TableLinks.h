#pragma once
// How the table's components reach one another: through the shared instances
// the game scene creates, and through the seat objects of BoardManager.Players.
// A step that runs without the part it needs (a component used outside the
// game scene, a scene built without that part, a seat id no seat has) writes
// one debug-log line naming what is missing and what provides it, and does
// nothing more; it never follows a null pointer or reads past the seats.
#include <string_view>
#include <vector>

class TableSeat;
namespace engine {
class GameObject;
}

namespace tablelinks {

// Writes "<step>: no <what>: <remedy>" to the debug log.
void reportMissing(std::string_view step, std::string_view what, std::string_view remedy);

// The shared instance of controller T (named `name`), or nullptr after
// reporting it missing from the step `step`.
template <class T>
T* need(std::string_view name, std::string_view step) {
  if (T* t = T::instance) return t;
  reportMissing(step, name, "the game scene creates it (load the scene \"Game\")");
  return nullptr;
}

// The seat object of seat `seatId` (position seatId - 1 of `players`), or
// nullptr after reporting that no such seat is at the table.
engine::GameObject* seatObject(const std::vector<engine::GameObject*>& players, int seatId,
                               std::string_view step);

// The seat component (TableSeat) of seat `seatId`, or nullptr after
// reporting what is missing.
TableSeat* seatOf(const std::vector<engine::GameObject*>& players, int seatId, std::string_view step);

}  // namespace tablelinks
