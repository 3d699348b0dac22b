#pragma once
// The menu's offer to finish the deal a crash, a kill or a closed window cut
// short. On the menu's first frame it reads the stored deal record: none, and
// nothing shows; one that cannot be read (another version, damaged) is
// dropped with its stake back (DealJournal::DropStored); a sound one shows
// `popup`. "Finish" opens the table, which replays the deal to where it
// stood; "Give up" drops the record and the stake stays lost, as leaving
// through the quit prompt.
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "table/rules/DealRecord.h"

class DealResumeOffer final : public engine::Component {
 public:
  // The popup's layer, hidden until a deal is offered.
  engine::GameObject* popup = nullptr;

  void Start() override;
  void Finish();
  void GiveUp();
  bool offered() const { return record_.has_value(); }

 private:
  std::optional<DealRecord> record_;
};
