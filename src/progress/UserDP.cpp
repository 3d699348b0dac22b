/*
 * Keeps the avatar choice under "DP" and builds the tiles that offer it. Choice() turns the stored
 * number into a usable one, and the drawing and tinting code goes through it instead of the raw
 * setting. SetupAvatars rebuilds the tiles from the two templates; setDp stores a new choice,
 * tells the listeners and tints the tiles again.
 */
#include "progress/UserDP.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/AvatarItem.h"
#include "progress/MediaSelector.h"

namespace {

void showIn(engine::GameObject* tile, engine::SpriteRef sprite) {
  engine::GameObject* child = tile->FindChild("Picture");
  if (auto* image = child ? child->GetComponent<engine::Image>() : nullptr) {
    image->sprite = std::move(sprite);
    // White shows the sprite in its own colours, whatever tint the template carried.
    image->color = engine::Color::white();
  }
  if (engine::GameObject* mark = tile->FindChild("AddMark")) mark->SetActive(false);
}

}  // namespace

engine::SpriteRef UserDP::getSprite(int i) {
  if (i < 0 || i >= int(avatars.size())) return nullptr;
  return avatars[std::size_t(i)];
}

int UserDP::Choice() {
  const int dp = engine::Settings::GetInt("DP");
  if (dp >= 0 && dp < kHumanAvatars) return dp;
  if (dp == kPicture && !engine::Settings::GetString("userCustomAvatar").empty()) return kPicture;
  return 0;
}

void UserDP::ShowChosen(engine::Image* image) {
  if (!image) return;
  const int dp = Choice();
  if (dp == kPicture)
    MediaSelector::SetUserProfilePic(image);
  else
    image->sprite = getSprite(dp);
}

void UserDP::Awake() {
  // An object that does not become the singleton stops here and builds no tiles.
  if (!MakeSingleton(this)) return;
  if (engine::SceneManager::activeSceneName() == "MainMenu") SetupAvatars();
}

void UserDP::SetupAvatars() {
  for (engine::GameObject* tile : tiles_) engine::GameObject::Destroy(tile);
  tiles_.clear();
  if (!content || !avatarTemplate || !addNewAvatarTemplate) return;
  const auto clone = [this](engine::GameObject* from, int id) {
    engine::GameObject* tile = engine::GameObject::Instantiate(*from, content);
    tile->SetActive(true);
    // The add-picture tile gets id -1, which setDp would refuse.
    if (auto* item = tile->GetComponent<AvatarItem>()) item->id = id;
    tiles_.push_back(tile);
    return tile;
  };
  for (int i = 0; i < avtarToDisplay && i < kHumanAvatars; ++i)
    showIn(clone(avatarTemplate, i), avatars[std::size_t(i)]);
  if (Choice() == kPicture) {
    // Decoded before the tile is made: a picture that fails sets the choice back.
    engine::SpriteRef sprite = MediaSelector::StoredPicture();
    if (Choice() == kPicture) showIn(clone(addNewAvatarTemplate, kPicture), sprite);
  }
  engine::GameObject* add = clone(addNewAvatarTemplate, -1);
  add->name = "AddPicture";
  if (auto* button = add->GetComponent<engine::Button>()) {
    // The clone may bring listeners from its template; this tile should only raise onAddPicture.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { onAddPicture.Invoke(); });
  }
  UpdateUi();
}

void UserDP::setDp(int i) {
  if (i < 0 || i > kPicture) {
    engine::Log::Write("setDp: no avatar " + std::to_string(i));
    return;
  }
  engine::Settings::SetInt("DP", i);
  // Listeners run after the store, so they already read the new choice.
  onChosen.Invoke();
  UpdateUi();
}

void UserDP::UpdateUi() {
  const int dp = Choice();
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    auto* image = tiles_[i]->GetComponent<engine::Image>();
    if (!image) continue;
    // The built-in avatars sit at their own positions, the picture after them.
    image->color = int(i) == dp && i + 1 < tiles_.size() ? selectedItemColor : engine::Color::white();
  }
}

void UserDP::OnCloned(const engine::CloneMap& map) {
  map.remap(avatarTemplate);
  map.remap(addNewAvatarTemplate);
  map.remap(content);
  onChosen.remap(map);
  onAddPicture.remap(map);
  // A clone must not destroy or tint tiles that belong to its original.
  tiles_.clear();
}
