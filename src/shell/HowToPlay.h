#pragma once
// The rules panel: one page per interface language; shows the page of the
// stored language each time it opens (English before a language is chosen).
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"

class HowToPlay : public engine::Component {
 public:
  // The rules page in English, Hindi and Gujarati.
  std::array<engine::GameObject*, 3> texts{};

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override {
    for (engine::GameObject*& page : texts) map.remap(page);
  }
};
