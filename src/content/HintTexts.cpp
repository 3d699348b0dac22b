#include "content/HintTexts.h"

#include <array>

namespace {

// By reason code: 0 no particular reason, then the reasons in their order.
constexpr std::array<std::string_view, 8> kReasonKeys = {
    "hint_choice",    "hint_wins_trick",   "hint_keeps_ten",       "hint_throws_lowest",
    "hint_gives_ten", "hint_draws_trumps", "hint_leads_long_suit", "hint_calls_trump",
};

}  // namespace

std::string_view HintReasonKey(int reason) {
  return reason >= 0 && reason < int(kReasonKeys.size()) ? kReasonKeys[std::size_t(reason)] : kReasonKeys[0];
}

std::vector<LocalizationData> HintTexts() {
  return {
      {"hint", "Hint", "सुझाव", "સૂચન"},
      {"hint_choice", "The expert's choice", "माहिर की पसंद", "નિષ્ણાતની પસંદ"},
      {"hint_wins_trick", "Wins the trick", "हाथ जीतता है", "હાથ જીતે છે"},
      {"hint_keeps_ten", "Keeps your ten", "आपका दहला बचाता है", "તમારો દસ્સો બચાવે છે"},
      {"hint_throws_lowest", "Throws your lowest card", "आपका सबसे छोटा पत्ता फेंकता है",
       "તમારું સૌથી નાનું પત્તું નાખે છે"},
      {"hint_gives_ten", "Gives a ten to your partner", "साथी को दहला देता है", "સાથીને દસ્સો આપે છે"},
      {"hint_draws_trumps", "Draws out the trumps", "हकम बाहर निकलवाता है", "હકમ બહાર કઢાવે છે"},
      {"hint_leads_long_suit", "Leads your longest suit", "आपका सबसे लंबा रंग चलता है",
       "તમારો સૌથી લાંબો રંગ ચાલે છે"},
      {"hint_calls_trump", "Calls the trump", "हकम तय करता है", "હકમ નક્કી કરે છે"},
  };
}
