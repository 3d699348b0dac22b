/*
 * Builds the simulated ads out of engine objects and runs them on real time. A banner and a
 * full-screen card each get their own kept root, take the next creative from one shared rotation
 * and join its picture, words and offer by index. Create builds the banner hidden; enabling it
 * starts a sequence that changes the line and checks whether its owner is still alive. Show builds
 * a card, adds a cover and starts a sequence that calls step() with the time since opening until
 * the card has settled. Close() and OnDestroy() both give the cover back through uncover(), whose
 * flag keeps that to one time. Delayed network answers run on a separate kept clock object.
 */
#include "platform/ads/HouseAds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "platform/ads/HouseAdWords.h"

namespace platform::ads {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// The sizes and positions below are in units of this canvas.
constexpr Vec2 kCanvas{1920, 1080};
constexpr Color kGold{1.0f, 0.84f, 0.38f, 1};
constexpr Color kGoldLine{0.86f, 0.67f, 0.29f, 1};
constexpr Color kInk{0.16f, 0.11f, 0.06f, 1};
constexpr Color kStrip{0.035f, 0.14f, 0.125f, 0.97f};
constexpr Color kDim{0.01f, 0.03f, 0.03f, 0.86f};
constexpr Color kFaint{1, 1, 1, 0.55f};
// Card backs as the art draws them (126 × 193.3).
constexpr float kCardAspect = 193.3f / 126.0f;

// ---- what the house ads advertise

enum class Picture { BigTable, CardBacks, Tables, Coins };

// Its words, in each language, are houseads::creativeWords(index).
struct Creative {
  const char* icon;  // the banner's round badge
  Picture picture;
  engine::ads::Offer offer;  // what its action opens
};

// The order must match the word tables in HouseAdWords.cpp, since one index picks from both.
// Raising kCreativeCount without adding a row here would compile and leave a null icon name in the
// last entry.
const std::array<Creative, houseads::kCreativeCount>& creatives() {
  static const std::array<Creative, houseads::kCreativeCount> list = {{
      {"suit/4", Picture::BigTable, engine::ads::Offer::BigTable},
      {"back/2", Picture::CardBacks, engine::ads::Offer::Shop},
      {"suit/3", Picture::Tables, engine::ads::Offer::TableChoice},
      {"coin", Picture::Coins, engine::ads::Offer::FreeCoins},
  }};
  return list;
}

// Each ad shows the next creative of the list.
int nextCreative() {
  // One counter serves banners and cards alike, so a banner's rotation also moves on what the next
  // card shows. It runs 0, 1, 2, 3, 0 and starts again at 0 with each run of the program.
  static int next = 0;
  const int n = next;
  next = (next + 1) % int(creatives().size());
  return n;
}

// ---- building blocks

GameObject* rect(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos = {},
                 Vec2 anchor = {0.5f, 0.5f}) {
  GameObject* g = GameObject::Create(name, parent);
  g->setAnchors(anchor);
  g->setSize(size);
  g->localPosition = pos;
  return g;
}

// An image; an empty sprite name draws a plain rectangle of `color`.
engine::Image* image(GameObject* g, const std::string& sprite, Color color = Color::white()) {
  auto* img = g->AddComponent<engine::Image>();
  if (!sprite.empty()) img->sprite = engine::MakeSprite(sprite);
  img->color = color;
  return img;
}

engine::Image* picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 size,
                       Vec3 pos = {}, float degrees = 0, Color color = Color::white()) {
  GameObject* g = rect(name, parent, size, pos);
  if (degrees != 0) g->localRotation = Quat::Euler({0, 0, degrees});
  engine::Image* img = image(g, sprite, color);
  // `size` acts as a box to fit into, so art of another shape is not stretched.
  img->preserveAspect = true;
  return img;
}

engine::Text* label(const std::string& name, GameObject* parent, Vec2 size, Vec3 pos,
                    const std::string& value, float fontSize, Color color = Color::white(), bool bold = false,
                    engine::TextAlign align = engine::TextAlign::Center) {
  GameObject* g = rect(name, parent, size, pos);
  auto* t = g->AddComponent<engine::Text>();
  t->text = value;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->alignment = align;
  return t;
}

