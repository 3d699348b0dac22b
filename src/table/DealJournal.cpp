/*
 * Receives the table's moves through a trace sink and either appends them to the stored record or,
 * during a replay, checks each against the recorded move at cursor_. armed_ says that a stake is
 * in the pot and moves count; the result, leaving the table or a failed replay clears it.
 * replaying_ is true only while cursor_ points at a recorded move, so code behind that flag may
 * index the moves directly. In a replay Update also clicks the human's cards, and those clicks
 * come back through the same sink as moves to check.
 */
#include "table/DealJournal.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "shell/SceneController.h"
#include "shell/TableChoice.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/TableTrace.h"
#include "table/rules/TrickRules.h"

namespace {

std::string cardWords(const DealRecord::Entry& e) {
  return std::string(1, char(e.kind)) + " of seat " + std::to_string(e.seat) + " (" +
         std::to_string(e.card.Suit) + "/" + std::to_string(e.card.Rank) + ")";
}

void removeRecord() {
  engine::Settings::DeleteKey(DealJournal::kRecordKey);
  engine::Settings::DeleteKey(DealJournal::kStakeKey);
}

}  // namespace

// The table's moments, recorded and handed on to the sink installed before.
class DealJournal::Sink final : public TableTrace {
 public:
  // The journal reads no log lines itself, so it takes over the wish of the sink behind it, or
  // false without one.
  Sink(DealJournal& journal, TableTrace* next)
      : TableTrace(next && next->wantsLogLines()), journal_(journal), next_(next) {}
  TableTrace* next() const { return next_; }

  void dealerChosen(int seat, bool byDraw) override {
    if (next_) next_->dealerChosen(seat, byDraw);
  }
  void stockShuffled(std::span<CardValue* const> stock) override {
    if (next_) next_->stockShuffled(stock);
  }
  void hideClicked(int seat, const CardValue& card) override {
    journal_.moved({DealRecord::Kind::HideClick, seat, card});
    if (next_) next_->hideClicked(seat, card);
  }
  void cardHidden(int seat, const CardValue& card) override {
    // The human's hide is recorded as its click.
    if (seat != Dealer::noOfPlayer) journal_.moved({DealRecord::Kind::Hide, seat, card});
    if (next_) next_->cardHidden(seat, card);
  }
  void cardPlayed(int trick, int seat, const CardValue& card, std::string_view strategy,
                  std::span<const std::string> log) override {
    journal_.moved({DealRecord::Kind::Play, seat, card});
    if (next_) next_->cardPlayed(trick, seat, card, strategy, log);
  }
  void trumpFixed(int trick, int seat, int suit, TrumpHow how, int hider) override {
    if (next_) next_->trumpFixed(trick, seat, suit, how, hider);
  }
  void hiddenCardReturned(int seat, const CardValue& card) override {
    journal_.moved({DealRecord::Kind::Return, seat, card});
    if (next_) next_->hiddenCardReturned(seat, card);
  }
  void trickEvaluated(int trick, int winner, std::span<const Move> moves) override {
    if (next_) next_->trickEvaluated(trick, winner, moves);
  }
  void dealDecided(int winnerTeam, bool mindikot, const Score& team1, const Score& team2) override {
    journal_.decided();
    if (next_) next_->dealDecided(winnerTeam, mindikot, team1, team2);
  }

 private:
  DealJournal& journal_;
  // Not owned, and null when no sink was installed before.
  TableTrace* next_;
};

// Defaulted here, where Sink is a complete type: the owning pointer sink_ needs that to delete it.
DealJournal::DealJournal() = default;
DealJournal::DealJournal(const DealJournal&) = default;
DealJournal::~DealJournal() = default;

// ---- the stored record -----------------------------------------------------------

std::optional<std::string> DealJournal::StoredText() {
  // Either key alone counts as a stored deal, so a stake left without its record still reaches the
  // caller, which can drop it and give the stake back.
  if (!engine::Settings::HasKey(kRecordKey) && !engine::Settings::HasKey(kStakeKey)) return std::nullopt;
  return engine::Settings::GetString(kRecordKey);
}

void DealJournal::DropStored(std::string_view why) {
  // A negative stored stake counts as 0, so a refund cannot lower the balance.
  const int32_t stake = std::max<int32_t>(0, engine::Settings::GetInt(kStakeKey));
  engine::Log::Write("Deal record dropped (" + std::string(why) + "): the stake of " + std::to_string(stake) +
                     " goes back to the balance");
  // Holds the refund and the removal together: if the program stopped between two separate writes,
  // the record would still be there and its stake could be paid back again.
  engine::Settings::Batch once;
  UserPrefs::Coins = UserPrefs::Coins + int64_t(stake);
  removeRecord();
}

void DealJournal::GiveUpStored() {
  engine::Log::Write("Deal record given up: the stake stays in the pot");
  engine::Settings::Batch once;
  removeRecord();
}

