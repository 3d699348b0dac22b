#pragma once
// The avatar pictures and the profile's avatar tiles. Entries 0 to 3 of
// `avatars` are the player's built-in avatars, the 78 after them the computer
// players' (a bot with avatar d also shows name d of the name table).
//
// The stored choice "DP" is 0 to 3 for a built-in avatar and 4 for the
// player's own picture (MediaSelector); anything else, or 4 without a
// picture, reads as 0.
//
// In the main menu the tiles are made under `content`: the built-in avatars,
// the player's picture while it is the choice, and last the add-picture tile;
// the chosen one is tinted `selectedItemColor`.
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Event.h"
#include "engine/ui/Widgets.h"

class UserDP : public engine::Component, public engine::Singleton<UserDP> {
 public:
  static constexpr int kHumanAvatars = 4;
  static constexpr int kBotAvatars = 78;
  static constexpr int kPicture = 4;

  // Sprites named "avatar/<i>".
  static inline const std::vector<engine::SpriteRef> avatars = [] {
    std::vector<engine::SpriteRef> list;
    for (int i = 0; i < kHumanAvatars + kBotAvatars; ++i)
      list.push_back(engine::MakeSprite("avatar/" + std::to_string(i)));
    return list;
  }();

  // A tile: its own image is tinted, its "Picture" child shows the avatar;
  // an AvatarItem and a Button on it.
  engine::GameObject* avatarTemplate = nullptr;
  // The same for the player's picture and the add-picture tile; a child
  // "AddMark" shows on the add-picture tile only.
  engine::GameObject* addNewAvatarTemplate = nullptr;
  engine::GameObject* content = nullptr;
  int avtarToDisplay = 4;
  engine::Color selectedItemColor{0.2f, 1, 0.2f, 1};
  // Runs after the choice changed (the profile shows it).
  engine::Event<> onChosen;
  // Runs when the add-picture tile is tapped.
  engine::Event<> onAddPicture;

  // avatars[i]; none for an index outside the list.
  static engine::SpriteRef getSprite(int i);
  // The stored choice, 0 to 4, as the rules above read it.
  static int Choice();
  // Shows the stored choice in `image`.
  static void ShowChosen(engine::Image* image);

  void SetupAvatars();
  void setDp(int i);
  void UpdateUi();
  const std::vector<engine::GameObject*>& tiles() const { return tiles_; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::GameObject*> tiles_;
};
