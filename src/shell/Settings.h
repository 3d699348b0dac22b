#pragma once
// The settings panel of the main menu: the sound switch and the three language
// buttons. Choosing a language stores it, re-applies fonts everywhere and
// reloads the main menu, whose labels then start again in the new language.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

class Settings : public engine::Component {
 public:
  // The panel's animator; the bool `SlideIn` slides the panel in.
  engine::Animator* animator = nullptr;
  std::string SlideIn = "slideIn";
  engine::Toggle* audioToggle = nullptr;
  // English, Hindi, Gujarati.
  std::array<engine::Button*, 3> languageBtn{};

  // A language button: 1 English, 2 Hindi, 3 Gujarati (any other: English).
  void setFonts(int i);
  // The sound toggle changed: stores its state as the sound flag.
  void toggleAudio();
  void TogglePanel(bool state);
  // The stored language's button cannot be pressed, the other two can (all
  // three without a stored language).
  void setLangButtons();
  // Normalises the stored sound flag to 1 or 0 and applies it to the sound
  // player and the toggle.
  void setupAudio();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};
