/*
 * Chooses a card to play or hide by trying each candidate on the same random layouts and averaging
 * the results. The two public functions seed the thread's generator, collect the legal candidates
 * and hand them to searchLayouts, which settles who looks ahead and calls search. For every
 * layout, search applies each live candidate to a copy, lets playOut finish the deal and scores it
 * with outcome, dropping candidates that fall clearly behind. The reason attached to a played card
 * is worked out afterwards by reasonFor and has no influence on the choice.
 */
#include "bots/rules/ExpertPlayer.h"

#include <algorithm>
#include <cmath>

#include "bots/rules/DealState.h"
#include "bots/rules/ExpertLayouts.h"
#include "engine/Random.h"
#include "table/rules/TrickRules.h"

namespace bots {

// There is no default case, so a compiler can warn about a reason added without a key here or a
// text in ExpertReasonText. The final return covers values outside the enum.
std::string_view ExpertReasonKey(ExpertReason reason) {
  switch (reason) {
    case ExpertReason::OnlyCard: return "hint_only_card";
    case ExpertReason::WinsTrick: return "hint_wins_trick";
    case ExpertReason::TakesTen: return "hint_takes_ten";
    case ExpertReason::CutsWithTrump: return "hint_cuts_with_trump";
    case ExpertReason::DrawsTrump: return "hint_draws_trump";
    case ExpertReason::GivesPartnerTen: return "hint_gives_partner_ten";
    case ExpertReason::KeepsTen: return "hint_keeps_ten";
    case ExpertReason::ThrowsLowest: return "hint_throws_lowest";
    case ExpertReason::LeadsLow: return "hint_leads_low";
    case ExpertReason::CallsTrump: return "hint_calls_trump";
    case ExpertReason::OpensHiddenCard: return "hint_opens_hidden";
    case ExpertReason::HidesCard: return "hint_hides_card";
  }
  return "hint_only_card";
}

std::string_view ExpertReasonText(ExpertReason reason) {
  switch (reason) {
    case ExpertReason::OnlyCard: return "the only card you may play";
    case ExpertReason::WinsTrick: return "wins the trick";
    case ExpertReason::TakesTen: return "takes the ten";
    case ExpertReason::CutsWithTrump: return "trumps the trick";
    case ExpertReason::DrawsTrump: return "draws out trumps";
    case ExpertReason::GivesPartnerTen: return "gives your partner a ten";
    case ExpertReason::KeepsTen: return "keeps your ten";
    case ExpertReason::ThrowsLowest: return "throws your lowest card";
    case ExpertReason::LeadsLow: return "leads low and waits";
    case ExpertReason::CallsTrump: return "calls this suit as trump";
    case ExpertReason::OpensHiddenCard: return "opens the hidden card";
    case ExpertReason::HidesCard: return "the card to hide";
  }
  return "the only card you may play";
}

namespace {

// One distinct card with the running totals of its playouts; sum and sumSq are enough for the mean
// and variance without storing each result. A dropped candidate keeps its totals but gets no more
// playouts.
struct Candidate {
  CardValue card;
  int declare = 0;
  double sum = 0;
  double sumSq = 0;
  int count = 0;
  bool alive = true;
  double mean() const { return count > 0 ? sum / count : 0; }
};

// The seat's team's result of a finished deal: the deal won counts most,
// then the tens, then the tricks.
double outcome(const DealState& d, int team, int totalTens) {
  const int other = 1 - team;
  const double win = d.winnerTeam() == team ? 1.0 : 0.0;
  // Tens and tricks enter as differences between the teams, so they can be negative. Winning with
  // 3 of 4 tens and 8 of 13 tricks scores 1 + 0.08 * 0.5 + 0.01 * 3/13, about 1.042. totalTens
  // must not be 0.
  const double tens = double(d.tens()[std::size_t(team)] - d.tens()[std::size_t(other)]) / double(totalTens);
  const double tricks = double(d.tricks()[std::size_t(team)] - d.tricks()[std::size_t(other)]) / 13.0;
  return win + 0.08 * tens + 0.01 * tricks;
}

// How a playout is played and scored: the seat's team, the stock's tens, and
// the seats whose choices in it look one playout ahead (bit seat - 1), for
// the first `depth` of them.
struct Playout {
  int seats = 4;
  int team = 0;
  int totalTens = 4;
  uint8_t lookers = 0;
  int depth = 0;
};

// Classic play to the end, except that the first `depth` choices of the
// lookers each try every legal card with one classic playout of its own on
// this layout and take the one doing best for the team.
void playOut(DealState& d, const Playout& p, DealState& trial) {
  if (d.mustHide()) d.classicHide();
  for (int looked = 0; looked < p.depth;) {
    // Classic play carries the deal forward until a looker with cards in hand has a choice of its
    // own to make.
    while (!d.over() && (!((p.lookers >> (d.toPlay() - 1)) & 1u) || d.answering() || d.hand(d.toPlay()).empty()))
      d.playClassic();
    if (d.over()) return;
    const HumanRules::TurnCards t = d.legal();
    // Having to open the hidden card ends the looking ahead; the playOut call at the bottom
    // finishes the deal.
    if (t.openHiddenCard) break;
    const auto hand = d.hand(d.toPlay());
    int bestIndex = -1;
    int bestDeclare = 0;
    double best = 0;
    int tried = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
      if (!t.playable.test(i)) continue;
      // The katte call names the card's suit (a joker names none).
      const int declare = t.owesHakam && !hand[i]->isJoker() ? hand[i]->Suit : 0;
      // A joker cannot make the call, so it is not tried. If nothing else is playable, tried stays
      // 0 and classic play takes over.
      if (t.owesHakam && declare == 0) continue;
      trial = d;
      trial.play(int(i), declare);
      trial.playOut();
      const double v = outcome(trial, p.team, p.totalTens);
      // The first card tried is taken whatever its value, since a lost deal can score below the
      // initial 0. Later cards must be strictly better, so a tie keeps the earlier one.
      if (tried++ == 0 || v > best) {
        best = v;
        bestIndex = int(i);
        bestDeclare = declare;
      }
    }
    if (tried == 0) break;
    d.play(bestIndex, bestDeclare);
    // A forced card costs no depth: only a choice between at least two cards counts as a look
    // ahead.
    looked += tried > 1 ? 1 : 0;
  }
  d.playOut();
}

// Gives -1 when the seat does not hold the card, unlike a valid position, which starts at 0.
int indexOfCard(const DealState& d, int seat, const CardValue& card) {
  const auto hand = d.hand(seat);
  for (std::size_t i = 0; i < hand.size(); ++i)
    if (*hand[i] == card) return int(i);
  return -1;
}

// Plays every live candidate out over layouts until the budget is spent or
// one candidate stands clear; returns the best one's position.
// `apply(root, candidate)` plays the candidate's card into a copy of a layout.
template <class Deal, class Apply>
int search(std::vector<Candidate>& cands, const Playout& p, const ExpertBudget& budget, Deal deal,
           Apply apply, ExpertDecision& out) {
  DealState root;
  DealState scratch;
  DealState trial;
  int live = int(cands.size());
  int layouts = 0;
  int playouts = 0;
  // A larger table's playouts are longer: it deals fewer layouts.
  const int maxLayouts = std::max(1, budget.maxLayouts * 4 / std::max(4, p.seats));
  // At 6 seats a budget of 3000 becomes 2000. It never falls below the number of candidates, so
  // the budget always allows one full round.
  const int maxPlayouts = std::max(budget.playouts * 4 / std::max(4, p.seats), live);
  // A layout starts only if every live candidate can still be played on it, which keeps their
  // counts equal. With 13 candidates and 3000 playouts that is at most 230 layouts, or 2990
  // playouts, as long as none is dropped.
  while (layouts < maxLayouts && live > 1 && playouts + live <= maxPlayouts) {
    double weight = 1;
    if (!deal(root, weight)) break;
    ++layouts;
    for (Candidate& c : cands) {
      if (!c.alive) continue;
      // Every candidate starts from the same layout, so a lucky or unlucky deal touches them all
      // alike and the differences come from the card.
      scratch = root;
      apply(scratch, c);
      playOut(scratch, p, trial);
      const double v = outcome(scratch, p.team, p.totalTens);
      c.sum += v;
      c.sumSq += v * v;
      ++c.count;
      ++playouts;
    }
    // Past the first layouts, drop the candidates clearly behind the best.
    if (layouts >= budget.firstLayouts && layouts % 8 == 0) {
      int best = -1;
      for (int i = 0; i < int(cands.size()); ++i)
        if (cands[std::size_t(i)].alive && (best < 0 || cands[std::size_t(i)].mean() > cands[std::size_t(best)].mean()))
          best = i;
      const Candidate& b = cands[std::size_t(best)];
      for (Candidate& c : cands) {
        if (!c.alive || &c == &b) continue;
        // The floor keeps the error above zero when all results so far are equal, and absorbs
        // rounding below zero.
        const double varB = std::max(1e-4, b.sumSq / b.count - b.mean() * b.mean());
        const double varC = std::max(1e-4, c.sumSq / c.count - c.mean() * c.mean());
        const double se = std::sqrt(varB / b.count + varC / c.count);
        // A candidate goes when its gap exceeds two standard errors of the difference. After 24
        // layouts, means 0.9 and 0.6 with variances 0.09 and 0.24 give an error of 0.117, and the
        // gap of 0.3 is over 0.234. The best is skipped above, so one candidate always stays live.
        if (b.mean() - c.mean() > 2.0 * se) {
          c.alive = false;
          --live;
        }
      }
    }
  }
  int best = 0;
  for (int i = 1; i < int(cands.size()); ++i) {
    const Candidate& c = cands[std::size_t(i)];
    const Candidate& b = cands[std::size_t(best)];
    // A live candidate beats a dropped one whatever their means; otherwise the higher mean wins
    // and a tie keeps the earlier. If no layout could be dealt, all means are 0 and the first
    // candidate is returned.
    if (c.alive != b.alive ? c.alive : c.mean() > b.mean()) best = i;
  }
  out.playouts = playouts;
  out.layouts = layouts;
  const Candidate& b = cands[std::size_t(best)];
  // The mean includes the small shares for tens and tricks, so it can leave the range 0 to 1 and
  // is clamped.
  out.winChance = b.count > 0 ? std::clamp(b.mean(), 0.0, 1.0) : -1;
  return best;
}

// Equal cards from several decks would only split the playouts between identical choices, so one
// stands for all.
void addCandidate(std::vector<Candidate>& cands, const CardValue& c, int declare) {
  const bool seen = std::any_of(cands.begin(), cands.end(), [&](const Candidate& x) { return x.card == c; });
  if (!seen) cands.push_back(Candidate{c, declare});
}

// The search over the view's layouts; a lone candidate needs none.
template <class Apply>
int searchLayouts(const ExpertView& view, ExpertLayouts& layouts, std::vector<Candidate>& cands,
                  const ExpertBudget& budget, ExpertDecision& out, Apply apply) {
  // The caller's decision keeps 0 playouts and a winChance of -1 here, which marks that nothing
  // was searched.
  if (cands.size() < 2) return 0;
  // The seat itself, and its partners unless they play by the classic rules
  // (then the classic playout is how they play), look ahead in the playouts.
  Playout p;
  p.seats = view.N;
  p.team = view.seat & 1;
  p.totalTens = layouts.totalTens();
  p.depth = budget.lookahead;
  // Seats of one team share their parity. For seat 3 of 4, lookers is 101 in bits if seat 1 is not
  // classic, and 100 if it is.
  for (int s = 1; s <= view.N; ++s)
    if ((s & 1) == p.team && (s == view.seat || !((view.classicSeats >> (s - 1)) & 1u)))
      p.lookers = uint8_t(p.lookers | (1u << (s - 1)));
  return search(
      cands, p, budget, [&](DealState& d, double& weight) { return layouts.deal(d, weight); }, apply, out);
}

ExpertReason reasonFor(const ExpertView& view, const CardValue& card, int declare) {
  if (declare != 0) return ExpertReason::CallsTrump;
  const int k = view.trickCards();
  const int hakam = view.Hakam;
  bool holdsTen = false;
  for (const CardValue& c : view.hand) holdsTen = holdsTen || c.isMindi();
  // On a lead there is no trick to compare with, so the reason rests on the card and the hand
  // alone.
  if (k == 0) {
    if (hakam != 0 && card.Suit == hakam) return ExpertReason::DrawsTrump;
    if (card.Rank >= 13 || card.isJoker()) return ExpertReason::WinsTrick;
    return holdsTen && !card.isMindi() ? ExpertReason::KeepsTen : ExpertReason::LeadsLow;
  }
  std::vector<CardValue> values;
  std::vector<Move> trick;
  // The moves below point into values, so it is reserved and completely filled, this card
  // included, before the first address is taken. Growing it later could leave those pointers
  // dangling.
  values.reserve(std::size_t(k) + 1);
  for (int i = int(view.plays.size()) - k; i < int(view.plays.size()); ++i)
    values.push_back(view.plays[std::size_t(i)].card());
  values.push_back(card);
  for (int i = 0; i < k; ++i) trick.emplace_back(&values[std::size_t(i)], view.plays[view.plays.size() - std::size_t(k - i)].seat);
  const int before = TrickRules::getTrickWinner(trick, hakam, view.hasJoker);
  trick.emplace_back(&values.back(), view.seat);
  const int after = TrickRules::getTrickWinner(trick, hakam, view.hasJoker);
  const bool tenInTrick = TrickRules::containsMindi(trick);
  // This is the winner among the cards laid so far; seats still to play can change it.
  if (after == view.seat) {
    if (tenInTrick) return ExpertReason::TakesTen;
    const int led = values.front().Suit;
    if (hakam != 0 && card.Suit == hakam && led != hakam) return ExpertReason::CutsWithTrump;
    return ExpertReason::WinsTrick;
  }
  if (card.isMindi() && (after & 1) == (view.seat & 1)) return ExpertReason::GivesPartnerTen;
  (void)before;
  if (holdsTen && !card.isMindi()) return ExpertReason::KeepsTen;
  return ExpertReason::ThrowsLowest;
}

}  // namespace

