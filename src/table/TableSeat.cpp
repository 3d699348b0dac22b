/*
 * Handles what human and computer seats share: listening for the end of the deal, name and avatar,
 * chat bubble and hand visibility.
 */
#include "table/TableSeat.h"

#include "engine/GameObject.h"
#include "progress/UserDP.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/RandomPlayerManager.h"

// Strictly less, so equal cards compare false both ways, as sorting requires.
bool TableSeat::SortCards::operator()(const Card* a, const Card* b) const { return a->CompareTo(*b) < 0; }

void TableSeat::OnEnable() {
  Dealer::OnCardDealt.add(this, [this] { OnCardDealt(); });
}

void TableSeat::OnDisable() { Dealer::OnCardDealt.remove(this); }

// A clone starts with copies of the template's pointers; each is redirected to the clone's own
// part, or the seats would all write to the template's widgets. A new object pointer in TableSeat
// needs a line here too.
void TableSeat::OnCloned(const engine::CloneMap& map) {
  map.remap(handTransform);
  map.remap(playerName);
  map.remap(playerImage);
  map.remap(turnStatus);
  map.remap(groupRing);
  map.remap(chatBox);
  map.remap(hiddenCard);
}

void TableSeat::updatePlayer(int dp) {
  const auto& names = RandomPlayerManager::playerNames;
  if (playerName && dp >= 0 && dp < int(names.size())) playerName->text = names[std::size_t(dp)];
  if (playerImage) playerImage->sprite = UserDP::getSprite(dp);
}

void TableSeat::ShowChatBox(const std::string& msg) {
  if (!chatBox) return;
  if (auto* text = chatBox->GetComponentInChildren<engine::Text>(true)) text->text = msg;
  chatBox->SetActive(true);
  StartSequence(WaitAndDo(1.25f, [box = chatBox] { box->SetActive(false); }));
}

engine::Sequence TableSeat::WaitAndDo(float time, std::function<void()> callback) {
  co_await engine::WaitForSeconds(time);
  callback();
}

void TableSeat::HideCards() {
  if (!handTransform) return;
  auto* group = handTransform->GetComponent<engine::CanvasGroup>();
  if (!group) return;
  // Only exact 0 and 1 are toggled; an alpha in between stays as it is.
  if (group->alpha == 0.0f)
    group->alpha = 1.0f;
  else if (group->alpha == 1.0f)
    group->alpha = 0.0f;
}
