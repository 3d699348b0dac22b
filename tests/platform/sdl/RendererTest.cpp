/*
 * Checks how a tree of game objects becomes a picture, in two stages. Most tests build a small
 * canvas and let CollectDrawItems flatten it into a list of items, whose order, place, colour and
 * clip they compare. The others let a Renderer draw the same tree into an offscreen surface and
 * read pixels back, including whether a draw was needed at all and whether cached sprites and kept
 * layers give the same picture as a fresh start. The canvas has its origin in the middle with y
 * up, while the window counts y downwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SdlTestSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/Renderer.h"

namespace {

using engine::GameObject;
using platform::sdl::CollectDrawItems;
using platform::sdl::DrawItem;
using platform::sdl::Letterbox;

// The canvas of 1920 by 1080 fits 1280 by 720 exactly, at 2/3 pixel per unit and without bars; the
// expected pixel values below rest on that scale.
const Letterbox kBox = Letterbox::Fit(1280, 720);
constexpr uint32_t kBar = 0xFF0A0C0Fu;  // the colour behind everything

GameObject* canvas() {
  GameObject* c = GameObject::Create("Canvas");
  c->setSize({1920, 1080});
  return c;
}

GameObject* picture(const char* name, GameObject* parent, const char* sprite,
                    engine::Vec2 size = {200, 100}) {
  GameObject* g = GameObject::Create(name, parent);
  g->setSize(size);
  g->AddComponent<engine::Image>()->sprite = engine::MakeSprite(sprite);
  return g;
}

// Returns the first item only, though a control may yield several, and null when the object is not
// drawn. The pointer reaches into the list, so it dies when the list is reassigned.
const DrawItem* itemOf(const std::vector<DrawItem>& items, const GameObject* g) {
  for (const auto& it : items)
    if (it.source == g) return &it;
  return nullptr;
}

// The first item of `g` in a fresh draw list.
std::optional<DrawItem> drawnItem(const GameObject* g) {
  const auto items = CollectDrawItems(kBox, {});
  // Copied out because the list ends with this function.
  if (const DrawItem* it = itemOf(items, g)) return *it;
  return std::nullopt;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own engine.
class RendererTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
};

// A window-sized offscreen picture with the renderer the window draws with.
struct Drawing {
  // Declaration order matters: the sprites, the text and the renderer all use this surface's SDL
  // renderer, so it is made first and destroyed last.
  sdltest::Offscreen out{1280, 720};
  std::string error;
  std::unique_ptr<platform::sdl::TextRenderer> text =
      platform::sdl::TextRenderer::Create(out.renderer, platform::sdl::TextRenderer::kDefaultFontDir, &error);
  platform::sdl::SpriteCache sprites{out.renderer};
  // Stays empty when the fonts could not be loaded; tests assert on it and print the error before
  // they draw.
  std::optional<platform::sdl::Renderer> renderer;
  Drawing() {
    if (text) renderer.emplace(out.renderer, sprites, *text);
  }
};

TEST_F(RendererTest, WalksInDrawingOrderAndSkipsInactive) {
  GameObject* root = canvas();
  GameObject* back = picture("Back", root, "background/0", {1920, 1080});
  GameObject* hidden = picture("Hidden", root, "face/0/0");
  GameObject* under = picture("HiddenChild", hidden, "face/0/1");
  GameObject* card = picture("Card", root, "face/0/2");
  GameObject* onCard = picture("Badge", card, "suit/1", {40, 40});
  // Switching off the parent must also remove its child, which is itself still active.
  hidden->SetActive(false);
  GameObject* kept = picture("Kept", nullptr, "back/0");
  // An object kept across scenes is a root of its own and is drawn after the scene's canvas, hence
  // last in the expected order.
  engine::SceneManager::DontDestroyOnLoad(kept);

  const auto items = CollectDrawItems(kBox, {});
  std::vector<const GameObject*> order;
  for (const auto& it : items) order.push_back(it.source);
  // Parents come before their children and siblings in the order they were created, so later items
  // cover earlier ones.
  EXPECT_EQ(order, (std::vector<const GameObject*>{back, card, onCard, kept}));
  EXPECT_EQ(itemOf(items, under), nullptr);
}

TEST_F(RendererTest, PlacesRectanglesInWindowPixels) {
  GameObject* root = canvas();
  GameObject* card = picture("Card", root, "face/0/0", {300, 150});
  card->localPosition = {480, 270, 0};  // a quarter of the canvas right and up
  card->localRotation = engine::Quat::Euler({0, 0, 30});
  card->localScale = {2, 2, 1};
  auto it = drawnItem(card);
  ASSERT_TRUE(it);
  // From the window's middle at (640, 360): 640 + 480 * 2/3 = 960 across, and 360 - 270 * 2/3 =
  // 180 down, as y is turned over.
  EXPECT_NEAR(it->cx, 960, 0.1f);
  EXPECT_NEAR(it->cy, 180, 0.1f);
  EXPECT_NEAR(it->w, 400, 0.1f);  // 300 units × 2 × 2/3 px per unit
  EXPECT_NEAR(it->h, 200, 0.1f);
  EXPECT_NEAR(it->angle, -30, 0.01f);  // counter-clockwise on the canvas
  EXPECT_FALSE(it->flipY);

  // A card turned past 90 degrees about y shows mirrored.
  card->localRotation = engine::Quat::Euler({0, 150, 0});
  it = drawnItem(card);
  ASSERT_TRUE(it);
  // Exactly one flip must be set: a mirrored card can be written as a flip in x, or as a flip in y
  // with half a turn added, and both look the same.
  EXPECT_TRUE(it->flipX != it->flipY);
  // Seen from the side the card narrows by the cosine: 150 degrees leaves cos 30 of the width, 400
  // * 0.866 = 346 pixels.
  EXPECT_NEAR(it->w, 400 * std::cos(30 * engine::kDeg2Rad), 0.5f);
}

TEST_F(RendererTest, GroupAlphaMultipliesDownTheTreeAndZeroHidesIt) {
  GameObject* root = canvas();
  GameObject* panel = GameObject::Create("Panel", root);
  panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  GameObject* inner = GameObject::Create("Inner", panel);
  inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  GameObject* icon = picture("Icon", inner, "suit/2");
  icon->GetComponent<engine::Image>()->color = {1, 0, 0, 0.8f};
  const auto it = drawnItem(icon);
  ASSERT_TRUE(it);
  // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_NEAR(it->color.a, 0.2f, 1e-4f);
  EXPECT_EQ(it->color.g, 0);

  panel->GetComponent<engine::CanvasGroup>()->alpha = 0;
  // At zero alpha the item is left out of the list altogether, not listed as transparent.
  EXPECT_FALSE(drawnItem(icon));
}

TEST_F(RendererTest, ControlsWithoutImagesGetTheirOwnLook) {
  GameObject* root = canvas();
  GameObject* button = GameObject::Create("Button", root);
  button->setSize({300, 90});
  auto* b = button->AddComponent<engine::Button>();
  GameObject* toggle = GameObject::Create("Toggle", root);
  toggle->setSize({120, 60});
  toggle->AddComponent<engine::Toggle>()->isOn = true;
  GameObject* slider = GameObject::Create("Slider", root);
  slider->setSize({300, 40});
  slider->AddComponent<engine::Slider>()->SetValueWithoutNotify(0.5f);
  GameObject* field = GameObject::Create("Field", root);
  field->setSize({400, 70});
  auto* f = field->AddComponent<engine::InputField>();
  f->text = "Rook";

  auto items = CollectDrawItems(kBox, {});
  std::vector<std::string> names;
  for (const auto& it : items) names.push_back(it.name);
  // One control can give several items: the slider its track, fill and knob, the field its frame
  // and then its text, whose item is named after the text.
  EXPECT_EQ(names, (std::vector<std::string>{"ui:button", "ui:switch-on", "ui:track", "ui:fill", "ui:knob",
                                             "ui:field", "Rook"}));

  // Pressed and refused controls look it.
  const float normal = itemOf(items, button)->color.r;
  // The second member is the pressed object; the first is the one under the pointer.
  items = CollectDrawItems(kBox, {nullptr, button});
  EXPECT_LT(itemOf(items, button)->color.r, normal);
  b->interactable = false;
  items = CollectDrawItems(kBox, {});
  EXPECT_LT(itemOf(items, button)->color.r, normal);
}

// A refused control is greyed, a card that may not be played shows its own
// greyed face; neither lets what lies beneath show through.
TEST_F(RendererTest, ControlsThatCannotBeUsedStayOpaque) {
  Drawing d;
  ASSERT_NE(d.out.renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(d.renderer) << d.error;
  platform::sdl::Renderer& renderer = *d.renderer;
  const sdltest::Offscreen& out = d.out;
  GameObject* root = canvas();
  GameObject* under = GameObject::Create("Under", root);
  under->setSize({1920, 1080});
  under->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  struct Case {
    const char* name;
    float x;  // canvas units
    // With the tint off, the button being refused must not darken the image any further; the card
    // keeps the grey it was given.
    bool stateTint;
    float colour;
    // The three colour channels are equal in both expected values. Were the control see-through,
    // the red sheet beneath would lift red above green and blue.
    uint32_t pixel;
  };
  const Case cases[] = {
      {"greyed card", -300, false, 0.7058824f, 0xFFB4B4B4u},  // 180/255 in red, green and blue
      {"refused button", 300, true, 1.0f, 0xFF9E9E9Eu},
  };
  for (const Case& c : cases) {
    GameObject* g = GameObject::Create(c.name, root);
    g->setSize({300, 300});
    g->localPosition = {c.x, 0, 0};
    g->AddComponent<engine::Image>()->color = {c.colour, c.colour, c.colour, 1};
    auto* b = g->AddComponent<engine::Button>();
    b->stateTint = c.stateTint;
    b->interactable = false;
  }
  ASSERT_TRUE(renderer.draw(kBox, {}, true));
  // Samples the middle of each square: 640 - 200 = 440 for the card and 640 + 200 = 840 for the
  // button.
  for (const Case& c : cases) EXPECT_EQ(out.pixel(640 + int(c.x * 2 / 3), 360), c.pixel) << c.name;
}

TEST_F(RendererTest, ScrollViewClipsItsContent) {
  GameObject* root = canvas();
  GameObject* view = GameObject::Create("View", root);
  view->setSize({600, 300});
  auto* sv = view->AddComponent<engine::ScrollView>();
  GameObject* content = GameObject::Create("Content", view);
  content->setSize({600, 900});
  sv->content = content;
  GameObject* row = picture("Row", content, "avatar/0", {100, 100});
  GameObject* outside = picture("Outside", root, "avatar/1", {100, 100});
  const auto items = CollectDrawItems(kBox, {});
  const DrawItem* r = itemOf(items, row);
  ASSERT_NE(r, nullptr);
  // The clip is the view's rectangle, not that of the content, which is three times as tall.
  EXPECT_EQ(r->clip.w, 400);  // 600 units at 2/3 pixel each
  EXPECT_EQ(r->clip.h, 200);
  // A clip of zero width stands for no clipping, which is what an object outside the view gets.
  EXPECT_EQ(itemOf(items, outside)->clip.w, 0);
}

TEST_F(RendererTest, ParticlesFlyWhilePlayingThenStop) {
  GameObject* root = canvas();
  GameObject* burst = GameObject::Create("Burst", root);
  auto* fx = burst->AddComponent<engine::ParticleEffect>();
  fx->kind = "coins";
  fx->duration = 1.0f;
  engine_.frame(0.1);  // the effect played on enable; now it is 0.1 s old
  bool animating = false;
  // The last argument reports whether something in the list is still moving by itself.
  auto items = CollectDrawItems(kBox, {}, &animating);
  EXPECT_TRUE(animating);
  ASSERT_FALSE(items.empty());
  for (const auto& it : items) EXPECT_EQ(it.name, "coin");
  const float y0 = items[0].cy;
  engine_.frame(0.1);
  items = CollectDrawItems(kBox, {}, &animating);
  ASSERT_FALSE(items.empty());
  EXPECT_NE(items[0].cy, y0);

  // The kind is looked up when the list is gathered, so changing it in mid-flight changes the
  // particles at once.
  fx->kind = "sparks";
  items = CollectDrawItems(kBox, {});
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].name, "spark");

  // Brings the effect to 1.2 seconds, past its duration of one, so both the particles and the
  // animating flag must be gone.
  engine_.frame(1.0);
  items = CollectDrawItems(kBox, {}, &animating);
  EXPECT_TRUE(items.empty());
  EXPECT_FALSE(animating);
}

TEST_F(RendererTest, DrawsOnlyWhenThePictureChanges) {
  Drawing d;
  ASSERT_NE(d.out.renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(d.renderer) << d.error;
  platform::sdl::Renderer& renderer = *d.renderer;
  const sdltest::Offscreen& out = d.out;

  GameObject* root = canvas();
  GameObject* block = GameObject::Create("Block", root);
  block->setSize({300, 300});
  block->AddComponent<engine::Image>()->color = {1, 0, 0, 1};  // no sprite: a plain rectangle
  // A sprite the art has never heard of: drawn as a stand-in panel, not a crash.
  GameObject* unknown = picture("Unknown", root, "no/such/sprite", {300, 300});
  // Its centre lands at 640 - 600 * 2/3 = 240 pixels, clear of the red block, which covers 540 to
  // 740.
  unknown->localPosition = {-600, 0, 0};

  // Unforced, draw returns whether it had anything new to paint; the first picture always counts
  // as new.
  EXPECT_TRUE(renderer.draw(kBox, {}, false));
  EXPECT_EQ(out.pixel(640, 360), 0xFFFF0000u);
  EXPECT_EQ(out.pixel(5, 5), kBar);
  EXPECT_NE(out.pixel(240, 360), kBar) << "the stand-in panel is drawn";
  EXPECT_FALSE(renderer.draw(kBox, {}, false)) << "nothing changed";
  // A move of 30 units is 20 pixels, so the same tree now gives a different list.
  block->localPosition.x += 30;
  EXPECT_TRUE(renderer.draw(kBox, {}, false));
  EXPECT_TRUE(renderer.draw(kBox, {}, true)) << "forced";
}

TEST_F(RendererTest, TurnedSpritesAreDrawnTurnedOnce) {
  Drawing d;
  ASSERT_NE(d.out.renderer, nullptr) << SDL_GetError();
  ASSERT_TRUE(d.renderer) << d.error;
  platform::sdl::Renderer& renderer = *d.renderer;
  const sdltest::Offscreen& out = d.out;
  GameObject* root = canvas();
  GameObject* card = picture("Card", root, "face/0/12", {180, 270});
  card->localRotation = engine::Quat::Euler({0, 0, 20});
  ASSERT_TRUE(renderer.draw(kBox, {}, true));
  // Counted after the first draw, which has painted the card at this angle; the forced second draw
  // must reuse that.
  const size_t painted = d.sprites.paintCount();
  ASSERT_TRUE(renderer.draw(kBox, {}, true));
  EXPECT_EQ(d.sprites.paintCount(), painted) << "the turned picture is cached";
  // The upright card would end at x = 700; turned 20 degrees its lower right
  // corner reaches past it, and its upper right corner falls short.
  EXPECT_NE(out.pixel(720, 420), kBar);
  // The upright card would cover this point. Turned, its upper right corner lies near (666, 255)
  // and its lower right one near (727, 424), so the edge between them passes to the left of here.
  EXPECT_EQ(out.pixel(695, 275), kBar);
}

// Pixels that differ between two pictures of the same size.
int differingPixels(const sdltest::Offscreen& a, const sdltest::Offscreen& b) {
  int n = 0;
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x) n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return n;
}

// A table and a menu bar standing still, then one change under or among the
// kept still layers: the next picture is the one drawn afresh from nothing.
TEST_F(RendererTest, KeptStillLayersShowEveryChangeAtOnce) {
  struct Table {
    GameObject *root, *back, *felt, *card, *label, *button, *popup;
  };
  struct Case {
    const char* name;
    // Plain function pointers, so the lambdas in the table capture nothing and reach the scene
    // only through the Table passed in.
    void (*change)(Table&);
    Letterbox box = kBox;
    // Null means no pointer and nothing pressed, as in the cases that change the tree or the
    // window.
    platform::sdl::Interaction (*interaction)(const Table&) = nullptr;
  };
  const Case cases[] = {
      {"a card moves among still cards", [](Table& t) { t.card->localPosition.x += 90; }},
      // A tenth of a pixel, from 706.45 to 706.55: its left edge rounds to
      // the next whole pixel.
      {"a card moves by less than a pixel", [](Table& t) { t.card->localPosition.x += 0.15f; }},
      {"a popup opens", [](Table& t) { t.popup->SetActive(true); }},
      {"a label changes", [](Table& t) { t.label->GetComponent<engine::Text>()->text = "Coins: 900"; }},
      {"another table design",
       [](Table& t) { t.felt->GetComponent<engine::Image>()->sprite = engine::MakeSprite("table/1"); }},
      {"another background",
       [](Table& t) { t.back->GetComponent<engine::Image>()->sprite = engine::MakeSprite("background/1"); }},
      {"a smaller window", [](Table&) {}, Letterbox::Fit(1024, 576)},
      {"the pointer on a button", [](Table&) {}, kBox,
       [](const Table& t) {
         return platform::sdl::Interaction{t.button, nullptr};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t{};
    t.root = canvas();
    t.back = picture("Back", t.root, "background/0", {1920, 1080});
    t.felt = picture("Felt", t.root, "table/0", {1560, 850});
    for (int i = 0; i < 4; ++i)
      picture("Card", t.root, "face/0/3", {180, 270})->localPosition = {-400.0f + i * 120, -200, 0};
    t.card = picture("Moved", t.root, "face/1/7", {180, 270});
    t.card->localPosition = {99.675f, -150, 0};
    // Overlaps the card that moves and lies above it, so the move has to be repaired beneath a
    // card that stands still.
    picture("Over", t.root, "face/2/9", {180, 270})->localPosition = {160, -160, 0};
    t.label = GameObject::Create("Label", t.root);
    t.label->setSize({600, 80});
    t.label->localPosition = {0, 300, 0};
    t.label->AddComponent<engine::Text>()->text = "Coins: 1000";
    t.button = GameObject::Create("Button", t.root);
    t.button->setSize({300, 90});
    t.button->localPosition = {600, 300, 0};
    t.button->AddComponent<engine::Button>();
    GameObject* bar = GameObject::Create("Bar", t.root);
    bar->setSize({1920, 120});
    bar->localPosition = {0, 480, 0};
    // Half transparent, so a layer blended twice or over stale pixels would show up in the
    // comparison.
    bar->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    t.popup = GameObject::Create("Popup", t.root);
    t.popup->setSize({1920, 1080});
    t.popup->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    picture("Panel", t.popup, "ui:panel", {900, 600});
    // Built closed, so it is missing from the still picture and its case can open it.
    t.popup->SetActive(false);
    // Above the popup: a top item stays drawn over the kept layers.
    picture("Top", t.root, "suit/1", {60, 60})->localPosition = {-900, 500, 0};

    Drawing kept;
    ASSERT_TRUE(kept.renderer) << kept.error;
    const size_t count = CollectDrawItems(kBox, {}).size();
    // Forced, because an unchanged picture would otherwise not be drawn; kStillFrames + 2 draws
    // let every item count as still.
    for (int i = 0; i <= platform::sdl::Renderer::kStillFrames + 1; ++i) kept.renderer->draw(kBox, {}, true);
    ASSERT_EQ(kept.renderer->stillItems(), count) << "everything stood still";

    c.change(t);
    const platform::sdl::Interaction in = c.interaction ? c.interaction(t) : platform::sdl::Interaction{};
    // Not forced: the renderer has to notice the change by itself.
    EXPECT_TRUE(kept.renderer->draw(c.box, in, false));
    // New sizes past the frame's painting budget are drawn from the nearest
    // painted size first and painted in the next frames.
    for (int i = 0; i < 20 && kept.renderer->animating(); ++i) kept.renderer->draw(c.box, in, false);
    // A second renderer with empty caches and no kept layers gives the reference picture of the
    // same tree.
    Drawing fresh;
    ASSERT_TRUE(fresh.renderer->draw(c.box, in, true));
    // Compares the whole surface, including what lies outside the box when the window became
    // smaller.
    EXPECT_EQ(differingPixels(kept.out, fresh.out), 0);
    // The changed picture becomes still in turn and is kept as it is.
    for (int i = 0; i <= platform::sdl::Renderer::kStillFrames + 1; ++i) kept.renderer->draw(c.box, in, true);
    // Counted anew, since opening the popup, for one, changes the number of items.
    EXPECT_EQ(kept.renderer->stillItems(), CollectDrawItems(c.box, in).size());
    EXPECT_EQ(differingPixels(kept.out, fresh.out), 0);
    // CollectDrawItems takes no root and walks what is in the scene, so this tree has to go before
    // the next case builds its own.
    GameObject::DestroyImmediate(t.root);
  }
}

}  // namespace
