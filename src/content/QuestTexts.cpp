/*
 * Supplies the texts of the quest and achievement boards and of the daily-reward calendar. The
 * goal rows come in pairs, a title and a description ending in "_text", and their keys are the
 * ones that goal() in QuestCatalogue.cpp puts together from a goal's nameId. A goal added there
 * needs both rows here, spelled alike. The rows are returned by value, so each call builds a new
 * vector for its caller.
 */
#include "content/QuestTexts.h"

// Upper and lower case count in the keys: "goal_DailyVideo" and "goal_video" are two different
// quests, as are "goal_dailyReward", for taking today's reward, and "goal_reward", for seven days
// in a row. The middle part has to match the nameId letter for letter, since the catalogue copies
// it unchanged into the key.
std::vector<LocalizationData> QuestTexts() {
  // Targets are typed into the descriptions, in three languages, and not filled in from the
  // condition. "goal_spinner_text" says 2 times because its quest is defined with a condition of
  // 2, and "goal_won10_text" says 2 deals for the same reason, whatever its key suggests. Changing
  // a condition means changing the three texts of that row too.
  return {
      // The boards and their rows.
      {"daily_quests", "Daily Quests", "दैनिक चुनौतियाँ", "દૈનિક પડકાર"},
      {"daily_quests_hint", "Three new quests every day", "हर दिन तीन नई चुनौतियाँ", "દરરોજ ત્રણ નવા પડકાર"},
      {"achievements", "Achievements", "उपलब्धियाँ", "સિદ્ધિઓ"},
      {"achievements_hint", "Goals that stay with you", "लंबे समय के लक्ष्य", "લાંબા ગાળાનાં લક્ષ્ય"},
      {"goal_claim", "Claim", "लें", "લો"},
      {"goal_claimed", "Claimed", "मिल गया", "મળી ગયું"},

      // The daily-reward calendar.
      {"daily_reward", "Daily Reward", "रोज़ का इनाम", "રોજનું ઇનામ"},
      {"calendar_hint", "Come back every day: the rewards grow day by day.", "रोज़ आइए: हर दिन इनाम बढ़ता है।",
       "રોજ આવો: દરરોજ ઇનામ વધે છે."},
      {"calendar_day", "Day", "दिन", "દિવસ"},
      {"calendar_collect", "Collect", "इनाम लें", "ઇનામ લો"},
      {"calendar_tomorrow", "Come back tomorrow", "कल फिर आइए", "કાલે ફરી આવજો"},

      // Achievements.
      {"goal_welcome", "First Deal", "पहली बाज़ी", "પહેલી બાજી"},
      {"goal_welcome_text", "Finish your first deal", "अपनी पहली बाज़ी पूरी करें", "તમારી પહેલી બાજી પૂરી કરો"},
      {"goal_won50", "Rising Player", "उभरता खिलाड़ी", "ઉભરતો ખેલાડી"},
      {"goal_won50_text", "Win 50 deals", "50 बाज़ियाँ जीतें", "50 બાજી જીતો"},
      {"goal_won100", "Table Regular", "टेबल का पक्का खिलाड़ी", "ટેબલનો પાકો ખેલાડી"},
      {"goal_won100_text", "Win 100 deals", "100 बाज़ियाँ जीतें", "100 બાજી જીતો"},
      {"goal_won250", "Mindi Master", "मिंडी उस्ताद", "મિંડી ઉસ્તાદ"},
      {"goal_won250_text", "Win 250 deals", "250 बाज़ियाँ जीतें", "250 બાજી જીતો"},
      {"goal_won500", "Table Legend", "टेबल का सरताज", "ટેબલનો સરતાજ"},
      {"goal_won500_text", "Win 500 deals", "500 बाज़ियाँ जीतें", "500 બાજી જીતો"},
      {"goal_reward", "Loyal Player", "वफ़ादार खिलाड़ी", "વફાદાર ખેલાડી"},
      {"goal_reward_text", "Take the daily reward 7 days in a row", "लगातार 7 दिन रोज़ का इनाम लें",
       "સતત 7 દિવસ રોજનું ઇનામ લો"},

      // The daily-quest pool.
      {"goal_dailyReward", "Daily Visit", "रोज़ की हाज़िरी", "રોજની હાજરી"},
      {"goal_dailyReward_text", "Take today's daily reward", "आज का रोज़ का इनाम लें", "આજનું રોજનું ઇનામ લો"},
      {"goal_won10", "Winner of the Day", "आज का विजेता", "આજનો વિજેતા"},
      {"goal_won10_text", "Win 2 deals", "2 बाज़ियाँ जीतें", "2 બાજી જીતો"},
      {"goal_mindikot", "Mindikot!", "मिंडीकोट!", "મિંડીકોટ!"},
      {"goal_mindikot_text", "Take all the tens in one deal", "एक बाज़ी में सारे दहले लें",
       "એક બાજીમાં બધા દસ્સા લો"},
      {"goal_spinner", "Lucky Spins", "किस्मत के चक्कर", "નસીબના ચક્કર"},
      {"goal_spinner_text", "Spin the fortune wheel 2 times", "किस्मत का चक्र 2 बार घुमाएँ",
       "નસીબનું ચક્ર 2 વાર ફેરવો"},
      {"goal_DailyVideo", "Bonus Spins", "बोनस चक्कर", "બોનસ ચક્કર"},
      {"goal_DailyVideo_text", "Watch 3 videos for wheel spins", "चक्र घुमाने के लिए 3 वीडियो देखें",
       "ચક્ર ફેરવવા માટે 3 વીડિયો જુઓ"},
      {"goal_video", "Quick Video", "छोटा वीडियो", "નાનો વીડિયો"},
      {"goal_video_text", "Watch a video for a wheel spin", "चक्र घुमाने के लिए एक वीडियो देखें",
       "ચક્ર ફેરવવા માટે એક વીડિયો જુઓ"},
  };
}
