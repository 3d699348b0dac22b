#pragma once
// What the simulated networks put on screen: the game's own "house ads". A
// banner strip and a full-screen card, both kept across scene loads and drawn
// over the scene, and a real-time clock for the networks' delays. Main thread
// only.
//
// Objects, by name (tests find them by path):
//   HouseBanner/Strip                 the banner (a Button: a click on it)
//   HouseInterstitial/Card            the full-screen card (a Button: a click on its body)
//   HouseInterstitial/Card/Countdown  "Close in 3", until the close button appears
//   HouseInterstitial/Card/Close      the close button
//   HouseRewarded/Card/Close          the close button of the video, there from the start
//   HouseRewarded/Card/Progress       the bar and its "Reward in 5 s" label
#include <functional>
#include <memory>

#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Widgets.h"

namespace platform::ads {

// Runs `action` on the main thread once `seconds` of real time have passed,
// in a later frame (never inside the call): on a kept clock object, so a
// paused game (time scale 0) does not hold it up and headless runs jump
// over the wait. Without an engine it runs at the dispatcher's next pass.
void RunAfterRealtime(double seconds, std::function<void()> action);

// A component and the token that says whether it still exists.
template <class T>
class Held {
 public:
  Held() = default;
  explicit Held(T* c) : ptr_(c), life_(c ? c->lifetime() : std::weak_ptr<const engine::Component* const>()) {}
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const engine::Component* const> life_;
};

// ---- banner

// The strip of a banner on its own kept root, at `position` of the canvas.
// Its line changes every few seconds while it is shown. It removes itself
// once `owner` has expired (the banner object was dropped without Destroy).
class BannerStrip : public engine::Component {
 public:
  static constexpr float kRotateSeconds = 8;

  // Built hidden. `size` is in the banner's density-independent pixels;
  // the canvas shows each as two units (a standard banner is 640 × 100).
  static BannerStrip* Create(engine::ads::AdSize size, engine::ads::AdPosition position,
                             std::weak_ptr<const void> owner, std::function<void()> clicked);
  void SetShown(bool shown);
  bool shown() const;
  // The next line of the rotation.
  void NextCreative();
  // Takes the whole strip off the screen (at the end of the frame).
  void Remove();
  engine::GameObject* strip() const { return strip_; }

 protected:
  void OnEnable() override;

 private:
  engine::Sequence rotate();
  void apply(int creative);

  std::weak_ptr<const void> owner_;
  std::function<void()> clicked_;
  engine::GameObject* strip_ = nullptr;
  engine::Image* icon_ = nullptr;
  engine::Text* headline_ = nullptr;
  engine::Text* tagline_ = nullptr;
  engine::Text* action_ = nullptr;
  int creative_ = 0;
};

// ---- full-screen card

enum class CardKind {
  Interstitial,  // closable after a countdown
  Rewarded,      // a "video" with a progress bar; closable at any time
};

struct CardCallbacks {
  std::function<void()> clicked;       // a click on the card's body
  std::function<void()> rewardEarned;  // rewarded: the video ran to its end
  // The close button; `watchedToEnd` is false for a video closed early.
  std::function<void(bool watchedToEnd)> closed;
};

class AdCard : public engine::Component {
 public:
  static constexpr float kCloseAfterSeconds = 3;
  static constexpr float kVideoSeconds = 5;
  static constexpr float kFadeSeconds = 0.22f;

  // Puts a card on screen over everything else, the dim layer under it
  // taking every click, and holds game time (engine::ads::Cover) until it is
  // closed or removed. Gone again when closed.
  static AdCard* Show(CardKind kind, CardCallbacks callbacks);
  // Whether a card is on screen (one not yet closed).
  static bool OnScreen();

  CardKind kind() const { return kind_; }
  bool closeAvailable() const;
  bool rewardEarned() const { return rewarded_; }
  // What the close button does.
  void Close();

 protected:
  void OnDestroy() override;

 private:
  void uncover();
  engine::Sequence play();
  // One frame of the card at `t` seconds since it opened; false once
  // nothing moves any more.
  bool step(double t);

  CardKind kind_ = CardKind::Interstitial;
  CardCallbacks callbacks_;
  engine::CanvasGroup* group_ = nullptr;
  engine::GameObject* card_ = nullptr;
  engine::GameObject* picture_ = nullptr;
  engine::GameObject* close_ = nullptr;
  engine::GameObject* countdown_ = nullptr;
  engine::Text* countdownLabel_ = nullptr;
  engine::GameObject* fill_ = nullptr;
  engine::Text* progressLabel_ = nullptr;
  float trackWidth_ = 0;
  bool rewarded_ = false;
  bool closed_ = false;
  bool covering_ = false;
};

}  // namespace platform::ads