// A pill in the game's button style that only shows: a click on it is a
// click on the ad around it.
engine::Text* actionPill(GameObject* parent, Vec2 size, Vec3 pos, Vec2 anchor, const std::string& text,
                         float fontSize) {
  GameObject* pill = rect("Action", parent, size, pos, anchor);
  image(pill, "button/green")->raycastTarget = false;
  // The label is returned, not the pill: a caller that wants to hide the whole button has to go
  // through the label's parent, as BannerStrip::apply does.
  return label("Label", pill, {size.x - 24, size.y - 12}, {0, size.y * 0.04f, 0}, text, fontSize,
               Color::white(), true);
}

// The small "Ad" tag every ad carries.
void adTag(GameObject* parent, Vec2 size, Vec3 pos, Vec2 anchor, Vec2 pivot) {
  GameObject* tag = rect("AdTag", parent, size, pos, anchor);
  tag->pivot = pivot;
  image(tag, "", kGold);
  label("Label", tag, size, {}, houseads::frameWords().adTag, size.y * 0.7f, kInk, true);
}

// A root object over the whole canvas, kept across scene loads and drawn
// after everything already there.
GameObject* keptRoot(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  root->setSize(kCanvas);
  engine::SceneManager::DontDestroyOnLoad(root);
  return root;
}

void bringToFront(GameObject* root) {
  // Kept roots live in a scene of their own, so the count comes from there. With three roots,
  // index 2 is already last (2 + 1 is not below 3) and nothing moves; index 1 moves to the end.
  // The test spares a reorder on each frame of a card.
  const size_t count = engine::Engine::current().keptScene().roots().size();
  if (root->parent() == nullptr && root->GetSiblingIndex() + 1 < count) root->SetAsLastSibling();
}

// The picture of a creative, filling `box`.
void buildPicture(GameObject* box, Picture kind) {
  switch (kind) {
    case Picture::BigTable: {
      picture("Glow", box, "glow", {640, 420}, {0, 0, 0}, 0, {1, 1, 1, 0.5f});
      picture("Table", box, "table/2", {590, 322});
      // Eight seats round the felt.
      const int faces[8] = {3, 17, 28, 41, 9, 55, 62, 74};
      for (int i = 0; i < 8; ++i) {
        // Seats start at the top and go counter-clockwise on an ellipse: i = 0 is 90 degrees, at
        // (0, 138), and i = 2 is 180 degrees, at (-262, 0).
        const float a = (90.0f + 45.0f * float(i)) * engine::kDeg2Rad;
        picture("Seat" + std::to_string(i + 1), box, "avatar/" + std::to_string(faces[i]), {74, 74},
                {262 * std::cos(a), 138 * std::sin(a), 0});
      }
      label("Eight", box, {200, 120}, {0, 14, 0}, "8", 112, kGold, true);
      label("Players", box, {260, 40}, {0, -58, 0}, houseads::frameWords().players, 28, Color::white(), true);
      break;
    }
    case Picture::CardBacks: {
      picture("Glow", box, "glow", {600, 600}, {0, 0, 0}, 0, {1, 1, 1, 0.75f});
      for (int i = 0; i < 5; ++i) {
        // k runs from -2 to 2, which makes a fan around the middle card. The first card sits at x
        // -172, y -30, turned 22 degrees; the last mirrors it at x 172, turned -22; the middle one
        // stands upright at y -6.
        const float k = float(i - 2);
        picture("Back" + std::to_string(i + 1), box, "back/" + std::to_string(i), {160, 160 * kCardAspect},
                {86 * k, -12 * std::fabs(k) - 6, 0}, -11 * k);
      }
      picture("Star", box, "star", {64, 64}, {220, 140, 0});
      picture("Spark", box, "spark", {70, 70}, {-230, 120, 0});
      break;
    }
    case Picture::Tables: {
      // The gold rectangle lies behind the room and is slightly larger, 568 by 322 against 560 by
      // 315, so it shows as a thin border. It has to be created first to be drawn underneath.
      image(rect("Frame", box, {568, 322}), "", kGoldLine);
      picture("Room", box, "background/3", {560, 315});
      picture("Table", box, "table/4", {450, 246}, {0, -10, 0});
      picture("Suit", box, "suit/2", {66, 66}, {0, -8, 0});
      picture("Spark", box, "spark", {70, 70}, {222, 116, 0});
      picture("Star", box, "star", {54, 54}, {-236, -120, 0});
      break;
    }
    case Picture::Coins: {
      picture("Glow", box, "glow", {560, 560}, {0, 0, 0}, 0, {1, 0.95f, 0.8f, 0.8f});
      picture("Stack", box, "coin/stack", {270, 270}, {0, -8, 0});
      const Vec3 coins[4] = {{-205, 88, 0}, {200, 110, 0}, {-180, -110, 0}, {214, -84, 0}};
      // Even coins are 104 units wide and turned -14 degrees, odd ones 84 and turned 14.
      for (int i = 0; i < 4; ++i)
        picture("Coin" + std::to_string(i + 1), box, "coin", {i % 2 ? 84.0f : 104.0f, i % 2 ? 84.0f : 104.0f},
                coins[i], 14.0f * float(i % 2 ? 1 : -1));
      picture("Star", box, "star", {58, 58}, {40, 150, 0});
      break;
    }
  }
}

