/*
 * Supplies the labels of the profile panel and its statistics page as rows of the translation
 * table. The vector is built afresh on each call and belongs to the caller.
 */
#include "content/ProfileTexts.h"

std::vector<LocalizationData> ProfileTexts() {
  // The four strings of a row fill key, English, Hindi and Gujarati by position alone. A forgotten
  // comma would join two neighbours, shift the later ones to the left and leave the Gujarati text
  // empty, still without a compile error. The tens are "दहले" and "દસ્સા" here, the same words as
  // on the rules pages.
  return {
      {"profile_name", "Name", "नाम", "નામ"},
      {"edit_name", "Edit", "बदलें", "બદલો"},
      {"save_name", "Save", "सहेजें", "સાચવો"},
      {"choose_avatar", "Choose your avatar", "अपना अवतार चुनें", "તમારો અવતાર પસંદ કરો"},
      {"picture_path", "Path of a PNG or JPEG picture:", "तस्वीर की फ़ाइल का पता:", "ચિત્રની ફાઇલનું સરનામું:"},
      {"open_picture", "Open", "खोलें", "ખોલો"},
      {"cancel", "Cancel", "रद्द करें", "રદ કરો"},
      {"avatar_load_failed", "Could Not Load Custom Profile Please Select Other One",
       "आपकी तस्वीर नहीं खुल सकी, कृपया दूसरी चुनें", "તમારું ચિત્ર ખૂલી શક્યું નહીં, કૃપા કરી બીજું પસંદ કરો"},
      // The statistics page.
      {"statistics", "Statistics", "आँकड़े", "આંકડા"},
      {"stats_table", "Table", "टेबल", "ટેબલ"},
      {"stats_won_played", "won / played", "जीते / खेले", "જીત્યા / રમ્યા"},
      {"stats_mindikots_for", "Mindikots by your team", "आपकी टीम के मिंडीकोट", "તમારી ટીમના મિંડીકોટ"},
      {"stats_mindikots_against", "Mindikots against you", "आपके विरुद्ध मिंडीकोट", "તમારી સામે મિંડીકોટ"},
      {"stats_tens_per_deal", "Tens taken per deal", "प्रति बाज़ी लिए गए दहले", "બાજી દીઠ લીધેલા દસ્સા"},
      {"stats_longest_run", "Longest winning run", "लगातार सबसे ज़्यादा जीत", "સતત સૌથી વધુ જીત"},
      {"stats_coins_won", "Coins won", "जीते हुए सिक्के", "જીતેલા સિક્કા"},
      {"stats_coins_lost", "Coins lost", "हारे हुए सिक्के", "હારેલા સિક્કા"},
  };
}