ExpertDecision ExpertChooseCard(const ExpertView& view, uint64_t seed, const ExpertBudget& budget) {
  ExpertDecision out;
  engine::ScopedRandomSeed scope(seed);
  ExpertLayouts layouts(view);
  layouts.setInference(budget.draws, budget.miss, budget.steps);
  DealState root;
  layouts.rebuildSeen(root);
  // Out of turn or without cards, the decision goes back with hasCard false, and the caller must
  // check for that.
  if (root.toPlay() != view.seat || root.hand(view.seat).empty()) return out;
  const HumanRules::TurnCards turn = root.legal();
  // No search is made here: the caller has to open the card and ask again with a new view.
  if (turn.openHiddenCard) {
    out.openHiddenCard = true;
    out.reason = ExpertReason::OpensHiddenCard;
    return out;
  }
  const auto hand = root.hand(view.seat);
  std::vector<Candidate> cands;
  bool onlyJokers = true;
  for (std::size_t i = 0; i < hand.size(); ++i) onlyJokers = onlyJokers && hand[i]->isJoker();
  for (std::size_t i = 0; i < hand.size(); ++i) {
    if (!turn.playable.test(i)) continue;
    const CardValue c = *hand[i];
    // While a trump call is owed, a suited card calls its own suit and jokers are left out below.
    // A hand of nothing but jokers has no suit to name, so it calls suit 1 and can still play.
    const int declare = turn.owesHakam && !c.isJoker() ? c.Suit : (turn.owesHakam && onlyJokers ? 1 : 0);
    if (turn.owesHakam && c.isJoker() && !onlyJokers) continue;
    addCandidate(cands, c, declare);
  }
  if (cands.empty()) return out;
  const int best = searchLayouts(view, layouts, cands, budget, out, [&](DealState& d, const Candidate& c) {
    // Each layout has its own hand, so the card is looked up by value and not by its position in
    // root.
    d.play(indexOfCard(d, view.seat, c.card), c.declare);
  });
  const Candidate& chosen = cands[std::size_t(best)];
  out.hasCard = true;
  out.card = chosen.card;
  out.declaredHakam = chosen.declare;
  // Equal copies were merged, so several playable copies of one card still count as the only card.
  // A lone card that calls trump is reported as the call.
  out.reason = cands.size() == 1 && chosen.declare == 0 ? ExpertReason::OnlyCard
                                                        : reasonFor(view, chosen.card, chosen.declare);
  return out;
}

ExpertDecision ExpertChooseCardToHide(const ExpertView& view, uint64_t seed, const ExpertBudget& budget) {
  ExpertDecision out;
  engine::ScopedRandomSeed scope(seed);
  std::vector<Candidate> cands;
  for (const CardValue& c : view.hand) {
    if (!c.isJoker()) addCandidate(cands, c, 0);
  }
  if (cands.empty()) return out;
  // setInference is not called, so each layout is a single independent draw: before the first
  // trick there are no plays to explain.
  ExpertLayouts layouts(view);
  const int best = searchLayouts(view, layouts, cands, budget, out, [&](DealState& d, const Candidate& c) {
    d.hide(indexOfCard(d, view.seat, c.card));
  });
  out.hasCard = true;
  out.card = cands[std::size_t(best)].card;
  out.reason = ExpertReason::HidesCard;
  return out;
}

}  // namespace bots
