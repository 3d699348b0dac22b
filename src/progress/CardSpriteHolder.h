#pragma once
// The card art the player chose in the theme shop: the face set, the back and
// the background. The choices are class-level and follow the shop at once; the
// holder reads the stored choices when it is created. A choice outside its
// list shows the first item (and says so in the debug log).
//
// The art lists are filled on creation with the drawn art unless the scene
// gave them: face sprites "face/<art>/<i>" (sets 1 to 7 drawn from the art's
// sets 1 to 6 and then 0; set 6, the fifth choice, is the four-colour one; i
// the 53-face order: Clubs 2..Ace, Diamonds, Hearts, Spades, joker) and backs
// "back/<i>". Without a holder the choices are drawn by those names.
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class CardSpriteHolder : public engine::Component, public engine::Singleton<CardSpriteHolder> {
 public:
  static constexpr size_t kFacesPerSet = 53;
  static inline CardSpriteHolder*& _instance = instance;

  // The seven face sets, 53 sprites each, and the backs by index.
  std::vector<engine::SpriteRef> CardFaceSprite_1, CardFaceSprite_2, CardFaceSprite_3, CardFaceSprite_4,
      CardFaceSprite_5, CardFaceSprite_6, CardFaceSprite_7;
  std::vector<engine::SpriteRef> CardBackSprite;

  static inline int cardFace = 0;
  static inline int cardBack = 0;
  static inline int background = 0;

  // The chosen face set: cardFace 1 to 6 gives sets 2 to 7, anything else set 1.
  static std::vector<engine::SpriteRef> GetFaceSprite();
  // The chosen back; a back that is not in the list gives the first.
  static engine::SpriteRef GetBackSprite();

 protected:
  void Awake() override;
};
