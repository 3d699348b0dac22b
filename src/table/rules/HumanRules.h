#pragma once
// The human seat's rules: which hand cards may be clicked on a turn, what the
// seat reveals or must do when it cannot follow suit, what a played card
// changes (asked suit, trump declaration), and the card hidden in hide mode.
//
// Queries never change state: they answer, and the seat acts on the answer.
// A hand is the seat's cards in display order; masks are indexed like it.
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"

namespace HumanRules {

// A hand never holds more than 13 cards; masks have room to spare.
inline constexpr std::size_t kMaxHandCards = 32;
// Bit i set: hand card i is white and clickable; clear: greyed and locked.
using CardMask = std::bitset<kMaxHandCards>;
using Hand = std::span<const CardValue* const>;

// The chat line of a seat that now owes the trump declaration.
inline constexpr std::string_view kHakamChatMessage = "It's Time For Hakam";
// The translation-table row of that message.
inline constexpr std::string_view kHakamChatKey = "chat_hakam";

// Whether any hand card has that suit.
bool hasThisSuitCard(Hand hand, int32_t suit);

// Every non-joker playable; jokers too when enableJoker is set. A hand of
// jokers only is wholly playable either way.
CardMask enableCards(Hand hand, bool enableJoker);
// Nothing playable.
CardMask disableCards(Hand hand);
// The cards of `suit` and the jokers playable; the whole hand when it holds
// no card of `suit`.
CardMask enableOnlyThis(Hand hand, int32_t suit);
// The hand of the seat that could not follow, once the hidden card has fixed
// the trump: trumps and jokers, or everything when it holds no trump.
CardMask afterHiddenCardOpened(Hand hand, int32_t hakam);

// The answer for one turn.
struct TurnCards {
  CardMask playable;
  // The led suit the seat has just shown it lacks, to record for the bots
  // (addInfo); 0 when nothing is revealed. A trick led by a neutralised
  // joker has no suit to follow, so it is reported as -1.
  int32_t missingSuit = 0;
  // Katte mode, no trump yet: the seat now owes the declaration
  // (hakamPadvani := true) and says kHakamChatMessage.
  bool owesHakam = false;
  // Hide mode, no trump yet: the hidden card must be opened now; once it
  // has fixed the trump, the playable cards become
  // afterHiddenCardOpened(hand, hakam). Until then every card is playable.
  bool openHiddenCard = false;
};

// The legal cards of the human seat on its turn (ChangeCardState):
//  - leading: every non-joker (all cards when only jokers are held);
//  - a joker led: every card;
//  - otherwise the led suit and the jokers; without the led suit every card,
//    the suit is revealed as missing and, while no trump is fixed, the
//    declaration is owed (katte) or the hidden card opened (hide).
TurnCards legalCards(Hand hand, std::span<const Move> trick, int32_t hakam, Enums::GameMode mode);

// Adds `suit` to a seat's list of missing suits unless already there.
// Returns whether it was added.
bool addInfo(std::vector<int32_t>& noCards, int32_t suit);

// What a click on a hand card does.
enum class ClickAction {
  Play,    // the seat's turn and it has not played yet
  Hide,    // the seat's turn and it must choose the card to hide
  Ignore,  // anything else
};
ClickAction classifyClick(bool isMyTurn, bool isPlayed, bool hideCard);

// What playing a card changes, decided before the seat applies it.
struct PlayEffects {
  // The seat leads and has no asked suit yet: the card's suit becomes it
  // (only the first lead of the deal is recorded).
  bool recordMangeliUtter = false;
  // The card declares the trump (its suit); the trump display starts.
  bool declaresHakam = false;
  // Trump and owed-declaration flag after the play.
  int32_t hakam = 0;
  bool hakamPadvani = false;
};
// `leads`: the trick was empty before this card. `mangeliUtter`: the seat's
// asked suit so far (0 when none). An owed declaration is made by the first
// non-joker played while no trump is fixed; a joker leaves it owed; a trump
// fixed meanwhile by another seat clears it. Inline: its few flags come back
// through registers, not packed into memory and read back at once.
inline PlayEffects onCardPlayed(const CardValue& card, bool leads, int32_t mangeliUtter, int32_t hakam,
                                bool hakamPadvani) {
  PlayEffects effects;
  effects.recordMangeliUtter = leads && mangeliUtter == 0;
  effects.hakam = hakam;
  effects.hakamPadvani = hakamPadvani;
  if (!hakamPadvani) return effects;
  if (hakam != 0) {
    // Another seat fixed the trump first; the owed declaration lapses.
    effects.hakamPadvani = false;
  } else if (!card.isJoker()) {
    effects.hakam = card.Suit;
    effects.declaresHakam = true;
    effects.hakamPadvani = false;
  }
  return effects;
}

// A hand position drawn uniformly until it holds a non-joker
// (GetAnyCardThanJoker); -1 when the hand holds no non-joker, where the draw
// would never end.
int GetAnyCardThanJoker(Hand hand);
// The card hidden when the seat clicks hand card `clicked`: that card, or a
// random non-joker in its place when it is a joker (-1 when there is none).
int cardToHide(Hand hand, int clicked);

}  // namespace HumanRules
