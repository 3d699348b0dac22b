/*
 * Keeps the fixed words of the house ads as tables of string literals, one table per language, and
 * picks the row to show. Each lookup reads the stored language afresh and uses it as the first
 * index, so a change of language shows at the next lookup, while text already copied to the screen
 * stays as it was. The references handed out point into function-local statics and stay valid
 * until the program ends. Counter texts carry a "{0}" that withNumber fills in.
 */
#include "platform/ads/HouseAdWords.h"

#include <array>

#include "engine/Settings.h"

namespace platform::ads::houseads {

namespace {

// 0 English, 1 Hindi, 2 Gujarati.
int storedLanguage() {
  // An unset or unknown value matches neither test and falls to 0. The result is used directly as
  // an array index, so it has to stay within the three rows of both tables.
  const std::string stored = engine::Settings::GetString("language");
  if (stored == "Hindi") return 1;
  if (stored == "Gujarati") return 2;
  return 0;
}

using Creatives = std::array<CreativeWords, kCreativeCount>;

const std::array<Creatives, 3>& creatives() {
  // The outer order is that of storedLanguage(), the inner order that of the creative list in
  // HouseAds.cpp, which pairs words with picture and offer by index alone. A row left out would
  // still compile and leave null pointers for its words.
  static const std::array<Creatives, 3> words = {{
      {{
          {"Try the 8-player table!", "Four teams, four packs of cards",
           "Four teams of two and four packs of cards: the biggest table in Lantern Rook. Pick 8 players in "
           "the main menu.",
           "Play now"},
          {"New card backs in the shop", "Six designs for your hand",
           "Dress your hand in a new design. Six card backs are waiting for you in the theme shop.",
           "Open the shop"},
          {"Play on a new table", "Five felts, five rooms",
           "Change the felt and the room around it: five tables and five backgrounds in the theme shop.",
           "See the tables"},
          {"Free coins every day", "Spin the wheel, open the chest",
           "A spin of the fortune wheel for every video, a magic chest that fills again and again, and a daily reward that grows each day.",
           "Collect coins"},
      }},
      {{
          {"8 खिलाड़ियों वाली टेबल आज़माएँ!", "चार टीमें, ताश की चार गड्डियाँ",
           "दो-दो की चार टीमें और ताश की चार गड्डियाँ: लैंटर्न रूक की सबसे बड़ी टेबल। मुख्य मेनू में 8 "
           "खिलाड़ी चुनें।",
           "अभी खेलें"},
          {"दुकान में पत्तों की नई पीठ", "आपके हाथ के लिए छह डिज़ाइन",
           "अपने पत्तों को नया रूप दें। थीम की दुकान में छह नई पीठ आपका इंतज़ार कर रही हैं।", "दुकान खोलें"},
          {"नई टेबल पर खेलें", "पाँच कपड़े, पाँच कमरे",
           "टेबल का कपड़ा और आसपास का कमरा बदलें: थीम की दुकान में पाँच टेबल और पाँच पृष्ठभूमि।", "टेबल देखें"},
          {"हर दिन मुफ़्त सिक्के", "चक्र घुमाएँ, संदूक खोलें",
           "हर वीडियो पर किस्मत के चक्र का एक चक्कर, बार-बार भरने वाला जादुई संदूक और हर दिन बढ़ता रोज़ का इनाम।", "सिक्के लें"},
      }},
      {{
          {"8 ખેલાડીઓનું ટેબલ અજમાવો!", "ચાર ટીમ, પત્તાંની ચાર કેટ",
           "બે-બેની ચાર ટીમ અને પત્તાંની ચાર કેટ: લૅન્ટર્ન રૂકનું સૌથી મોટું ટેબલ. મુખ્ય મેનુમાં 8 ખેલાડી પસંદ "
           "કરો.",
           "હમણાં રમો"},
          {"દુકાનમાં પત્તાંની નવી પીઠ", "તમારા હાથ માટે છ ડિઝાઇન",
           "તમારાં પત્તાંને નવો દેખાવ આપો. થીમની દુકાનમાં છ નવી પીઠ તમારી રાહ જુએ છે.", "દુકાન ખોલો"},
          {"નવા ટેબલ પર રમો", "પાંચ કાપડ, પાંચ ઓરડા",
           "ટેબલનું કાપડ અને આસપાસનો ઓરડો બદલો: થીમની દુકાનમાં પાંચ ટેબલ અને પાંચ પૃષ્ઠભૂમિ.", "ટેબલ જુઓ"},
          {"દરરોજ મફત સિક્કા", "ચક્ર ફેરવો, પેટી ખોલો",
           "દરેક વીડિયો પર નસીબના ચક્રનો એક આંટો, વારંવાર ભરાતી જાદુઈ પેટી અને દરરોજ વધતું રોજનું ઇનામ.", "સિક્કા લો"},
      }},
  }};
  return words;
}

}  // namespace

const CreativeWords& creativeWords(int index) {
  // An index outside the table falls back to the first creative: with four creatives, -1 and 4
  // both give 0.
  const int i = index < 0 || index >= kCreativeCount ? 0 : index;
  return creatives()[std::size_t(storedLanguage())][std::size_t(i)];
}

const FrameWords& frameWords() {
  static const std::array<FrameWords, 3> words = {{
      {"Ad", "PLAY", "PLAYERS", "Lantern Rook  \u00b7  house ad", "Close in {0}", "Reward in {0} s",
       "Reward earned!"},
      {"ऐड", "खेलें", "खिलाड़ी", "लैंटर्न रूक  \u00b7  गेम का अपना विज्ञापन", "{0} में बंद करें", "{0} सेकंड में इनाम",
       "इनाम मिल गया!"},
      {"ઍડ", "રમો", "ખેલાડી", "લૅન્ટર્ન રૂક  \u00b7  ગેમની પોતાની જાહેરાત", "{0} માં બંધ કરો", "{0} સેકન્ડમાં ઇનામ",
       "ઇનામ મળી ગયું!"},
  }};
  return words[std::size_t(storedLanguage())];
}

std::string withNumber(const char* text, int number) {
  std::string out = text;
  // Replaces the first "{0}" and no later one: "Close in {0}" with 3 becomes "Close in 3". A text
  // without the mark comes back unchanged. `text` must not be null, as a std::string is built from
  // it.
  const std::size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(number));
  return out;
}

}  // namespace platform::ads::houseads
