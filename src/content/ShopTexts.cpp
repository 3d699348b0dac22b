/*
 * Supplies the theme shop's texts: its headings, the hint, the purchase question and the answer
 * when the coins do not reach. Each call returns a new vector.
 */
#include "content/ShopTexts.h"

std::vector<LocalizationData> ShopTexts() {
  // The key "watch_video" is separate from "wheel_watch_video" in RewardTexts, although both read
  // the same, so either button can be reworded alone.
  return {
      {"shop", "Theme Shop", "थीम की दुकान", "થીમની દુકાન"},
      {"shop_card_faces", "Card Faces", "पत्तों के रूप", "પત્તાંના રૂપ"},
      {"shop_card_backs", "Card Backs", "पत्तों की पीठ", "પત્તાંની પીઠ"},
      {"shop_backgrounds", "Backgrounds", "पृष्ठभूमि", "પૃષ્ઠભૂમિ"},
      {"shop_tables", "Tables", "टेबल", "ટેબલ"},
      {"shop_hint", "Tap an item to use it. Items with a price are bought with coins.",
       "किसी चीज़ को चुनने के लिए छुएँ। दाम वाली चीज़ें सिक्कों से खरीदें।",
       "કોઈ વસ્તુ પસંદ કરવા માટે સ્પર્શ કરો. કિંમતવાળી વસ્તુઓ સિક્કાથી ખરીદો."},
      {"buy_item", "Buy this item?", "यह चीज़ खरीदें?", "આ વસ્તુ ખરીદશો?"},
      {"buy", "Buy", "खरीदें", "ખરીદો"},
      {"watch_video", "Watch Video", "वीडियो देखें", "વીડિયો જુઓ"},
      {"buy_too_few_coins", "Not enough coins. Watch a video for free coins.",
       "सिक्के कम हैं। मुफ़्त सिक्कों के लिए वीडियो देखें।", "સિક્કા ઓછા છે. મફત સિક્કા માટે વીડિયો જુઓ."},
  };
}
