// The strategies used once the trump is fixed.
//
// A trick led by a joker that lost its power when the trump was declared has
// led suit -1: a suit nobody holds. The seats then play it as a trick in a suit
// they cannot follow (every card is allowed), and every seat still to play
// counts as void in it, so it can trump it unless it has shown a void in trump
// (see BotKnowledge::isKape). The suit queries answer "not held" for -1 and
// the remaining-card lists report no card of it, so no list is indexed by it.
#include "bots/rules/BotBrain.h"
#include "table/rules/TrickRules.h"

namespace bots {

// Leads from the first suit that qualifies: one a partner can trump, then one no enemy can trump,
// then the one GetMinCardSuitNotMindi picks. A suit of 0 means the query found none.
CardValue* BotBrain::FirstTurnAfterHakam() {
  out_.strategy = "FirstTurnAfterHakam";
  if (const int a = GetPartnerKapeSuit(); a != 0) {
    out_.write("Partner Aa suit Ma Kape che: ", a);
    return GetMinCardNotMindiOf(a);
  }
  if (const int b = GetEnemyNotKapeSuit(); b != 0) {
    out_.write("Aa suit Ma Koi Enemy Kaptu Nathi: ", b);
    return GetMinCardNotMindiOf(b);
  }
  out_.write("khali karvanu panu");
  return GetMinCardNotMindiOf(GetMinCardSuitNotMindi());
}

// Splits on the card winning so far: a trump, a live joker, or a card of the led suit. Within a
// branch, who is winning, a mindi in the trick and the later seats known to trump decide between
// taking the trick, giving a partner a mindi and throwing low. The trick must hold at least one
// card.
CardValue* BotBrain::MiddleTurnAfterHakam() {
  out_.strategy = "MiddleTurnAfterHakam";
  const int me = view_.playerId;
  const int led = led_;
  const int trump = hakam_;
  out_.write("Middle Turn After Hakam Bot :", me);
  const bool follow = hasThisSuitCard(led);
  // The void is noted whatever card is chosen below. A led suit of -1 is skipped.
  if (follow)
    out_.write("Must Follow Suit");
  else if (led >= 0 && led <= 4)
    out_.missingSuit = led;

  const Move& w = winningMove();
  const CardValue& wc = *w.CV;
  const bool partners = isMyPartner(w.playerID);
  const bool holdsTrump = hasThisSuitCard(trump);
  const bool trickHasMindi = TrickRules::containsMindi(view_.trick);
  auto fallBack = [&]() { return follow ? GetMinCardNotMindiOf(led) : GetLowestCardNotMindi(); };
  auto giftElseFallBack = [&]() {
    if (CardValue* c = gift(follow)) return c;
    return fallBack();
  };
  // A yardstick for GetMaxCardThan, not an entry of the hand.
  const CardValue jackOfTrump(trump, 11);

  // Only the winner's suit is tested, so a trick led in trump lands here too; isKape then answers
  // false for every seat.
  if (wc.Suit == trump) {
    out_.write("Koie Kapelu 6");
    // Unplayed cards include those still in hands, so passing this test means no trump left can
    // beat the winner: 13 against a highest unplayed 12 is sure, 13 against 14 is not. With no
    // trump left the limit is 0.
    if (wc.Rank > maxUnplayedRank(trump)) {
      out_.write("bhare ma bhare panu 6");
      if (partners) {
        out_.write("apda partner nu panu 6");
        if (CardValue* c = gift(follow)) return c;
      }
      out_.write("bhare panu partnre nu nathi");
      if (follow) return GetMinCardNotMindiOf(led);
      if (holdsTrump)
        if (CardValue* c = GetMaxCardThan(wc)) return c;
      return GetLowestCardNotMindi();
    }

    out_.write("Kapela Pana karta bhare pana bar 6");
    const int e = EnemyKape(led, me);
    if (e != 0) {
      out_.write("Enemy Kape 6");
      // A partner counts only if it plays after that enemy, since it has to answer the enemy's
      // trump.
      if (PartnerKape(led, e) != 0) {
        out_.write("Partner mathe kape 6 etle mindi");
        return giftElseFallBack();
      }
      out_.write("Partner Kapto Nathi");
      if (trickHasMindi) {
        out_.write("Hath ma mindi 6");
        if (follow) {
          if (CardValue* j = randomJoker()) return j;
          return GetMinCardNotMindiOf(led);
        }
        if (holdsTrump) {
          if (CardValue* c = GetMaxCardThan(wc)) return c;
          if (CardValue* j = randomJoker()) return j;
        }
      }
      if (!trickHasMindi && follow) return GetMinCardNotMindiOf(led);
      if (holdsTrump) {
        out_.write("Apde KApvanu 6");
        return GetMaxCardOf(trump);
      }
      out_.write("Apdathi Kaij thay m nathi");
      return GetLowestCardNotMindi();
    }

    out_.write("Koi enemy kaptu nathi");
    // No later enemy has shown it can trump, so a partner's trump is taken to hold and earns the
    // mindi.
    if (partners) {
      out_.write("Partner e kapelu 6");
      return giftElseFallBack();
    }
    out_.write("Partner e kapelu nathi");
    if (const int p = PartnerKape(led, me); p != 0) {
      out_.write("Bijo Partner Mathe Kapvano 6 etle mindi : partnerId", p);
      return giftElseFallBack();
    }
    out_.write("Koi kaptu j nathi");
    if (follow) return GetMinCardNotMindiOf(led);
    if (holdsTrump) {
      out_.write("Apde kapvanu 6");
      if (GetMaxCardOf(trump)->Rank >= wc.Rank)
        if (CardValue* c = GetMaxCardThan(wc)) return c;
    }
    out_.write("Apdathi Kaij thay m nathi");
    return GetLowestCardNotMindi();
  }

  if (wc.isJoker()) {
    out_.write("Koi e Joker Nakhelu 6");
    if (partners) {
      out_.write("Partnere j Joker nakhelu 6");
      if (CardValue* c = gift(follow)) return c;
      if (follow) return GetMinCardOf(led);
      return GetLowestCardNotMindi();
    }
    out_.write("Partnere joker nathi nakhyu");
    if (CardValue* j = randomJoker()) return j;
    out_.write("Apdathi kai thay m nathi");
    return fallBack();
  }

  // The winning card is of the led suit: no trump and no live joker so far.
  out_.write("Koie Kapelu nathi");
  int e = 0;
  // The same test in the led suit: nothing unplayed in it ranks above the winner, so only a trump
  // or a joker could still take the trick.
  if (wc.Rank > maxUnplayedRank(led)) {
    out_.write("Bhare ma bhare panu 6");
    if (EnemyKape(led, me) == 0) {
      out_.write("Koi enemy kapto nathi");
      if (partners) {
        out_.write("Bhare panu partner nu j 6 etle mindi");
        return giftElseFallBack();
      }
      out_.write("Bhare Panu partner nu nathi");
      if (trickHasMindi) {
        out_.write("hath ma mindi 6");
        // The winner is no trump and no later enemy has shown it can trump, so the lowest trump is
        // enough.
        if (!follow && holdsTrump) {
          out_.write("Apde Kapvanu 6");
          return GetMinCardOf(trump);
        }
        if (CardValue* j = randomJoker()) return j;
      }
      if (!follow && holdsTrump) {
        out_.write("Apde Kapvanu 6");
        return GetMinCardOf(trump);
      }
    }
    // Also reached when no enemy can trump, if this seat follows suit or is void without a trump,
    // and has played no joker.
    out_.write("Enemy Kape 6");
    if (trickHasMindi) {
      out_.write("hath ma mindi 6");
      if (follow) {
        if (CardValue* j = randomJoker()) return j;
        return GetMinCardOf(led);
      }
      // A void seat with a trump gets here only when a later enemy can trump, so it plays its
      // highest.
      if (holdsTrump) {
        out_.write("Apde Max Pana Thi Kapvanu 6 Kapvanu 6");
        return GetMaxCardOf(trump);
      }
    }
    if (!trickHasMindi && follow) {
      out_.write("Apdathi kaij na tahyu");
      return GetMinCardNotMindiOf(led);
    }
    if (holdsTrump) {
      out_.write("Apde Kapvanu 6");
      CardValue* high = GetMaxCardOf(trump);
      // This seat's own cards count as unplayed, so holding the top trump shows as equality: 14
      // against 14 plays it, 12 against 14 goes on to the jack test.
      if (high->Rank >= maxUnplayedRank(trump)) return high;
      if (CardValue* c = GetMaxCardThan(jackOfTrump)) return c;
    }
    out_.write("Apdathi kaij na tahyu");
    return fallBack();
  }

  out_.write("Ani karta Bhare pana bar 6 ");
  e = EnemyKape(led, me);
  if (e == 0) {
    out_.write("Enemy kapto j nathi");
    if (PartnerKape(led, me) != 0) {
      out_.write("Partner kape 6 etle mindi");
      return giftElseFallBack();
    }
    if (trickHasMindi) {
      out_.write("hath ma mindi 6 ");
      // follow has to be tested first: GetMaxCardOf yields no card for a suit the hand lacks, and
      // the rank is read at once.
      if (follow && GetMaxCardOf(led)->Rank >= wc.Rank) return GetMaxCardOf(led);
      if (!follow && holdsTrump) return GetMinCardOf(trump);
      if (CardValue* j = randomJoker()) return j;
    }
    out_.write("koi kaptu nathi");
    if (wc.Rank < 10) {
      out_.write("Midi Karta Bhare Panu Nakhvanu 6");
      if (CardValue* c = GetMaxCardThan(CardValue(led, 11))) return c;
    }
    // On with the enemy case, e still 0: the partner walk then starts at seat 1.
  }

  out_.write("Enemy Kape 6");
  if (PartnerKape(led, e) != 0) {
    out_.write("upr partner kape 6 etle mindi");
    return giftElseFallBack();
  }
  out_.write("Partner nathi kapto");
  if (trickHasMindi) {
    out_.write("hath ma mindi 6");
    if (follow && GetMaxCardOf(led)->Rank >= wc.Rank) return GetMaxCardOf(led);
    if (!follow && holdsTrump) {
      out_.write("Apde Kapvanu 6");
      CardValue* high = GetMaxCardOf(trump);
      if (high->Rank >= maxUnplayedRank(trump)) return high;
    }
    if (CardValue* j = randomJoker()) return j;
  }
  // With a mindi in the trick this same test has already returned above, so here there is none to
  // win.
  if (follow && GetMaxCardOf(led)->Rank >= wc.Rank) {
    CardValue* c = GetMaxCardThan(wc);
    // A mindi is held back, because a higher card of the suit is still out.
    if (c->isMindi()) return GetMinCardNotMindiOf(led);
    return c;
  }
  if (!follow && holdsTrump) {
    out_.write("Apde mindi karta bhare panathi kapi levanu 6");
    if (CardValue* c = GetMaxCardThan(jackOfTrump)) return c;
  }
  out_.write("Koi condition ma na gyu");
  return fallBack();
}

// Nobody plays after this seat, so later seats and unplayed ranks are not consulted: the card
// winning now is the only one to beat. The three branches are those of the middle turn, but a
// mindi given to a winning partner is no longer at risk.
CardValue* BotBrain::LastTurnAfterHakam() {
  out_.strategy = "LastTurnAfterHakam";
  const int led = led_;
  const int trump = hakam_;
  out_.write("Last Turn After Hakam Bot: ", view_.playerId);
  const bool follow = hasThisSuitCard(led);
  if (!follow && led >= 0 && led <= 4) out_.missingSuit = led;

  const Move& w = winningMove();
  const CardValue& wc = *w.CV;
  const bool partners = isMyPartner(w.playerID);
  const bool trickHasMindi = TrickRules::containsMindi(view_.trick);
  // Unlike the middle turn's fall-back, a void seat throws from the suit GetMinCardSuitNotMindi
  // picks.
  auto finalFallBack = [&]() {
    return follow ? GetMinCardNotMindiOf(led) : GetMinCardNotMindiOf(GetMinCardSuitNotMindi());
  };

  if (wc.Suit == trump) {
    out_.write("Koi e kapelu 6");
    if (partners) {
      out_.write("Bhare Card Partner nu 6");
      if (CardValue* c = gift(follow)) return c;
      return finalFallBack();
    }
    if (wc.Rank < 10) {
      out_.write("Trick Nu Max Card 10 karta nanu 6");
      if (follow) return GetMinCardNotMindiOf(led);
      if (CardValue* c = GetMindiOf(trump)) return c;
    }
    if (trickHasMindi) {
      out_.write("Hath Ma mindi 6");
      if (follow) {
        if (CardValue* j = randomJoker()) return j;
        return GetMinCardNotMindiOf(led);
      }
      if (CardValue* c = GetMaxCardThan(wc)) return c;
      if (CardValue* j = randomJoker()) return j;
    }
    out_.write("Kai j thay m nathi");
    return finalFallBack();
  }

  if (wc.isJoker()) {
    if (partners) {
      out_.write("Joker Partner nu 6");
      if (CardValue* c = gift(follow)) return c;
      if (follow) return GetMinCardOf(led);
    }
    if (CardValue* j = randomJoker()) return j;
    return finalFallBack();
  }

  out_.write("Koi e kapelu nathi");
  if (partners) {
    out_.write("Bhare card partner nu 6");
    if (CardValue* c = gift(follow)) return c;
    return finalFallBack();
  }
  out_.write("Bhare Panu partner nu nathi");
  const bool holdsTrump = hasThisSuitCard(trump);
  if (wc.Rank < 10) {
    out_.write("Trick Max card 10 karta nanu 6");
    if (follow) {
      if (CardValue* c = GetMaxCardThan(wc)) return c;
      return GetMinCardNotMindiOf(led);
    }
    out_.write("Apde Mindi thi kapi levanu 6");
    // A trump mindi can be spent here: it beats a led-suit card and no one is left to overtrump
    // it. Without a trump the seat falls through to the joker or the low throw.
    if (holdsTrump) {
      if (CardValue* c = GetMindiOf(trump)) return c;
      return GetMinCardOf(trump);
    }
  }
  if (trickHasMindi) {
    out_.write("hath ma mindi padeli 6");
    if (follow) {
      if (CardValue* c = GetMaxCardThan(wc)) return c;
      if (CardValue* j = randomJoker()) return j;
      return GetMinCardNotMindiOf(led);
    }
    out_.write("Apde Kapvanu 6");
    // The order is the preference, each query giving null when it finds nothing: trump mindi, low
    // trump, joker.
    if (CardValue* c = GetMindiOf(trump)) return c;
    if (CardValue* c = GetMinCardNotMindiOf(trump)) return c;
    if (CardValue* j = randomJoker()) return j;
  }
  out_.write("Bhare Panu hoy to nakhvu");
  if (follow) {
    if (CardValue* c = GetMaxCardThan(wc)) return c;
    return GetMinCardNotMindiOf(led);
  }
  // A seat with trump gets here only when the trick holds no mindi; its lowest trump is enough
  // against a led-suit winner.
  if (holdsTrump) return GetMinCardOf(trump);
  out_.write("Koi condition ma na gyu!");
  return GetLowestCardNotMindi();
}

}  // namespace bots
