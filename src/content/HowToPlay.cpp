/*
 * Builds the rules pages as plain data and hands them out through one function. englishPage,
 * hindiPage and gujaratiPage each return a complete page: a title and nine sections, from the aim
 * of the game to the computer players. HowToPlayPages calls them once, on its own first call, and
 * from then on gives back the same array. Nothing is looked up or worked out at run time: pack
 * sizes, the number of tricks and names such as Hint or Private Table are typed into the
 * sentences. A changed rule or label therefore has to be carried by hand into the same section of
 * the three pages.
 */
#include "content/HowToPlay.h"

namespace {

// Each body is a single string written as adjacent literals, which the compiler joins with nothing
// in between. A source line that breaks in mid-sentence therefore ends with a space, or two words
// would run together, while a line that closes a paragraph or a bullet ends with its newline
// escapes and no space. The comma after the heading matters just as much: without it heading and
// body would join into one long heading, the body would stay empty, and the code would still
// compile.
RulesPage englishPage() {
  // The deck lists have to come out at 13 cards a seat. A suit from 8 to Ace is 7 cards and from 9
  // to Ace 6, so such packs give 28 and 24. Two packs make 28 + 24 = 52 for 4 seats. Three make 28
  // + 24 + 24 = 76, and two more 8s or two jokers bring that to 78 for 6 seats. Four make 28 + 28
  // + 24 + 24 = 104 for 8 seats. Jokers replace 8s one for one, so switching them on changes
  // neither the total nor the number of tens.
  return {
      "How to Play",
      {
          {"The aim",
           "Two teams play against each other. Only the tens count; they are called Mindi. The team that "
           "brings home more than half of the tens in the tricks it wins takes the deal.\n\n"
           "A team that takes every ten makes a Mindikot."},
          {"Tables and cards",
           "The number of packs sets the size of the table: 1 or 2 packs seat 4 players, 3 packs seat 6 and "
           "4 packs seat 8. Everyone always gets 13 cards, so a deal has 13 tricks.\n\n"
           "• 1 pack: all 52 cards, 2 to Ace. No jokers.\n"
           "• 2 packs: 8 to Ace from one pack and 9 to Ace from the other. With jokers, one joker takes the "
           "place of the Club 8.\n"
           "• 3 packs: 8 to Ace from one pack and 9 to Ace from the other two, plus the Heart 8 and the "
           "Spade 8, or two jokers in their place.\n"
           "• 4 packs: 8 to Ace from two packs and 9 to Ace from the other two. With jokers, three jokers "
           "take the place of one Club 8, one Diamond 8 and one Heart 8.\n\n"
           "The Ace is the highest card and the 2 the lowest. Every pack holds one ten of each suit, so "
           "each pack brings 4 tens."},
          {"Teams and dealing",
           "The seats alternate between the two teams, so your partners sit at every other seat. At a "
           "4-player table your partner sits right across from you.\n\n"
           "On the first deal after you open the game, everyone draws a card and the highest card deals "
           "(the Ace is high). After that the deal passes to the next player round the table.\n\n"
           "The dealer gives 13 cards to each player and leads the first trick. Whoever wins a trick leads "
           "the next one."},
          {"Playing a trick",
           "Each player in turn plays one card. If you hold a card of the suit that was led, you must play "
           "that suit (or a joker); if you do not, you may play any card.\n\n"
           "You may lead any card except a joker, unless jokers are all you have left.\n\n"
           "The trick is won by a joker (the last joker played, if there are several); if there is none, "
           "by the highest trump; otherwise by the highest card of the suit led. A card of any other suit "
           "never wins. With several packs two equal cards can fall in one trick: the one played later "
           "wins."},
          {"Jokers",
           "Jokers are in play only at tables of 2, 3 or 4 packs with jokers switched on. A joker beats "
           "every other card, trumps included; if several jokers fall in one trick, the last one played "
           "wins.\n\n"
           "You may play a joker on any turn, even when you hold the suit led, but you may not lead with one "
           "while you hold other cards. When a joker is led, everyone may play any card.\n\n"
           "When the trump is fixed, a joker already lying in that trick loses its power and becomes a dead "
           "card that cannot win. Jokers played after that, in the same trick or later, keep their full "
           "power.\n\n"
           "A dead joker belongs to no suit. If it led the trick, nobody can follow it, so its player takes "
           "the trick unless someone plays a trump or a live joker."},
          {"The trump (Hakam)",
           "No suit is trump when a deal starts. The trump, called Hakam, is fixed the first time a player "
           "cannot follow suit, and it stays for the rest of the deal. The table's mode decides how:\n\n"
           "• Hide: before the first trick the dealer hides one card face down (never a joker). The first "
           "player who cannot follow opens it, and its suit becomes trump. The card then goes back into the "
           "dealer's hand, and the player who opened it must play a trump, or a joker, if they can.\n"
           "• Katte: the first player who cannot follow calls the trump. When that is you, the suit of the "
           "card you play becomes trump. A joker calls nothing: your next card that is not a joker calls it "
           "instead, unless another player has called the trump by then.\n\n"
           "When you deal in Hide mode, you choose the card to hide before your cards are turned face up."},
          {"Winning the deal",
           "After the 13 tricks each team counts the tens it has taken. The team with more than half of "
           "them wins the deal. If the tens are split evenly, the team that took 7 or more of the 13 tricks "
           "wins. A team that takes every ten makes a Mindikot.\n\n"
           "For example, with 2 packs there are 8 tens: a team with 5 of them wins, and at 4 tens each the "
           "tricks decide."},
          {"Coins and the stake",
           "Every table has a stake. When the deal starts, every player puts the stake into the pot. If "
           "your team wins, you get back twice your stake; if it loses, your stake is gone.\n\n"
           "At the tables of the main menu the stake follows from your coin balance. At a Private Table you "
           "choose the packs, jokers, mode and stake yourself."},
          {"The computer players",
           "A table plays with Classic or Expert computer players, chosen on the table's panel or at the "
           "Private Table. Classic players follow fixed rules of their own; Expert players think ahead "
           "about the cards still to come.\n\n"
           "Both play fair: a computer player knows only what you would know in its seat.\n\n"
           "• Its own cards.\n"
           "• Every card played so far, and who played it.\n"
           "• The trump once it is fixed, and in Hide mode the hidden card once it has been opened.\n"
           "• Which suits a player has shown they lack by not following suit, and the tricks and tens each "
           "team has taken.\n\n"
           "It never sees your cards, its partners' cards, or the hidden card while it lies face down "
           "(unless it hid that card itself). An Expert player works out the rest from what the table has "
           "shown.\n\n"
           "At your turn the Hint button (or the H key) marks the card an Expert player would play from your "
           "hand, with a short reason. The hint, too, knows only what you know."},
      },
  };
}

// Follows englishPage section by section, with the words Hindi card players use: a trick is "हाथ",
// a deal "बाज़ी", a ten "दहला", a lead "चाल" and a suit "रंग". Trump is "हकम" while the suit of
// spades is "हुकुम". The spellings are close but the meanings are not, and a slip would turn a
// rule about trumps into one about spades. "हाथ" also stands for the cards a player holds, as
// where the hidden card goes back to the dealer, so the sentence around it has to show which of
// the two is meant.
RulesPage hindiPage() {
  // The tie rule in the seventh section rests on two counts. Each pack brings 4 tens, so 1 to 4
  // packs give 4, 8, 12 or 16, an even number that can split down the middle. The 13 tricks are an
  // odd number that cannot, so one team must have 7 or more. With 8 tens, 5 against 3 settles the
  // deal; 4 against 4 passes it on to the tricks, say 7 against 6. If the deal ever had an even
  // number of tricks, the rule would no longer name a winner in every case, and the text would
  // need another step.
  return {
      "कैसे खेलें",
      {
          {"खेल का लक्ष्य",
           "दो टीमें आमने-सामने खेलती हैं। सिर्फ़ दहले गिने जाते हैं; इन्हें मिंडी कहते हैं। जो टीम अपने जीते "
           "हुए हाथों में आधे से ज़्यादा दहले ले आए, बाज़ी उसी की होती है।\n\n"
           "जो टीम सारे दहले ले ले, वह मिंडीकोट करती है।"},
          {"टेबल और पत्ते",
           "गड्डियों की गिनती से टेबल का आकार तय होता है: 1 या 2 गड्डियों में 4 खिलाड़ी, 3 गड्डियों में 6 और "
           "4 गड्डियों में 8। हर खिलाड़ी को हमेशा 13 पत्ते मिलते हैं, इसलिए एक बाज़ी में 13 हाथ होते हैं।\n\n"
           "• 1 गड्डी: पूरे 52 पत्ते, 2 से इक्के तक। जोकर नहीं होते।\n"
           "• 2 गड्डियाँ: एक गड्डी से 8 से इक्के तक और दूसरी से 9 से इक्के तक। जोकर हों तो चिड़ी के 8 की "
           "जगह एक जोकर आता है।\n"
           "• 3 गड्डियाँ: एक गड्डी से 8 से इक्के तक और बाक़ी दो से 9 से इक्के तक, साथ में पान का 8 और "
           "हुकुम का 8, या उनकी जगह दो जोकर।\n"
           "• 4 गड्डियाँ: दो गड्डियों से 8 से इक्के तक और बाक़ी दो से 9 से इक्के तक। जोकर हों तो चिड़ी का "
           "एक 8, ईंट का एक 8 और पान का एक 8 हटकर उनकी जगह तीन जोकर आते हैं।\n\n"
           "इक्का सबसे बड़ा पत्ता है और 2 सबसे छोटा। हर गड्डी में हर रंग का एक दहला होता है, यानी हर गड्डी "
           "से 4 दहले आते हैं।"},
          {"टीमें और बँटाई",
           "सीटें बारी-बारी से दोनों टीमों की होती हैं, इसलिए आपके साथी एक-एक सीट छोड़कर बैठते हैं। 4 "
           "खिलाड़ियों की टेबल पर आपका साथी ठीक आपके सामने बैठता है।\n\n"
           "गेम खोलने के बाद की पहली बाज़ी में हर खिलाड़ी एक पत्ता खींचता है, और जिसका पत्ता सबसे बड़ा हो "
           "वही बाँटता है (इक्का सबसे बड़ा)। उसके बाद बाँटने की बारी अगले खिलाड़ी की आती है।\n\n"
           "बाँटने वाला हर खिलाड़ी को 13 पत्ते देता है और पहली चाल भी वही चलता है। जो हाथ जीतता है, अगली "
           "चाल वही चलता है।"},
          {"हाथ कैसे खेलें",
           "हर खिलाड़ी अपनी बारी पर एक पत्ता डालता है। अगर आपके पास चले हुए रंग का पत्ता है, तो वही रंग "
           "(या जोकर) डालना होगा; न हो, तो कोई भी पत्ता डाल सकते हैं।\n\n"
           "चाल चलते समय आप जोकर के सिवा कोई भी पत्ता चल सकते हैं। जोकर तभी चल सकते हैं जब आपके पास "
           "सिर्फ़ जोकर ही बचे हों।\n\n"
           "हाथ जोकर जीतता है (कई जोकर हों तो आख़िर में डाला गया); जोकर न हो तो सबसे बड़ा हकम; वरना चले "
           "हुए रंग का सबसे बड़ा पत्ता। किसी दूसरे रंग का पत्ता कभी नहीं जीतता। कई गड्डियों में एक हाथ में "
           "दो एक जैसे पत्ते गिर सकते हैं: तब बाद में डाला गया पत्ता जीतता है।"},
          {"जोकर",
           "जोकर सिर्फ़ 2, 3 या 4 गड्डियों वाली टेबल पर होते हैं, जब जोकर चालू हों। जोकर हर पत्ते को हराता "
           "है, हकम को भी; एक हाथ में कई जोकर गिरें तो आख़िर में डाला गया जीतता है।\n\n"
           "जोकर आप किसी भी बारी में डाल सकते हैं, चले हुए रंग का पत्ता होने पर भी; पर जब तक दूसरे पत्ते "
           "बचे हैं, जोकर से चाल नहीं चल सकते। जोकर से चाल चली जाए तो सब कोई भी पत्ता डाल सकते हैं।\n\n"
           "जिस हाथ में हकम तय होता है, उसमें पहले से पड़े जोकर की ताक़त चली जाती है और वह मरा पत्ता बन "
           "जाता है, जो जीत नहीं सकता। उसके बाद डाले गए जोकर, उसी हाथ में या आगे, पूरी ताक़त रखते हैं।\n\n"
           "मरे जोकर का कोई रंग नहीं होता। अगर चाल उसी से चली गई थी, तो कोई उसका रंग नहीं दे सकता, इसलिए "
           "हाथ उसी खिलाड़ी का होता है, जब तक कोई हकम या ज़िंदा जोकर न डाले।"},
          {"हकम (ट्रम्प)",
           "बाज़ी की शुरुआत में कोई हकम नहीं होता। जब पहली बार कोई खिलाड़ी चले हुए रंग का पत्ता नहीं दे "
           "पाता, तब हकम तय होता है, और फिर पूरी बाज़ी वही रहता है। कैसे, यह टेबल का मोड तय करता है:\n\n"
           "• छुपा हकम: पहले हाथ से पहले बाँटने वाला एक पत्ता उल्टा करके छुपा देता है (जोकर कभी नहीं)। "
           "जो खिलाड़ी सबसे पहले रंग नहीं दे पाता, वह उसे खोलता है, और उसका रंग हकम बन जाता है। फिर वह "
           "पत्ता बाँटने वाले के हाथ में लौट जाता है, और खोलने वाले को हो सके तो हकम या जोकर डालना होता है।\n"
           "• कट्टे: जो खिलाड़ी सबसे पहले रंग नहीं दे पाता, वही हकम चुनता है। अगर वह आप हैं, तो आप जो "
           "पत्ता डालेंगे, उसका रंग हकम बनेगा। जोकर से हकम नहीं चुना जाता: तब जोकर के अलावा आपका अगला "
           "पत्ता हकम चुनता है, बशर्ते तब तक किसी और ने हकम न चुन लिया हो।\n\n"
           "छुपा हकम मोड में अगर आप बाँट रहे हैं, तो अपने पत्ते खुलने से पहले ही आप छुपाने वाला पत्ता चुनते "
           "हैं।"},
          {"बाज़ी कौन जीतता है",
           "सभी 13 हाथों के बाद हर टीम अपने लिए हुए दहले गिनती है। जिस टीम के पास आधे से ज़्यादा दहले हों, "
           "वह बाज़ी जीतती है। दहले बराबर बँटे हों, तो 13 में से 7 या ज़्यादा हाथ जीतने वाली टीम जीतती है। "
           "जो टीम सारे दहले ले ले, वह मिंडीकोट करती है।\n\n"
           "जैसे, 2 गड्डियों में 8 दहले होते हैं: 5 दहले लेने वाली टीम जीतती है, और दोनों के पास 4 दहले हों "
           "तो हाथ फ़ैसला करते हैं।"},
          {"सिक्के और दाँव",
           "हर टेबल का एक दाँव होता है। बाज़ी शुरू होते ही हर खिलाड़ी अपना दाँव पॉट में डालता है। आपकी टीम "
           "जीती तो आपको अपने दाँव का दोगुना वापस मिलता है; हारी तो दाँव गया।\n\n"
           "मुख्य मेनू की टेबलों पर दाँव आपके सिक्कों के बैलेंस से तय होता है। प्राइवेट टेबल पर गड्डियाँ, "
           "जोकर, मोड और दाँव आप ख़ुद चुनते हैं।"},
          {"कंप्यूटर खिलाड़ी",
           "हर टेबल पर कंप्यूटर खिलाड़ी साधारण या माहिर होते हैं; इसे टेबल के पैनल में या प्राइवेट टेबल "
           "में चुनें। साधारण खिलाड़ी अपने तय नियमों से खेलते हैं; माहिर खिलाड़ी आने वाले पत्तों के बारे में "
           "आगे सोचकर खेलते हैं।\n\n"
           "दोनों ईमानदारी से खेलते हैं: कंप्यूटर खिलाड़ी उतना ही जानता है जितना उसकी जगह बैठकर आप जानते।\n\n"
           "• उसके अपने पत्ते।\n"
           "• अब तक चला हर पत्ता, और उसे किसने चला।\n"
           "• तय होने के बाद हकम, और छुपा हकम मोड में छुपा पत्ता खुलने के बाद।\n"
           "• किस खिलाड़ी ने चला हुआ रंग न होने से दूसरा पत्ता डाला, और हर टीम ने कितने हाथ और दहले "
           "जीते।\n\n"
           "वह आपके पत्ते, अपने साथियों के पत्ते, या उल्टा पड़ा छुपा पत्ता कभी नहीं देखता (जब तक उसने खुद "
           "वह पत्ता न छुपाया हो)। बाकी का अंदाज़ा माहिर खिलाड़ी टेबल पर दिखी बातों से लगाता है।\n\n"
           "आपकी बारी पर सुझाव बटन वह पत्ता दिखाता है जो माहिर खिलाड़ी आपके हाथ से चलता, साथ में एक छोटा "
           "सा कारण। सुझाव भी उतना ही जानता है जितना आप।"},
      },
  };
}

// Keeps the paragraphs and bullets of the other two pages in step, so a rule can be found at the
// same place in each. The suits go by their card-table names: "લાલ" is hearts alone and "કાળી"
// spades alone, though the words also mean red and black; "ફલ્લી" is clubs and "ચોકટ" diamonds. In
// UTF-8 a Gujarati or Devanagari letter takes three bytes, and so does the bullet sign, so the
// size of a body is not its number of letters and cutting it at any byte could split one.
RulesPage gujaratiPage() {
  // The payment in the eighth section balances because both teams have the same number of seats.
  // At a table of 4 with a stake of 1,000 the pot holds 4,000; the two winners get 2,000 each,
  // which empties it. Each winner ends 1,000 ahead and each loser 1,000 down. Twice the stake is
  // thus the whole payment, with the player's own stake inside it and not added on top, and a
  // reworded sentence has to keep that clear. The sums work the same way for 6 and 8 seats.
  return {
      "કેવી રીતે રમવું",
      {
          {"રમતનો હેતુ",
           "બે ટીમો સામસામે રમે છે. ફક્ત દસ્સા ગણાય છે; તેને મિંડી કહે છે. જે ટીમ પોતે જીતેલા હાથમાં "
           "અડધાથી વધુ દસ્સા લઈ આવે, બાજી તેની થાય છે.\n\n"
           "જે ટીમ બધા દસ્સા લઈ લે, તે મિંડીકોટ કરે છે."},
          {"ટેબલ અને પત્તાં",
           "કેટની સંખ્યા પરથી ટેબલનું કદ નક્કી થાય છે: 1 કે 2 કેટમાં 4 ખેલાડી, 3 કેટમાં 6 અને 4 કેટમાં 8. "
           "દરેક ખેલાડીને હંમેશાં 13 પત્તાં મળે છે, એટલે એક બાજીમાં 13 હાથ થાય છે.\n\n"
           "• 1 કેટ: પૂરાં 52 પત્તાં, 2 થી એક્કા સુધી. જોકર નથી હોતા.\n"
           "• 2 કેટ: એક કેટમાંથી 8 થી એક્કા સુધી અને બીજીમાંથી 9 થી એક્કા સુધી. જોકર હોય તો ફલ્લીના 8 ની "
           "જગ્યાએ એક જોકર આવે છે.\n"
           "• 3 કેટ: એક કેટમાંથી 8 થી એક્કા સુધી અને બાકીની બેમાંથી 9 થી એક્કા સુધી, સાથે લાલનો 8 અને "
           "કાળીનો 8, અથવા તેમની જગ્યાએ બે જોકર.\n"
           "• 4 કેટ: બે કેટમાંથી 8 થી એક્કા સુધી અને બાકીની બેમાંથી 9 થી એક્કા સુધી. જોકર હોય તો ફલ્લીનો "
           "એક 8, ચોકટનો એક 8 અને લાલનો એક 8 નીકળી જાય છે અને તેમની જગ્યાએ ત્રણ જોકર આવે છે.\n\n"
           "એક્કો સૌથી મોટું પત્તું છે અને 2 સૌથી નાનું. દરેક કેટમાં દરેક રંગનો એક દસ્સો હોય છે, એટલે દરેક "
           "કેટમાંથી 4 દસ્સા આવે છે."},
          {"ટીમ અને વહેંચણી",
           "બેઠકો વારાફરતી બંને ટીમોની હોય છે, એટલે તમારા સાથી એક-એક બેઠક છોડીને બેસે છે. 4 ખેલાડીના "
           "ટેબલ પર તમારો સાથી બરાબર તમારી સામે બેસે છે.\n\n"
           "ગેમ ખોલ્યા પછીની પહેલી બાજીમાં દરેક ખેલાડી એક પત્તું ખેંચે છે, અને જેનું પત્તું સૌથી મોટું હોય "
           "તે પત્તાં વહેંચે છે (એક્કો સૌથી મોટો). પછી વહેંચવાનો વારો આગળના ખેલાડીનો આવે છે.\n\n"
           "વહેંચનાર દરેક ખેલાડીને 13 પત્તાં આપે છે અને પહેલી ચાલ પણ એ જ ચાલે છે. જે હાથ જીતે, આગલી ચાલ "
           "એ જ ચાલે છે."},
          {"હાથ કેવી રીતે રમાય",
           "દરેક ખેલાડી પોતાના વારે એક પત્તું નાખે છે. ચાલુ રંગનું પત્તું તમારી પાસે હોય, તો એ જ રંગ (અથવા "
           "જોકર) નાખવો પડે; ન હોય, તો કોઈ પણ પત્તું નાખી શકો.\n\n"
           "ચાલ ચાલતી વખતે જોકર સિવાય કોઈ પણ પત્તું ચાલી શકો. જોકર ત્યારે જ ચાલી શકો જ્યારે તમારી પાસે "
           "ફક્ત જોકર જ બચ્યા હોય.\n\n"
           "હાથ જોકર જીતે છે (ઘણા જોકર હોય તો છેલ્લે નાખેલો); જોકર ન હોય તો સૌથી મોટો હકમ; નહીં તો ચાલુ "
           "રંગનું સૌથી મોટું પત્તું. બીજા કોઈ રંગનું પત્તું ક્યારેય જીતતું નથી. વધુ કેટમાં એક હાથમાં બે "
           "સરખાં પત્તાં પડી શકે: ત્યારે પછી નાખેલું પત્તું જીતે છે."},
          {"જોકર",
           "જોકર ફક્ત 2, 3 કે 4 કેટવાળા ટેબલ પર હોય છે, જ્યારે જોકર ચાલુ હોય. જોકર દરેક પત્તાને હરાવે છે, "
           "હકમને પણ; એક હાથમાં ઘણા જોકર પડે તો છેલ્લે નાખેલો જીતે છે.\n\n"
           "જોકર તમે કોઈ પણ વારે નાખી શકો, ચાલુ રંગનું પત્તું હોય તો પણ; પણ બીજાં પત્તાં બાકી હોય ત્યાં "
           "સુધી જોકરથી ચાલ ન ચાલી શકો. જોકરથી ચાલ ચાલી હોય તો બધા કોઈ પણ પત્તું નાખી શકે.\n\n"
           "જે હાથમાં હકમ નક્કી થાય, તેમાં પહેલેથી પડેલા જોકરની તાકાત જતી રહે છે અને તે મરેલું પત્તું બની "
           "જાય છે, જે જીતી શકતું નથી. એ પછી નાખેલા જોકર, એ જ હાથમાં કે પછી, પૂરી તાકાત રાખે છે.\n\n"
           "મરેલા જોકરનો કોઈ રંગ નથી. ચાલ એનાથી ચાલી હોય, તો કોઈ એનો રંગ આપી શકતું નથી, એટલે કોઈ હકમ કે "
           "જીવતો જોકર ન નાખે ત્યાં સુધી હાથ એ જ ખેલાડીનો રહે છે."},
          {"હકમ (ટ્રમ્પ)",
           "બાજીની શરૂઆતમાં કોઈ હકમ નથી હોતો. પહેલી વાર કોઈ ખેલાડી ચાલુ રંગનું પત્તું ન આપી શકે ત્યારે "
           "હકમ નક્કી થાય છે, અને પછી આખી બાજી એ જ રહે છે. કેવી રીતે, તે ટેબલનો મોડ નક્કી કરે છે:\n\n"
           "• છુપો હકમ: પહેલા હાથ પહેલાં વહેંચનાર એક પત્તું ઊંધું કરીને છુપાવે છે (જોકર ક્યારેય નહીં). જે "
           "ખેલાડી સૌથી પહેલાં રંગ ન આપી શકે, તે એને ખોલે છે, અને એનો રંગ હકમ બને છે. પછી એ પત્તું "
           "વહેંચનારના હાથમાં પાછું જાય છે, અને ખોલનારે બની શકે તો હકમ કે જોકર નાખવો પડે છે.\n"
           "• કટ્ટે: જે ખેલાડી સૌથી પહેલાં રંગ ન આપી શકે, તે જ હકમ પસંદ કરે છે. એ તમે હો, તો તમે જે પત્તું "
           "નાખો તેનો રંગ હકમ બને છે. જોકરથી હકમ પસંદ થતો નથી: ત્યારે જોકર સિવાયનું તમારું આગલું પત્તું "
           "હકમ નક્કી કરે છે, જો ત્યાં સુધીમાં બીજા કોઈએ હકમ પસંદ ન કરી લીધો હોય.\n\n"
           "છુપો હકમ મોડમાં તમે વહેંચતા હો, તો તમારાં પત્તાં ખૂલે તે પહેલાં જ તમે છુપાવવાનું પત્તું પસંદ કરો "
           "છો."},
          {"બાજી કોણ જીતે",
           "બધા 13 હાથ પછી દરેક ટીમ પોતે લીધેલા દસ્સા ગણે છે. જે ટીમ પાસે અડધાથી વધુ દસ્સા હોય, તે બાજી "
           "જીતે છે. દસ્સા સરખા વહેંચાયા હોય, તો 13 માંથી 7 કે વધુ હાથ જીતનારી ટીમ જીતે છે. જે ટીમ બધા "
           "દસ્સા લઈ લે, તે મિંડીકોટ કરે છે.\n\n"
           "દાખલા તરીકે, 2 કેટમાં 8 દસ્સા હોય છે: 5 દસ્સા લેનારી ટીમ જીતે છે, અને બંને પાસે 4 દસ્સા હોય "
           "તો હાથ નક્કી કરે છે."},
          {"સિક્કા અને દાવ",
           "દરેક ટેબલનો એક દાવ હોય છે. બાજી શરૂ થતાં જ દરેક ખેલાડી પોતાનો દાવ પોટમાં મૂકે છે. તમારી ટીમ "
           "જીતે તો તમને તમારા દાવના બમણા સિક્કા પાછા મળે છે; હારે તો દાવ જાય.\n\n"
           "મુખ્ય મેનુનાં ટેબલ પર દાવ તમારા સિક્કાના બેલેન્સ પરથી નક્કી થાય છે. ખાનગી ટેબલ પર કેટ, જોકર, "
           "મોડ અને દાવ તમે જાતે પસંદ કરો છો."},
          {"કમ્પ્યુટર ખેલાડી",
           "દરેક ટેબલ પર કમ્પ્યુટર ખેલાડી સાદા કે નિષ્ણાત હોય છે; તે ટેબલના પેનલમાં કે ખાનગી ટેબલમાં "
           "પસંદ કરો. સાદા ખેલાડી પોતાના નક્કી નિયમોથી રમે છે; નિષ્ણાત ખેલાડી આવનારાં પત્તાં વિશે આગળ "
           "વિચારીને રમે છે.\n\n"
           "બંને પ્રામાણિકતાથી રમે છે: કમ્પ્યુટર ખેલાડી એટલું જ જાણે છે જેટલું તેની જગ્યાએ બેસીને તમે "
           "જાણતા.\n\n"
           "• તેનાં પોતાનાં પત્તાં.\n"
           "• અત્યાર સુધી રમાયેલું દરેક પત્તું, અને તે કોણે રમ્યું.\n"
           "• નક્કી થયા પછી હકમ, અને છુપો હકમ મોડમાં છુપાયેલું પત્તું ખૂલ્યા પછી.\n"
           "• કયા ખેલાડીએ ચાલુ રંગ ન હોવાથી બીજું પત્તું નાખ્યું, અને દરેક ટીમે કેટલા હાથ અને દસ્સા "
           "જીત્યા.\n\n"
           "તે તમારાં પત્તાં, પોતાના સાથીઓનાં પત્તાં, કે ઊંધું પડેલું છુપાયેલું પત્તું ક્યારેય જોતો નથી "
           "(સિવાય કે તેણે પોતે તે પત્તું છુપાવ્યું હોય). બાકીનો અંદાજ નિષ્ણાત ખેલાડી ટેબલ પર દેખાયેલી "
           "વાતોથી લગાવે છે.\n\n"
           "તમારા વારે સૂચન બટન એ પત્તું બતાવે છે જે નિષ્ણાત ખેલાડી તમારા હાથમાંથી રમત, સાથે એક ટૂંકું "
           "કારણ. સૂચન પણ એટલું જ જાણે છે જેટલું તમે."},
      },
  };
}

}  // namespace

// Gives out a reference, so a caller can read a page without copying its long strings, and may
// hold on to it until static objects are destroyed at the end of the program. The array is const,
// so no screen can change the text under another. Showing another language means reading another
// index, with nothing to rebuild. The index is the caller's duty: only 0, 1 and 2 exist, and
// operator[] of std::array does not check it.
const std::array<RulesPage, 3>& HowToPlayPages() {
  // A function-local static is built when control first reaches it, and the language makes other
  // threads wait until that is done. It also works when the first call comes from the constructor
  // of another static object, where an array at namespace scope might not be built yet. The order
  // of the three calls is all that ties a page to its language: swapping two would still compile.
  // A fourth call would be a compile error, but leaving one out would not: the last page would
  // just have an empty title and no sections.
  static const std::array<RulesPage, 3> pages = {englishPage(), hindiPage(), gujaratiPage()};
  // The reference stays good only because the array above is static; as an ordinary local it would
  // be destroyed on return and leave the caller with a dangling reference. All three languages
  // stay in memory from the first call on, whichever one is shown.
  return pages;
}