void DealJournal::PrepareResume(const DealRecord& record) {
  Dealer::deckCount = record.deckCount;
  Dealer::hasJoker = record.hasJoker;
  BoardManager::gameMode = Enums::GameMode(record.gameMode);
  TableChoice::botLevel = Enums::BotLevel(record.botLevel);
  BoardManager::betAmount = record.stake;
  Dealer::dealerPlyayerId = record.dealer;
  toResume = record;
}

// ---- at the table ------------------------------------------------------------------

void DealJournal::Awake() {
  instance = this;
  sink_ = std::make_unique<Sink>(*this, TableTrace::sink());
  TableTrace::setSink(sink_.get());
  if (!toResume) {
    // The generator as the table finds it: every draw of the deal follows from it.
    record_.random = engine::Random::state();
    record_.dealer = Dealer::dealerPlyayerId;
    return;
  }
  record_ = std::move(*toResume);
  toResume.reset();
  PrepareResume(record_);
  // PrepareResume has just filled toResume again from record_. Without this second reset the next
  // table would replay the same deal.
  toResume.reset();
  engine::Random::setState(record_.random);
  resumed_ = true;
  // The stake is already in the pot, so the record must be removable by the result or by leaving,
  // even before a new move is made.
  armed_ = true;
  text_.start(record_);
  // A record may hold no moves yet, when the deal was cut short between the stake and the first
  // card. Play is then live from the start, and cursor_ is never used on the empty list.
  replaying_ = !record_.moves.empty();
  engine::Log::Write("Deal resumed: replaying " + std::to_string(record_.moves.size()) + " moves");
  if (replaying_) engine::Engine::current().catchUp([this] { return !replaying_; }, kMaxReplayFrames);
}

void DealJournal::OnDestroy() {
  if (sink_ && TableTrace::sink() == sink_.get()) TableTrace::setSink(sink_->next());
  // Another journal may have taken over instance by now; it is cleared only if it still points
  // here.
  if (instance == this) instance = nullptr;
}

void DealJournal::TakeStake(int32_t bet) {
  DealJournal* journal = instance;
  if (journal && journal->resumed_) return;  // in the pot since the deal began
  // Spans the writes made in arm as well, so the balance, the stake key and the record's first
  // text belong to one step. Without a journal the stake is still taken, but no record is kept.
  engine::Settings::Batch once;
  UserPrefs::Coins = UserPrefs::Coins - int64_t(bet);
  if (journal) journal->arm(bet);
}

// Fills in the rest of the record. The generator state and the dealer are not read here: Awake
// took them before the deal's draws, and a later state would replay a different deal.
void DealJournal::arm(int32_t bet) {
  record_.deckCount = Dealer::deckCount;
  record_.hasJoker = Dealer::hasJoker;
  record_.gameMode = int32_t(BoardManager::gameMode);
  record_.botLevel = int32_t(TableChoice::botLevel);
  record_.stake = bet;
  record_.moves.clear();
  armed_ = true;
  text_.start(record_);
  engine::Settings::SetInt(kStakeKey, bet);
  store();
}

// After a card the write is unsynced: a kill keeps it at once, a power cut
// may lose the last moves until the next synced write (the deal then replays
// to an earlier move); the stake's and the result's writes are synced.
void DealJournal::store() {
  engine::Settings::SetStringUnsynced(kRecordKey, text_.text());
}

void DealJournal::Abandon() {
  // Does nothing before the stake is taken or after the result. Clearing armed_ also keeps any
  // later move from storing the record again.
  if (!armed_) return;
  armed_ = false;
  replaying_ = false;
  engine::Settings::Batch once;
  removeRecord();
}

void DealJournal::moved(DealRecord::Entry entry) {
  if (!armed_) return;
  if (!replaying_) {
    record_.moves.push_back(entry);
    text_.add(entry);
    store();
    return;
  }
  // Kind, seat and card are compared as one entry, so a right card from the wrong seat fails too.
  const DealRecord::Entry& expected = record_.moves[cursor_];
  if (!(expected == entry)) {
    fail("move " + std::to_string(cursor_ + 1) + " is the " + cardWords(entry) + ", the record has the " +
         cardWords(expected));
    return;
  }
  // With three recorded moves, the third match takes cursor_ from 2 to 3, which equals the size
  // and ends the replay. The fourth move is then appended to the record and stored like any live
  // one.
  if (++cursor_ == record_.moves.size()) {
    replaying_ = false;
    engine::Log::Write("Deal resumed after " + std::to_string(cursor_) + " moves");
  }
}

// True while the next recorded move is something other than the return. A record with
// returnsRecorded false never holds the card back.
bool DealJournal::HoldsReturn() {
  const DealJournal* j = instance;
  if (!j || !j->replaying_ || !j->record_.returnsRecorded) return false;
  return j->record_.moves[j->cursor_].kind != DealRecord::Kind::Return;
}

bool DealJournal::AwaitsReturn() {
  const DealJournal* j = instance;
  return j && j->replaying_ && j->record_.moves[j->cursor_].kind == DealRecord::Kind::Return;
}