// ---- the clock

class AdClock : public engine::Component {
 public:
  static AdClock* Get() {
    static Held<AdClock> held;
    // The token covers a component that no longer exists, destroyed() one whose object is on its
    // way out but still there. In both cases a new clock is made, as a sequence started on the old
    // one could not be relied on to finish.
    if (AdClock* c = held.get(); c && !c->gameObject()->destroyed()) return c;
    GameObject* g = GameObject::Create("HouseAdClock");
    engine::SceneManager::DontDestroyOnLoad(g);
    auto* clock = g->AddComponent<AdClock>();
    held = Held<AdClock>(clock);
    return clock;
  }
};

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's function would dangle after the wait.
engine::Sequence after(float seconds, std::function<void()> action) {
  co_await engine::WaitForSecondsRealtime(seconds);
  action();
}

}  // namespace

void RunAfterRealtime(double seconds, std::function<void()> action) {
  if (!action) return;
  // There is no object to carry a sequence without an engine, so the delay is dropped and the
  // action is queued.
  if (!engine::Engine::exists()) {
    engine::MainThreadDispatcher::Enqueue(std::move(action));
    return;
  }
  // A negative delay counts as zero. The action still goes through the sequence and is not called
  // directly here.
  AdClock::Get()->StartSequence(after(float(std::max(0.0, seconds)), std::move(action)));
}

// ---- banner

