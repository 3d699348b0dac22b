#pragma once
// The translation table of the interface: every localised label looks its text
// up here by key, in English, Hindi or Gujarati.
//
// Rows keep a fixed order and keys are unique (a lookup takes the first row of
// a key). No text carries placeholders: where a number goes with a text, the
// code composes it, e.g. "reward_message" + " " + amount.
#include <vector>

#include "content/LocalizationData.h"

const std::vector<LocalizationData>& TranslationTable();
