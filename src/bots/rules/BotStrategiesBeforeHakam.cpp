// The strategies used while no trump is fixed, the katte call and the answer
// after the hide-mode reveal.
#include "bots/rules/BotBrain.h"
#include "table/rules/TrickRules.h"

namespace bots {

CardValue* BotBrain::FirstTurnBeforeHakam() {
  out_.strategy = "FirstTurnBeforeHakam";
  const int me = view_.playerId;
  // A hider that has won the twelfth trick while every seat followed suit must
  // lead the last one with nothing in hand: its only card is the hidden one.
  // It turns that card over (its suit becomes trump, as at any opening) and
  // leads it once it is back in hand.
  if (view_.hand.empty() && view_.hiddenCard != nullptr && view_.gameMode == Enums::GameMode::Hide) {
    out_.openHiddenCard = true;
    return nullptr;
  }

  if (view_.handsPlayed == 0) {
    const int s = GetMinCardWithMindiSuit();
    if (helper_.GetMangeliUttr(me) == 0) out_.askedSuit = s;
    out_.write("Apde Uttr Mangvani 6");
    return GetMinCardNotMindiOf(s);
  }

  const int p = GetPartersMangeliUtterSuit();
  out_.write("Partnere Mangeli Uttr: ", p);
  if (p != 0) {
    out_.write("Partner e mageli utter nu Suit: ", p);
    return GetMinCardNotMindiOf(p);
  }

  int chosen = GetMinCardSuitNotEnemyMageliUttr();
  if (chosen != 0) {
    out_.write("Khali karvanu panu pan enemy e ani uuter nathi mangi ", chosen);
  } else {
    out_.write("Khali karvanu panu :", 0);
    chosen = GetMinCardWithMindiSuit();
  }
  CardValue* card = GetMinCardNotMindiOf(chosen);
  if (helper_.GetMangeliUttr(me) == 0) out_.askedSuit = chosen;
  return card;
}

CardValue* BotBrain::cannotFollowBeforeHakam() {
  out_.chat = "It's Time For Hakam";
  if (led_ >= 0 && led_ <= 4) out_.missingSuit = led_;
  // In hide mode the hidden card is turned over by the table; a hide-mode
  // table with nothing hidden (which the deal never produces) lets the seat
  // declare instead, so that a trump is fixed all the same.
  if (view_.gameMode == Enums::GameMode::Hide && view_.hideCardPlayer != 0) {
    out_.openHiddenCard = true;
    return nullptr;
  }
  return ChooseHakamCard();
}

CardValue* BotBrain::MiddleTurnBeforeHakam() {
  out_.strategy = "MiddleTurnBeforeHakam";
  out_.write("Middle Turn Before Hakam Bot :", view_.playerId);
  const int led = led_;
  if (!hasThisSuitCard(led)) return cannotFollowBeforeHakam();

  const Move& w = winningMove();
  const CardValue& wc = *w.CV;
  const bool sure = wc.Rank > maxUnplayedRank(led);
  const CardValue jack(led, 11);

  if (isMyPartner(w.playerID)) {
    out_.write("Bhare Panu Partner nu 6");
    if (wc.isJoker()) {
      out_.write("Bhare panu Joker 6");
      if (CardValue* c = GetMindiOf(led)) return c;
      return GetMinCardNotMindiOf(led);
    }
    if (wc.Rank < 10) {
      if (CardValue* c = GetMaxCardThan(jack)) return c;
      return GetMinCardNotMindiOf(led);
    }
    if (!sure) return GetMinCardNotMindiOf(led);
    out_.write("A panu bhare ma bhare 6");
    if (CardValue* c = GetMindiOf(led)) return c;
    return GetMinCardNotMindiOf(led);
  }

  out_.write("Bhare Panu Partner nu nathi");
  if (wc.isJoker()) {
    out_.write("Max Card Joker 6");
    if (hasJoker()) return GetAnyCardOfSuit(0);
    return GetMinCardNotMindiOf(led);
  }
  if (TrickRules::containsMindi(view_.trick) && hasJoker()) return GetAnyCardOfSuit(0);
  if (wc.Rank < 10) {
    if (CardValue* c = GetMaxCardThan(jack)) return c;
    return GetMinCardNotMindiOf(led);
  }
  CardValue* top = GetMaxCardOf(led);
  if (top->Rank >= wc.Rank) {
    out_.write("Apde Bhare Panu Nakhvanu 6");
    return top;
  }
  return GetMinCardNotMindiOf(led);
}

CardValue* BotBrain::LastTurnBeforeHakam() {
  out_.strategy = "LastTurnBeforeHakam";
  out_.write("Last Turn before Hakam Bot: ", view_.playerId);
  const int led = led_;
  if (!hasThisSuitCard(led)) return cannotFollowBeforeHakam();

  const Move& w = winningMove();
  const CardValue& wc = *w.CV;

  if (isMyPartner(w.playerID)) {
    out_.write("bhare panu partner nu 6");
    if (CardValue* c = GetMindiOf(led)) return c;
    return GetMinCardOf(led);
  }

  out_.write("bhare panu partner nu nathi");
  if (wc.isJoker()) {
    out_.write("Max Card Joker 6");
    if (hasJoker()) return GetAnyCardOfSuit(0);
    return GetMinCardNotMindiOf(led);
  }
  if (TrickRules::containsMindi(view_.trick)) {
    out_.write("Hath Ma mindi 6");
    CardValue* top = GetMaxCardOf(led);
    if (top->Rank >= wc.Rank) {
      out_.write("apdi pase bhare panu 6");
      if (CardValue* c = GetMaxCardThan(wc)) return c;
      return top;
    }
    if (hasJoker()) return GetAnyCardOfSuit(0);
  }
  if (wc.Rank < 10) {
    if (CardValue* c = GetMindiOf(led)) return c;
    return GetMinCardNotMindiOf(led);
  }
  out_.write("Bhare pana thi hath levano 6");
  CardValue* top = GetMaxCardOf(led);
  if (top->Rank >= wc.Rank) {
    if (CardValue* c = GetMaxCardThan(wc)) return c;
    return top;
  }
  out_.write("Kai h thay m nathi");
  return GetMinCardNotMindiOf(led);
}

CardValue* BotBrain::ChooseHakamCard() {
  out_.strategy = "ChooseHakamCard";
  // The longest suit, the lower one on equal counts. A hand of jokers only
  // has no suit longer than another, so the call names suit 1; the seat then
  // holds no card of it and plays a joker, which the declaration takes the
  // power of, as it does for every joker already in the trick.
  int trump = 1;
  for (int s = 2; s <= 4; ++s)
    if (countOf(s) > countOf(trump)) trump = s;
  hakam_ = trump;
  out_.declaredHakam = trump;
  if (countOf(trump) == 0) return GetMinCardOf(0);
  if (EnemyKape(led_, view_.playerId) != 0) return GetMinCardOf(trump);
  if (CardValue* c = GetMindiOf(trump)) return c;
  return GetMinCardOf(trump);
}

CardValue* BotBrain::ThrowHakamCard() {
  out_.strategy = "ThrowHakamCard";
  // A hider that opened its own card to lead the last trick leads it now.
  if (view_.trick.empty()) return FirstTurnAfterHakam();
  const int trump = hakam_;
  if (!hasThisSuitCard(trump)) return GetLowestCardNotMindi();
  if (EnemyKape(led_, view_.playerId) != 0) return GetMinCardOf(trump);
  if (CardValue* c = GetMindiOf(trump)) return c;
  return GetMinCardOf(trump);
}

}  // namespace bots