BannerStrip* BannerStrip::Create(engine::ads::AdSize size, engine::ads::AdPosition position,
                                 std::weak_ptr<const void> owner, std::function<void()> clicked) {
  using engine::ads::AdPosition;
  GameObject* root = keptRoot("HouseBanner");
  // Hidden before anything is added, so the strip is put together out of sight and waits for
  // SetShown(true).
  root->SetActive(false);
  auto* banner = root->AddComponent<BannerStrip>();
  banner->owner_ = std::move(owner);
  banner->clicked_ = std::move(clicked);

  // A height or width of zero or less means the default: 100 units high, the full canvas wide. A
  // size of 320 by 50 gives w = 640 and h = 100. The factor k is 1 at that height and scales the
  // margins and fonts below, so a height of 90 gives h = 180 and k = 1.8.
  const float h = size.height > 0 ? float(size.height) * 2 : 100;
  const float w = size.width > 0 ? float(size.width) * 2 : kCanvas.x;
  const float k = h / 100;
  Vec2 anchor{0.5f, 0.5f};
  switch (position) {
    case AdPosition::Top:
      anchor = {0.5f, 1};
      break;
    case AdPosition::Bottom:
      anchor = {0.5f, 0};
      break;
    case AdPosition::TopLeft:
      anchor = {0, 1};
      break;
    case AdPosition::TopRight:
      anchor = {1, 1};
      break;
    case AdPosition::BottomLeft:
      anchor = {0, 0};
      break;
    case AdPosition::BottomRight:
      anchor = {1, 0};
      break;
    case AdPosition::Center:
      break;
  }
  GameObject* strip = rect("Strip", root, {w, h}, {}, anchor);
  // With the pivot equal to the anchor, the strip lies flush against its edge or corner at offset
  // zero: for TopLeft its own top left corner sits on that of the canvas.
  strip->pivot = anchor;
  image(strip, "", kStrip);
  strip->AddComponent<engine::Button>()->onClick.AddListener([banner] {
    // The callback is copied before the call, so it stays alive even if the call replaces or
    // clears clicked_. The offer is looked up at the time of the click, because the rotation
    // changes creative_ while the strip is up.
    if (auto f = banner->clicked_) f();
    engine::ads::Offers::open(creatives()[size_t(banner->creative_)].offer);
  });
  banner->strip_ = strip;

  // Gold lines along the long sides.
  for (const float edge : {0.0f, 1.0f}) {
    GameObject* line = rect(edge > 0 ? "EdgeTop" : "EdgeBottom", strip, {0, 3 * k});
    // Anchors at 0 and 1 stretch the line across the strip, so the width of 0 in sizeDelta means
    // no difference from the strip's own width. The pivot at the same edge keeps the line's
    // thickness inside the strip.
    line->anchorMin = {0, edge};
    line->anchorMax = {1, edge};
    line->pivot = {0.5f, edge};
    line->sizeDelta = {0, 3 * k};
    image(line, "", kGoldLine)->raycastTarget = false;
  }
  const float badge = h - 18 * k;
  GameObject* ring = rect("Badge", strip, {badge, badge}, {h / 2 + 2 * k, 0, 0}, {0, 0.5f});
  image(ring, "badge")->raycastTarget = false;
  banner->icon_ = picture("Icon", ring, "", {badge * 0.5f, badge * 0.5f});
  banner->icon_->raycastTarget = false;

  const float pillWidth = 128 * k;
  const float textLeft = h + 8 * k;
  // What is left between badge and pill: for a strip of 640 by 100 that is 640 - 108 - 128 - 30 =
  // 374. The floor of 40 keeps the width positive on a very narrow banner.
  const float textWidth = std::max(w - textLeft - pillWidth - 30 * k, 40.0f);
  banner->headline_ = label("Headline", strip, {textWidth, 40 * k}, {textLeft, 15 * k, 0}, "", 27 * k,
                            Color::white(), true, engine::TextAlign::Left);
  banner->tagline_ = label("Tagline", strip, {textWidth, 30 * k}, {textLeft, -20 * k, 0}, "", 21 * k, kGold,
                           false, engine::TextAlign::Left);
  // textLeft is measured from the strip's left edge, so anchor and pivot move there from the
  // centre that label() uses. Wrapping is off because each text has one line of room.
  for (engine::Text* t : {banner->headline_, banner->tagline_}) {
    t->wrap = false;
    t->gameObject()->setAnchors({0, 0.5f});
    t->gameObject()->pivot = {0, 0.5f};
  }
  banner->action_ = actionPill(strip, {pillWidth, 60 * k}, {-pillWidth / 2 - 14 * k, 0, 0}, {1, 0.5f},
                               houseads::frameWords().bannerAction, 24 * k);
  adTag(strip, {40 * k, 24 * k}, {}, {0, 1}, {0, 1});
  // Comes last because apply() writes to the icon, both texts and the action label, which must
  // exist by then.
  banner->NextCreative();
  return banner;
}

void BannerStrip::SetShown(bool shown) {
  if (!gameObject()->destroyed()) gameObject()->SetActive(shown);
}

bool BannerStrip::shown() const { return gameObject()->activeSelf() && !gameObject()->destroyed(); }

void BannerStrip::NextCreative() { apply(nextCreative()); }

// Words are fetched in the language stored at this moment, so headline and tagline follow a change
// of language at the next turn of the rotation.
void BannerStrip::apply(int creative) {
  creative_ = creative;
  const Creative& c = creatives()[size_t(creative)];
  icon_->sprite = engine::MakeSprite(c.icon);
  const houseads::CreativeWords& words = houseads::creativeWords(creative);
  headline_->text = words.headline;
  tagline_->text = words.tagline;
  // No action the game cannot carry out.
  action_->gameObject()->parent()->SetActive(engine::ads::Offers::available(c.offer));
}

void BannerStrip::Remove() {
  if (!gameObject()->destroyed()) GameObject::Destroy(gameObject());
}

// Each time the strip is enabled a new rotation starts, with a full wait before its first change.
void BannerStrip::OnEnable() { StartSequence(rotate()); }

engine::Sequence BannerStrip::rotate() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(kRotateSeconds);
    // Checked after the wait, so a dropped owner is noticed up to kRotateSeconds later. A weak
    // pointer that never had an owner counts as expired too, so the caller must pass a live one to
    // keep the banner.
    if (owner_.expired()) {
      Remove();
      co_return;
    }
    NextCreative();
  }
}

