#pragma once
// The record of the deal in progress, kept in the store as the deal goes, and
// its replay when the player comes back to finish it.
//
// - The stake leaves the balance into the pot together with the record's
//   first write (`TakeStake`), one stored step; then every card that leaves a
//   hand is one more write. The result removes the record in the same step
//   that pays it (the score board's batch); leaving through the quit prompt
//   removes it (the stake stays lost, as the prompt says).
// - A table built with `toResume` set replays that record: the generator gets
//   back the state it had when the deal's table was built, the stake stays in
//   the pot (it is not taken again), and the engine catches up (no input, no
//   drawing, game time only) while this component clicks the human's cards
//   of the record and checks every card the computer seats play against it.
//   Once the last recorded move is made, play goes on in the window.
// - A record that cannot be replayed (a computer seat plays another card, a
//   recorded card cannot be clicked) is dropped with a line in the debug log
//   and the stake back, in one stored step, and the menu opens.
//
// Installs itself as the table's trace sink while it lives, handing every
// moment on to the sink that was installed before (the simulator's).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "table/rules/CardValue.h"
#include "table/rules/DealRecord.h"

class DealJournal final : public engine::Component {
 public:
  static constexpr const char* kRecordKey = "DealInProgress";
  // The stake in the pot of the recorded deal: what a dropped record gives back.
  static constexpr const char* kStakeKey = "DealInProgressStake";
  // Frames a replay may take before it counts as stuck.
  static constexpr int kMaxReplayFrames = 60000;

  static inline DealJournal* instance = nullptr;
  DealJournal();
  // The journal's record and progress; not the sink it installs while it lives.
  DealJournal(const DealJournal&);
  ~DealJournal() override;
  // The record the next table replays; the table takes it when it is built.
  static inline std::optional<DealRecord> toResume;

  // ---- the stored record, for the menu's offer ---------------------------------
  // The stored record's text, if there is one.
  static std::optional<std::string> StoredText();
  // Drops the stored record: the stake back to the balance and the record
  // gone, one stored step; `why` goes to the debug log.
  static void DropStored(std::string_view why);
  // The player gives the stored deal up: the record goes, the stake stays in
  // the pot it was lost to (as leaving through the quit prompt).
  static void GiveUpStored();
  // Sets the table configuration and the dealer of `record` and `toResume`:
  // the next "Game" scene replays it.
  static void PrepareResume(const DealRecord& record);

  // ---- at the table ----------------------------------------------------------------
  // The stake leaves the balance (not again for a replayed deal) and the
  // record is stored, one step.
  static void TakeStake(int32_t bet);
  // The player leaves through the quit prompt: the deal is not offered again.
  void Abandon();

  // While replaying: the trick about to be taken goes to the seat the record
  // has leading the next one. Whether a joker played near the trump's
  // declaration still had its power when the trick was taken depends on how
  // the frames fell, which a replay does not repeat: its jokers are set as
  // the record shows them.
  void settleTrick(std::span<Move> trick, int hakam);

  // While replaying: the card the record has `seat` play next, if its next
  // move is that seat's card.
  std::optional<CardValue> recordedPlay(int seat) const;

  // While replaying: the hidden card must not come back to its hider's hand
  // yet (the record has moves before its return), or a seat must not act
  // yet (the record has the return first). The card's flight takes game
  // time that the replay's frames divide otherwise than the deal's did.
  static bool HoldsReturn();
  static bool AwaitsReturn();

  // Replaying a stored record (the engine is catching up).
  bool replaying() const { return replaying_; }
  // The table replays a stored deal whose stake is in the pot already.
  bool resumed() const { return resumed_; }
  // The record could not be replayed and was dropped.
  bool failed() const { return failed_; }
  const DealRecord& record() const { return record_; }

  void Awake() override;
  void Update() override;
  // Works only while a record is replayed.
  bool followsOnly() const override { return !replaying_; }
  void OnDestroy() override;

 private:
  class Sink;
  friend class Sink;

  // A move the table made: checked against the record while replaying,
  // else added to it and stored.
  void moved(DealRecord::Entry entry);
  void decided();
  void arm(int32_t bet);
  void store();
  void fail(const std::string& why);
  // Clicks the human's next recorded card once the seat is to act.
  void driveHuman();

  engine::UncopiedPtr<Sink> sink_;
  DealRecord record_;
  // The stored text of record_, a word longer with every move.
  DealRecordText::Writer text_;
  std::size_t cursor_ = 0;
  bool armed_ = false;
  bool replaying_ = false;
  bool resumed_ = false;
  bool failed_ = false;
  int replayFrames_ = 0;
};
