#pragma once
// The last completed trick on demand: its button (or the L key) opens a view
// of the cards in play order, each with the name of the seat that played it
// and the card that took the trick marked; a click on the view, the button or
// L again closes it. It can be opened whenever a trick of this deal has been
// completed and the result is not yet shown.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

class LastTrickView : public engine::Component {
 public:
  // The view itself (hidden while closed).
  engine::GameObject* panel = nullptr;
  // The button that opens it, shown while there is a last trick to see.
  engine::GameObject* openButton = nullptr;
  // One entry per position in the trick: the entry, its card picture, the
  // seat's name and the mark of the winning card.
  struct Entry {
    engine::GameObject* root = nullptr;
    engine::Image* card = nullptr;
    engine::Text* name = nullptr;
    engine::GameObject* mark = nullptr;
  };
  std::vector<Entry> entries;
  // Horizontal distance between two entries.
  float spacing = 170;

  void Toggle();
  bool shown() const { return panel && panel->activeSelf(); }
  // Whether a last trick can be shown now.
  static bool available();

 protected:
  void Start() override;
  void Update() override;
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }

 private:
  void fill();
};