// ---- full-screen card

AdCard* AdCard::Show(CardKind kind, CardCallbacks callbacks) {
  const bool video = kind == CardKind::Rewarded;
  const int index = nextCreative();
  const Creative& c = creatives()[size_t(index)];
  const houseads::CreativeWords& words = houseads::creativeWords(index);
  GameObject* root = keptRoot(video ? "HouseRewarded" : "HouseInterstitial");
  auto* ad = root->AddComponent<AdCard>();
  ad->kind_ = kind;
  ad->callbacks_ = std::move(callbacks);
  ad->group_ = root->AddComponent<engine::CanvasGroup>();
  ad->group_->alpha = 0;

  // The dim layer takes every click that misses the card.
  image(rect("Dim", root, kCanvas), "", kDim);

  const Vec2 size{1240, 780};
  GameObject* card = rect("Card", root, size);
  image(card, "popup/panel");
  const engine::ads::Offer offer = c.offer;
  card->AddComponent<engine::Button>()->onClick.AddListener([ad, offer] {
    // A copy is called, since the callback may close the card, which clears callbacks_. The click
    // is reported even when the offer is not available; the card then stays open.
    if (auto f = ad->callbacks_.clicked) f();
    // The ad makes way for what it offers.
    if (!engine::ads::Offers::available(offer)) return;
    // Closing first gives the cover back before the offer opens. It also reports the card as it
    // stands: a click through a video before its reward, or through an interstitial during the
    // countdown, ends with watchedToEnd false.
    ad->Close();
    engine::ads::Offers::open(offer);
  });
  ad->card_ = card;
  label("Title", card, {700, 84}, {0, size.y * 0.375f + 8, 0}, words.headline, 48, Color::white(), true);
  adTag(card, {88, 46}, {96, -86, 0}, {0, 1}, {0.5f, 0.5f});

  GameObject* box = rect("Picture", card, {600, 370}, {-290, video ? -20.0f : -50.0f, 0});
  buildPicture(box, c.picture);
  ad->picture_ = box;
  engine::Text* body = label("Body", card, {500, 230}, {300, video ? 50.0f : 30.0f, 0}, words.body, 34,
                             Color::white(), false, engine::TextAlign::Left);
  body->wrap = true;
  if (engine::ads::Offers::available(offer))
    actionPill(card, {350, 112}, {300, video ? -138.0f : -168.0f, 0}, {0.5f, 0.5f}, words.action, 38);

  GameObject* close = rect("Close", card, {104, 104}, {-84, -86, 0}, {1, 1});
  image(close, "icon/close");
  close->AddComponent<engine::Button>()->onClick.AddListener([ad] { ad->Close(); });
  ad->close_ = close;

  if (video) {
    GameObject* progress = rect("Progress", card, {1000, 90}, {0, -300, 0});
    GameObject* track = rect("Track", progress, {1000, 24}, {0, -22, 0});
    image(track, "", {0, 0, 0, 0.45f});
    ad->trackWidth_ = 1000;
    // Anchor and pivot sit at the left end, so step() only has to set the width for the bar to
    // grow to the right.
    GameObject* fill = rect("Fill", track, {0, 24}, {}, {0, 0.5f});
    fill->pivot = {0, 0.5f};
    image(fill, "", kGold);
    ad->fill_ = fill;
    ad->progressLabel_ = label("Label", progress, {1000, 44}, {0, 20, 0}, "", 30, Color::white(), true);
  } else {
    // The button's active state doubles as the record that the countdown is over:
    // closeAvailable(), Close() and step() all read it.
    close->SetActive(false);
    GameObject* plate = rect("Countdown", card, {236, 60}, {-150, -86, 0}, {1, 1});
    image(plate, "", {0, 0, 0, 0.3f});
    ad->countdownLabel_ = label("Label", plate, {220, 56}, {}, "", 30, Color::white(), true);
    ad->countdown_ = plate;
    label("Footer", card, {size.x - 140, 36}, {0, -size.y / 2 + 44, 0}, houseads::frameWords().footer, 24,
          kFaint);
  }
  engine::ads::Cover::Add();
  ad->covering_ = true;
  // Sets the starting alpha, scale and counter text before the first frame is drawn. It needs the
  // fields assigned above, so it must stay after the building.
  ad->step(0);
  ad->StartSequence(ad->play());
  return ad;
}

