#pragma once
// One row of the translation table: a key and its text in each interface
// language.
#include <string>

struct LocalizationData {
  std::string Key;
  std::string ValueE;  // English
  std::string ValueH;  // Hindi
  std::string ValueG;  // Gujarati
};
