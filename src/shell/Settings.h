#pragma once
// The settings panel of the main menu: the sound switch and the three language
// buttons. Choosing a language stores it, re-applies fonts everywhere and
// reloads the main menu, whose labels then start again in the new language.
// The panel also holds the table's pace, whether a lone playable card plays
// by itself, the four-colour card faces and the large hand cards; each is
// stored at once and taken up by the next table.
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
  // Normal, fast, fastest.
  std::array<engine::Button*, 3> speedBtn{};
  engine::Toggle* forcedCardToggle = nullptr;
  engine::Toggle* fourColourToggle = nullptr;
  engine::Toggle* largeCardsToggle = nullptr;

  // Game time at the table runs this many times real time at each speed.
  static constexpr std::array<float, 3> kPace{1.0f, 1.5f, 2.5f};
  // The face set the four-colour switch chooses.
  static constexpr int kFourColourFace = 5;
  // The pace of the stored speed (normal for a value out of range).
  static float StoredPace();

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
  // A speed button: 0 normal, 1 fast, 2 fastest (any other: normal).
  void setSpeed(int i);
  // The stored speed's button cannot be pressed, the other two can.
  void setSpeedButtons();
  // Store each switch's state.
  void toggleForcedCard();
  void toggleFourColour();
  void toggleLargeCards();
  // The three switches show what is stored.
  void setupTableSwitches();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// Holds the table's game time at the stored pace while it exists: the game
// scene carries one, so menus and real-time waits (the ads) keep their pace.
class TablePace : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;
};