bool AdCard::OnScreen() {
  if (!engine::Engine::exists()) return false;
  for (GameObject* root : engine::allRootObjects()) {
    if (root->destroyed() || !root->activeSelf()) continue;
    // A closed card can still be among the roots until its destruction takes effect, hence the
    // test of closed_.
    if (auto* card = root->GetComponent<AdCard>(); card && !card->closed_) return true;
  }
  return false;
}

bool AdCard::closeAvailable() const { return !closed_ && close_ && close_->activeSelf(); }

// The flag is set before anything else, so a second click or a call from inside a callback does
// nothing and `closed` runs at most once.
void AdCard::Close() {
  if (closed_) return;
  closed_ = true;
  // Read before the card is taken apart. An interstitial counts as watched once its close button
  // has appeared, a video once the reward has been given.
  const bool watched = kind_ == CardKind::Rewarded ? rewarded_ : close_->activeSelf();
  // The callbacks may hold the ad object: let it go with the card.
  auto closed = std::move(callbacks_.closed);
  callbacks_ = {};
  uncover();
  GameObject::Destroy(gameObject());
  // Runs last, from a local copy: by now the cover is given back and OnScreen() no longer counts
  // this card, so the callback can show another ad.
  if (closed) closed(watched);
}

// For a card removed without Close(): the cover is still given back, but `closed` is not called.
// After Close() this finds covering_ false and does nothing.
void AdCard::OnDestroy() { uncover(); }

void AdCard::uncover() {
  if (!covering_) return;
  covering_ = false;
  engine::ads::Cover::Remove();
}

engine::Sequence AdCard::play() {
  // Time is measured from a fixed start in real time, so slow frames do not stretch the countdown
  // and the game time held by the cover does not stop it.
  const double start = engine::Time::realtimeSinceStartup();
  for (;;) {
    co_await engine::WaitForFrame();
    if (!step(engine::Time::realtimeSinceStartup() - start)) co_return;
  }
}

bool AdCard::step(double t) {
  if (closed_) return false;
  bringToFront(gameObject());
  const float f = engine::Clamp01(float(t / kFadeSeconds));
  // A cubic ease-out: halfway through the fade, f = 0.5 gives 1 - 0.125 = 0.875, so the card is
  // nearly opaque and at scale 0.9925.
  const float eased = 1 - (1 - f) * (1 - f) * (1 - f);
  group_->alpha = eased;
  card_->localScale = Vec3::one() * (0.94f + 0.06f * eased);

  if (kind_ == CardKind::Interstitial) {
    const double left = kCloseAfterSeconds - t;
    if (left > 0) {
      // Rounded up, so the counter starts at 3, still shows 1 with 0.2 seconds left and never
      // shows 0.
      countdownLabel_->text = houseads::withNumber(houseads::frameWords().closeIn, int(std::ceil(left)));
    } else if (!close_->activeSelf()) {
      countdown_->SetActive(false);
      close_->SetActive(true);
    }
    // Goes on until the fade is done and the button is out; after that the sequence ends and the
    // card stays as it is until closed.
    return f < 1 || !close_->activeSelf();
  }

  // Clamped, so a late frame cannot push the bar past its track: at 2.5 of 5 seconds p is 0.5 and
  // the fill is 500 units wide.
  const float p = engine::Clamp01(float(t / kVideoSeconds));
  fill_->setSize({trackWidth_ * p, fill_->rectSize().y});
  // The "video": the picture drifts closer while it plays.
  picture_->localScale = Vec3::one() * (1 + 0.06f * p);
  if (p < 1) {
    progressLabel_->text =
        houseads::withNumber(houseads::frameWords().rewardIn, int(std::ceil(kVideoSeconds - t)));
  } else if (!rewarded_) {
    // Set before the callback, so the reward is given once and a callback that closes the card has
    // it reported as watched to the end.
    rewarded_ = true;
    progressLabel_->text = houseads::frameWords().rewardEarned;
    progressLabel_->color = kGold;
    // Called through a copy, because Close() from inside it would empty callbacks_ while the
    // function is running.
    if (auto earned = callbacks_.rewardEarned) earned();
  }
  return f < 1 || !rewarded_;
}

}  // namespace platform::ads
