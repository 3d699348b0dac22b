/*
 * Supplies the wording of the play hints, one row per text, in English, Hindi and Gujarati, each
 * under a string key.
 */
#include "content/HintTexts.h"

// Builds a new vector on every call and returns it by value, so the caller owns the rows and can
// change them without affecting a later call.
std::vector<LocalizationData> HintTexts() {
  // Position alone tells a row's strings apart: key, English, Hindi, Gujarati. A new row must keep
  // that order, or a text lands under the wrong language.
  return {
      {"hint", "Hint", "सुझाव", "સૂચન"},
      {"hint_only_card", "The only card you may play", "यही एक पत्ता चल सकता है", "આ એક જ પત્તું રમી શકાય"},
      {"hint_wins_trick", "Wins the trick", "हाथ जीतता है", "હાથ જીતે છે"},
      {"hint_takes_ten", "Takes the ten", "दहला जीतता है", "દસ્સો જીતે છે"},
      {"hint_cuts_with_trump", "Trumps the trick", "हकम से काटता है", "હકમથી કાપે છે"},
      {"hint_draws_trump", "Draws out the trumps", "हकम बाहर निकलवाता है", "હકમ બહાર કઢાવે છે"},
      {"hint_gives_partner_ten", "Gives your partner a ten", "साथी को दहला देता है", "સાથીને દસ્સો આપે છે"},
      {"hint_keeps_ten", "Keeps your ten", "आपका दहला बचाता है", "તમારો દસ્સો બચાવે છે"},
      {"hint_throws_lowest", "Throws your lowest card", "आपका सबसे छोटा पत्ता फेंकता है",
       "તમારું સૌથી નાનું પત્તું નાખે છે"},
      {"hint_leads_low", "Leads low and waits", "छोटा पत्ता चलकर इंतज़ार करता है", "નાનું પત્તું ચાલી રાહ જુએ છે"},
      {"hint_calls_trump", "Calls this suit as trump", "इस रंग को हकम बनाता है", "આ રંગને હકમ બનાવે છે"},
      {"hint_opens_hidden", "Opens the hidden card", "छुपा पत्ता खुलवाता है", "છુપાયેલું પત્તું ખોલાવે છે"},
      {"hint_hides_card", "The card to hide", "छुपाने का पत्ता", "છુપાવવાનું પત્તું"},
  };
}
