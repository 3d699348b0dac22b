#include "content/ProfileTexts.h"

std::vector<LocalizationData> ProfileTexts() {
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
  };
}