// Gives a card only when the very next move is a play by this seat. If the next move is a hide, a
// return or another seat's card, the answer is empty.
std::optional<CardValue> DealJournal::recordedPlay(int seat) const {
  if (!replaying_ || cursor_ >= record_.moves.size()) return std::nullopt;
  const DealRecord::Entry& next = record_.moves[cursor_];
  if (next.kind != DealRecord::Kind::Play || next.seat != seat) return std::nullopt;
  return next.card;
}

// Call it after the trick's last card has been recorded and before the trick is taken: cursor_
// must stand past the trick, or the next play found would be one of its own cards.
void DealJournal::settleTrick(std::span<Move> trick, int hakam) {
  if (!replaying_) return;
  // The hidden card's return may come between the trick and the next lead.
  std::size_t at = cursor_;
  while (at < record_.moves.size() && record_.moves[at].kind == DealRecord::Kind::Return) ++at;
  // If only returns are left, or a move other than a play follows, the record names no next leader
  // and the jokers stay as they are.
  if (at >= record_.moves.size() || record_.moves[at].kind != DealRecord::Kind::Play) return;
  const DealRecord::Entry& next = record_.moves[at];
  // The winner leads the next trick, so the seat of the next recorded play is the recorded winner.
  // If the rules give the trick to seat 2 but seat 4 plays next, the jokers are set so that seat 4
  // takes it.
  if (TrickRules::getTrickWinner(trick, hakam, true) == next.seat) return;
  // Left as it is when no setting of its jokers gives it to that seat: the
  // next move then tells what broke.
  if (TrickRules::settleJokers(trick, hakam, next.seat))
    engine::Log::Write("Deal replay: the jokers of the trick are set as the record has them (seat " +
                       std::to_string(next.seat) + " takes it)");
}

void DealJournal::decided() {
  // In the result's own stored step (the score board's batch): paid once.
  if (!armed_) return;
  // With armed_ off, a second result or a late move finds nothing to do.
  armed_ = false;
  replaying_ = false;
  removeRecord();
  if (resumed_)
    engine::Log::Write("Resumed deal settled: the balance is " + std::to_string(int64_t(UserPrefs::Coins)));
}

void DealJournal::fail(const std::string& why) {
  // Cleared first: moves that still arrive before the menu loads are ignored, and the engine's
  // catch-up, which waits for replaying_ to turn false, can end.
  armed_ = false;
  replaying_ = false;
  failed_ = true;
  engine::Settings::Batch once;
  // DropStored pays back what this key holds, so the stake of the replayed record is written there
  // first.
  engine::Settings::SetInt(kStakeKey, record_.stake);
  DropStored("it cannot be replayed: " + why);
  SceneController::LoadScene(SceneController::MAINMENU);
}

void DealJournal::Update() {
  if (!replaying_) return;
  // Counts the frames of the whole replay, not of one move, and is never set back: 60000 frames
  // may pass, and the next one fails the deal.
  if (++replayFrames_ > kMaxReplayFrames) {
    fail("move " + std::to_string(cursor_ + 1) + " never came");
    return;
  }
  driveHuman();
}

// Makes at most one click per frame, and only when the human seat is to act and the record's next
// move is its own. The click runs through Card and Player like a real one; the sink then reports
// the move, which advances cursor_.
void DealJournal::driveHuman() {
  Player* p = Player::instance;
  if (!p || !BoardManager::instance || !p->isMyTurn()) return;
  const bool hiding = p->hideCard;
  // A seat that has played is done for this turn, unless it still has to choose the card to hide.
  if (p->isPlayed && !hiding) return;
  const DealRecord::Entry& next = record_.moves[cursor_];
  // A computer seat's move, or the hidden card's return, comes first.
  if (next.seat != p->playerId || next.kind == DealRecord::Kind::Return) return;
  const DealRecord::Kind want = hiding ? DealRecord::Kind::HideClick : DealRecord::Kind::Play;
  if (next.kind != want) {
    fail("move " + std::to_string(cursor_ + 1) + " is the " + cardWords(next) + ", the seat is to " +
         (hiding ? "hide" : "play"));
    return;
  }
  bool held = false;
  for (Card* c : p->handCards) {
    // Cards of equal value can occur with more than one deck, so the search goes on past a match
    // that is not clickable.
    if (!(*c->CV == next.card)) continue;
    held = true;
    if (c->clickable()) {
      c->OnCardClick();
      // Leaves at once, because the click may change handCards under the loop.
      return;
    }
  }
  const Card* hidden = p->hiddenCard ? p->hiddenCard->GetComponent<Card>() : nullptr;
  if (!held && !(hidden && *hidden->CV == next.card)) {
    fail("move " + std::to_string(cursor_ + 1) + " is the " + cardWords(next) +
         ", which the seat does not hold");
    return;
  }
  // Held but not clickable (yet), or the hidden card on its way back: a
  // card that never may be played stops the replay after kMaxReplayFrames.
}
