/*
 * Builds the one list of interface texts that lookups by key run over, with the key first in a row
 * and then its English, Hindi and Gujarati wording. The rows written out here come first, and the
 * rows of five feature files are appended behind them. The joining happens once, on the first
 * call, and later calls hand out the same list. Rows are plain data: markers such as "{0}", line
 * breaks and style tags are stored as they stand, and nothing here fills them in or checks them.
 */
#include "content/Translations.h"

#include "content/HintTexts.h"
#include "content/ProfileTexts.h"
#include "content/QuestTexts.h"
#include "content/RewardTexts.h"
#include "content/ShopTexts.h"

// Both lists are function-local statics, so they are built on the first call, and C++ makes
// threads that arrive meanwhile wait until they are ready. A marker's meaning belongs to its row:
// "result_totals" has hands as {0} and mindi as {1}, while "result_we_took" has mindi as {0} and
// hands as {1}. When a text changes, keep the same markers in its three wordings, because the
// caller passes its values by number whatever the language. A new row needs a key that neither
// this list nor the five feature lists use.
const std::vector<LocalizationData>& TranslationTable() {
  // Game terms (Katte, Mindi, Mindikot, Hakam) are written in each script, not
  // translated; numbers stay as digits.
  static const std::vector<LocalizationData> table = {
      // Main menu and table choice.
      {"tagline", "Take the tens. Win the table.", "दहले पकड़ो, टेबल जीतो।", "દસ્સા પકડો, ટેબલ જીતો."},
      {"play", "Play", "खेलें", "રમો"},
      {"packs_1", "1 Pack", "1 गड्डी", "1 કેટ"},
      {"packs_2", "2 Packs", "2 गड्डियाँ", "2 કેટ"},
      {"packs_3", "3 Packs", "3 गड्डियाँ", "3 કેટ"},
      {"packs_4", "4 Packs", "4 गड्डियाँ", "4 કેટ"},
      {"players_4", "4 Players", "4 खिलाड़ी", "4 ખેલાડી"},
      {"players_6", "6 Players", "6 खिलाड़ी", "6 ખેલાડી"},
      {"players_8", "8 Players", "8 खिलाड़ी", "8 ખેલાડી"},
      {"with_jokers", "With Jokers", "जोकर के साथ", "જોકર સાથે"},
      {"computer_players", "Computer players", "कंप्यूटर खिलाड़ी", "કમ્પ્યુટર ખેલાડી"},
      {"bots_classic", "Classic", "साधारण", "સાદા"},
      {"bots_expert", "Expert", "माहिर", "નિષ્ણાત"},
      {"table_bots_classic", "Classic players", "साधारण खिलाड़ी", "સાદા ખેલાડી"},
      {"table_bots_expert", "Expert players", "माहिर खिलाड़ी", "નિષ્ણાત ખેલાડી"},
      {"mode_katte", "Katte", "कट्टे", "કટ્ટે"},
      {"mode_hide", "Hide", "छुपा हकम", "છુપો હકમ"},
      {"mode_katte_hint", "The first player who cannot follow suit calls the trump.",
       "जिस पहले खिलाड़ी के पास चला हुआ रंग न हो, वही हकम चुनता है।",
       "જે પહેલા ખેલાડી પાસે ચાલુ રંગ ન હોય, તે હકમ નક્કી કરે છે."},
      {"mode_hide_hint", "The dealer hides a card; its suit becomes trump when it is opened.",
       "बाँटने वाला एक पत्ता छुपाता है; खुलने पर उसका रंग हकम बनता है।",
       "વહેંચનાર એક પત્તું છુપાવે છે; ખૂલે ત્યારે તેનો રંગ હકમ બને છે."},
      {"private_table", "Private Table", "प्राइवेट टेबल", "ખાનગી ટેબલ"},
      {"packs", "Packs", "गड्डियाँ", "કેટ"},
      {"jokers", "Jokers", "जोकर", "જોકર"},
      {"mode", "Mode", "मोड", "મોડ"},
      {"stake", "Stake", "दाँव", "દાવ"},
      {"create_table", "Create Table", "टेबल बनाएँ", "ટેબલ બનાવો"},
      {"exit", "Exit", "बाहर निकलें", "બહાર નીકળો"},

      // Settings.
      {"settings", "Settings", "सेटिंग्स", "સેટિંગ્સ"},
      {"sound", "Sound", "आवाज़", "અવાજ"},
      {"sound_on", "On", "चालू", "ચાલુ"},
      {"sound_off", "Off", "बंद", "બંધ"},
      {"language", "Language", "भाषा", "ભાષા"},
      {"how_to_play", "How to Play", "कैसे खेलें", "કેવી રીતે રમવું"},
      {"rate_us", "Rate Us", "रेटिंग दें", "રેટિંગ આપો"},
      {"share", "Share", "शेयर करें", "શેર કરો"},
      {"share_copied", "Invite copied. Paste it to a friend!", "न्योता कॉपी हो गया। किसी दोस्त को भेजें!",
       "આમંત્રણ કૉપિ થઈ ગયું. કોઈ મિત્રને મોકલો!"},
      {"share_unavailable", "Sharing is not available here.", "यहाँ शेयर नहीं हो सकता।", "અહીં શેર થઈ શકતું નથી."},
      {"store_unavailable", "The store page could not be opened.", "स्टोर का पेज नहीं खुल सका।",
       "સ્ટોરનું પેજ ખૂલી શક્યું નહીં."},

      // Settings for the table: pace, a lone playable card, card faces.
      {"game_speed", "Game Speed", "खेल की रफ़्तार", "રમતની ઝડપ"},
      {"speed_normal", "Normal", "सामान्य", "સામાન્ય"},
      {"speed_fast", "Fast", "तेज़", "ઝડપી"},
      {"speed_fastest", "Fastest", "सबसे तेज़", "સૌથી ઝડપી"},
      {"forced_card", "Play a lone card by itself", "अकेला पत्ता अपने आप चले", "એકલું પત્તું આપમેળે રમાય"},
      {"four_colour_faces", "Four-colour suits", "चार रंग के पत्ते", "ચાર રંગનાં પત્તાં"},
      {"large_cards", "Large cards", "बड़े पत्ते", "મોટાં પત્તાં"},

      // Coins.
      {"free_coins", "Free Coins", "मुफ़्त सिक्के", "મફત સિક્કા"},
      {"coins", "Coins", "सिक्के", "સિક્કા"},
      {"not_enough_coins", "Not enough coins", "सिक्के कम हैं", "સિક્કા ઓછા છે"},
      {"need_more_coins", "You need more coins to sit at this table.", "इस टेबल पर बैठने के लिए और सिक्के चाहिए।",
       "આ ટેબલ પર બેસવા માટે વધુ સિક્કા જોઈએ."},
      {"save_failed", "Your progress could not be saved. Free some disk space.",
       "आपकी प्रगति सहेजी नहीं जा सकी। डिस्क पर कुछ जगह खाली करें।",
       "તમારી પ્રગતિ સાચવી શકાઈ નહીં. ડિસ્ક પર થોડી જગ્યા ખાલી કરો."},

      // Common buttons.
      {"ok", "OK", "ठीक है", "ઠીક છે"},
      {"yes", "Yes", "हाँ", "હા"},
      {"no", "No", "नहीं", "ના"},
      {"close", "Close", "बंद करें", "બંધ કરો"},
      {"back", "Back", "वापस", "પાછા"},
      {"later", "Later", "बाद में", "પછી"},

      // Exit, update and language popups.
      {"exit_title", "Leaving so soon?", "इतनी जल्दी जा रहे हैं?", "આટલી જલદી જાઓ છો?"},
      {"exit_body", "Try our other games, or leave the game.", "हमारे दूसरे गेम्स आज़माएँ, या गेम से बाहर निकलें।",
       "અમારી બીજી ગેમ્સ રમી જુઓ, અથવા ગેમમાંથી બહાર નીકળો."},
      {"more_games", "More Games", "और गेम्स", "વધુ ગેમ્સ"},
      {"exit_game", "Exit Game", "गेम बंद करें", "ગેમ બંધ કરો"},
      {"update_title", "Update available", "अपडेट उपलब्ध है", "અપડેટ ઉપલબ્ધ છે"},
      {"update_body", "A new version is ready. Update now to keep playing.",
       "नया वर्ज़न तैयार है। खेलते रहने के लिए अभी अपडेट करें।", "નવું વર્ઝન તૈયાર છે. રમવાનું ચાલુ રાખવા હમણાં અપડેટ કરો."},
      {"update", "Update", "अपडेट करें", "અપડેટ કરો"},
      {"choose_language", "Choose your language", "अपनी भाषा चुनें", "તમારી ભાષા પસંદ કરો"},
      {"loading", "Loading...", "लोड हो रहा है...", "લોડ થઈ રહ્યું છે..."},

      // The card table.
      {"tricks", "Tricks", "हाथ", "હાથ"},
      {"tens", "Tens", "दहले", "દસ્સા"},
      {"score_board", "Score Board", "स्कोर बोर्ड", "સ્કોર બોર્ડ"},
      {"next_deal", "Next Deal", "अगली बाज़ी", "આગલી બાજી"},
      {"menu", "Menu", "मेनू", "મેનુ"},
      {"quit", "Quit", "छोड़ें", "છોડો"},
      {"resume", "Resume", "जारी रखें", "ચાલુ રાખો"},
      {"leave_table", "Leave the table?", "टेबल छोड़ें?", "ટેબલ છોડવું છે?"},
      {"stake_lost", "The stake on the table is lost.", "टेबल पर लगा दाँव चला जाएगा।",
       "ટેબલ પર લગાવેલો દાવ જતો રહેશે."},
      {"coins_short", "Your coins do not cover the stake of this table.",
       "आपके सिक्के इस टेबल के दाँव के लिए काफ़ी नहीं हैं।", "તમારા સિક્કા આ ટેબલના દાવ માટે પૂરતા નથી."},
      {"unfinished_title", "Unfinished deal", "अधूरी बाज़ी", "અધૂરી બાજી"},
      {"unfinished_body", "A deal was cut short. Its stake is still in the pot: finish it now?",
       "एक बाज़ी बीच में रुक गई थी। उसका दाँव अब भी बीच में है: क्या उसे अभी पूरा करें?",
       "એક બાજી અધવચ્ચે અટકી ગઈ હતી. તેનો દાવ હજી વચ્ચે છે: શું તેને હમણાં પૂરી કરીએ?"},
      {"unfinished_finish", "Finish", "पूरी करें", "પૂરી કરો"},
      {"unfinished_give_up", "Give up", "छोड़ दें", "છોડી દો"},
      {"rate_title", "Enjoying the game?", "गेम पसंद आ रहा है?", "ગેમ ગમે છે?"},
      {"rate_body", "Tell us with a few stars.", "कुछ स्टार देकर हमें बताएँ।", "થોડા સ્ટાર આપીને અમને જણાવો."},
      {"us", "Us", "हम", "અમે"},
      {"them", "Them", "वे", "તેઓ"},
      {"your_team", "Your Team", "आपकी टीम", "તમારી ટીમ"},
      {"opponents", "Opponents", "विरोधी", "વિરોધી"},
      {"pot", "Pot", "पॉट", "પોટ"},
      {"table_stake", "Table stake", "टेबल का दाँव", "ટેબલનો દાવ"},

      // The trick on the table: who takes it, the tens' team, the last trick.
      {"trick_taken_by", "{0} takes the trick", "{0} ने हाथ जीता", "{0} એ હાથ જીત્યો"},
      {"mindi_for_us", "For your team", "आपकी टीम के लिए", "તમારી ટીમ માટે"},
      {"mindi_for_them", "For the opponents", "विरोधी टीम के लिए", "વિરોધી ટીમ માટે"},
      {"last_trick", "Last trick", "पिछला हाथ", "છેલ્લો હાથ"},
      {"you", "You", "आप", "તમે"},

      // Game texts shown in code: the table's info, chat, quit prompt and
      // result, and the toasts. "{0}", "{1}" are filled in by the code.
      {"info_katte", "Katte Mode", "कट्टे मोड", "કટ્ટે મોડ"},
      {"info_hide", "Hide Mode", "छुपा हकम मोड", "છુપો હકમ મોડ"},
      {"info_joker", "Joker", "जोकर", "જોકર"},
      {"chat_hakam", "It's Time For Hakam", "अब हकम का समय है", "હવે હકમનો સમય છે"},
      {"quit_question", "Are You Sure You Want To Quit!", "क्या आप सच में छोड़ना चाहते हैं?",
       "શું તમે ખરેખર છોડવા માંગો છો?"},
      {"mindi_banner", "{0}\nMINDI", "{0}\nमिंडी", "{0}\nમિંડી"},
      {"result_won", "You Won", "आप जीते", "તમે જીત્યા"},
      {"result_lost", "You Lost", "आप हारे", "તમે હાર્યા"},
      {"result_mindikot", "Mindikot !!!!", "मिंडीकोट !!!!", "મિંડીકોટ !!!!"},
      {"result_winner", "Winner", "विजेता", "વિજેતા"},
      {"result_loser", "Loser", "पराजित", "પરાજિત"},
      {"result_totals", "Total Hands : {0}\nTotal Mindi : {1}", "कुल हाथ : {0}\nकुल मिंडी : {1}",
       "કુલ હાથ : {0}\nકુલ મિંડી : {1}"},
      {"result_we_took", "You have taken  <style=H1> {0} mindi</style> & <style=H1>{1} hands</style>",
       "आपने  <style=H1> {0} मिंडी</style> और <style=H1>{1} हाथ</style> लिए",
       "તમે  <style=H1> {0} મિંડી</style> અને <style=H1>{1} હાથ</style> લીધા"},
      {"result_they_took",
       "Opponent Team have taken  <style=H1> {0} mindi</style> & <style=H1>{1} hands</style>",
       "विरोधी टीम ने  <style=H1> {0} मिंडी</style> और <style=H1>{1} हाथ</style> लिए",
       "વિરોધી ટીમે  <style=H1> {0} મિંડી</style> અને <style=H1>{1} હાથ</style> લીધા"},
      {"welcome", "Welcome to Lantern Rook!", "लैंटर्न रूक में आपका स्वागत है!", "લૅન્ટર્ન રૂકમાં તમારું સ્વાગત છે!"},
      {"check_internet", "Check Your Internet Connection!", "अपना इंटरनेट कनेक्शन जाँचें!",
       "તમારું ઇન્ટરનેટ કનેક્શન તપાસો!"},
      {"exit_again", "Click Again To Exit Within 3 seconds", "बाहर निकलने के लिए 3 सेकंड में फिर दबाएँ",
       "બહાર નીકળવા માટે 3 સેકન્ડમાં ફરી દબાવો"},
      {"no_rewarded_video", "Rewarded Video not Available", "इनाम वाला वीडियो अभी उपलब्ध नहीं है",
       "ઇનામવાળો વીડિયો હમણાં ઉપલબ્ધ નથી"},
      {"reward_coins", "Congratulation You've Got Free {0} Coins", "बधाई हो! आपको {0} मुफ़्त सिक्के मिले",
       "અભિનંદન! તમને {0} મફત સિક્કા મળ્યા"},
      {"something_wrong", "Something went wrong!", "कुछ गड़बड़ हो गई!", "કંઈક ખોટું થયું!"},

      // Profile and rewards.
      {"balance", "Balance", "बैलेंस", "બેલેન્સ"},
      {"profile", "Profile", "प्रोफ़ाइल", "પ્રોફાઇલ"},
      {"played", "Played", "खेले गए", "રમ્યા"},
      {"won", "Won", "जीते", "જીત્યા"},
      {"reward_message", "Your reward:", "आपका इनाम:", "તમારું ઇનામ:"},

      // The human's hand.
      {"your_turn", "Your turn", "आपकी बारी", "તમારો વારો"},
  };
  // The features that keep their rows in files of their own.
  static const std::vector<LocalizationData> all = [] {
    // The written-out rows are const, so the joined list starts as a copy of them, and those rows
    // then exist twice for the rest of the run. Starting with them also settles what a repeated
    // key would do: if a feature file brought a second "coins" row, it would land behind the one
    // above, and a lookup that takes the first match would go on showing the text from here.
    // Naming the static list inside the lambda needs no capture, and it is already complete
    // because it is declared earlier.
    std::vector<LocalizationData> rows = table;
    // The order in the braces is the order of the joined rows: quests, rewards, shop, profile,
    // hints. With 10 quest rows, for example, the first reward row would sit at index table.size()
    // + 10. A feature's texts reach the lookup only if its function is named here, so a new text
    // file needs an entry as well as its include. The functions must agree on the vector type,
    // since the braces form one initializer list, whose elements last until the loop ends. A
    // feature with no rows adds nothing and does not disturb the others.
    for (const std::vector<LocalizationData>& more :
         {QuestTexts(), RewardTexts(), ShopTexts(), ProfileTexts(), HintTexts()})
      rows.insert(rows.end(), more.begin(), more.end());
    // The finished list initialises the static that holds it, and the lambda is called on the
    // spot, so the joining runs once however often texts are looked up. None of the five feature
    // functions may call TranslationTable() while it runs: entering the initialisation of the same
    // static again from the same thread is undefined behaviour.
    return rows;
  }();
  // Callers get a reference to the single joined list, not a copy, so a lookup costs no allocation
  // here. Since the list is const and is not touched after it is built, references to its rows and
  // their positions stay good until the statics are destroyed at program exit. Switching the
  // language needs no rebuild, because a row carries its three wordings side by side. Rows cannot
  // be added while the game runs; they have to be in one of the source lists before the first
  // call.
  return all;
}
