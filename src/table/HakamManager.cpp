/*
 * Puts the declared suit on the badge, starts its reveal and has the board take the jokers' power.
 * ShowHakam does not wait for the reveal, which runs on as a sequence while the sound and the
 * jokers are dealt with. The sequence grows the badge in the centre, then flies it to its corner.
 */
#include "table/HakamManager.h"

#include "engine/GameObject.h"
#include "motion/AnimationManager.h"
#include "shell/SoundManager.h"
#include "table/BoardManager.h"
#include "table/TableLinks.h"

void HakamManager::Awake() {
  if (!MakeSingleton(this)) return;
  if (hakamDisplay) hakamDisplay->SetActive(false);
}

void HakamManager::ShowHakam(int i) {
  // Suits count from 1 and sprites from 0, so suit 3 takes hakamSprite[2]. A number outside the
  // list leaves the picture as it was.
  if (hakamDisplay && hakamDisplay->childCount() > 0 && i >= 1 && i <= int(hakamSprite.size()))
    if (auto* image = hakamDisplay->child(0)->GetComponent<engine::Image>())
      image->sprite = hakamSprite[std::size_t(i - 1)];
  StartSequence(badgeAnimation());
  SoundManager::PlayEffect(Enums::Sound::DiamondSparkle);
  if (BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "HakamManager.ShowHakam"))
    board->IgnoreJokers();
}

engine::Sequence HakamManager::badgeAnimation() {
  engine::GameObject* badge = hakamDisplay;
  if (!badge) co_return;
  AnimationManager* anim = tablelinks::need<AnimationManager>("AnimationManager", "HakamManager.ShowHakam");
  if (!anim) co_return;
  engine::GameObject* overlay = BoardManager::instance ? BoardManager::instance->overlay : nullptr;
  // The badge must have its top-right anchor at this point, because this local position is applied
  // under that anchor again later.
  const engine::Vec3 corner = badge->localPosition;
  if (overlay) overlay->SetActive(true);
  // In front for the reveal only: later popups (the winner, the score board)
  // must cover it again.
  const size_t place = badge->GetSiblingIndex();
  badge->SetAsLastSibling();
  badge->setAnchors({0.5f, 0.5f});
  badge->localPosition = engine::Vec3::zero();
  badge->SetActive(true);
  co_await anim->ScaleAnimation(badge, {1.3f, 1.3f, 1.3f}, 0.7f, 0.0f);
  if (overlay) overlay->SetActive(false);
  // Back to where it sits, expressed in the centre anchor it moves with.
  badge->setAnchors({1.0f, 1.0f});
  // Set for a moment only, to read the corner's world position. No co_await comes before the badge
  // is centred again, so the jump is not drawn.
  badge->localPosition = corner;
  const engine::Vec3 cornerWorld = badge->position();
  badge->setAnchors({0.5f, 0.5f});
  badge->localPosition = engine::Vec3::zero();
  co_await anim->TranslateTo(badge, cornerWorld, 0.5f, AnimationManager::MoveType::Time);
  badge->setAnchors({1.0f, 1.0f});
  badge->localPosition = corner;
  badge->localScale = engine::Vec3::one();
  badge->SetSiblingIndex(place);
}
