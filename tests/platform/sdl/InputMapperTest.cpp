/*
 * Feeds made-up SDL events to InputMapper and checks what reaches the engine's widgets and its
 * Input state. Tests give points in canvas units, the helpers turn them into pixels through kBox,
 * and the mapper must turn them back through the same letterbox. The fixture keeps one button that
 * counts its clicks, while the table-driven tests build a fresh engine and scene for each case.
 * The last two tests cover the wider reach given to small controls, first as a plain query on the
 * scene and then through the mapper's setting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SdlTestSupport.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Widgets.h"
#include "platform/sdl/InputMapper.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using platform::sdl::InputMapper;
using platform::sdl::Letterbox;

// The same 16:9 shape as the 1920 × 1080 canvas, so there are no bars and the scale is 2/3: one
// pixel is 1.5 canvas units.
const Letterbox kBox = Letterbox::Fit(1280, 720);

struct Scene {
  GameObject* canvas = nullptr;
  GameObject* button = nullptr;
  int clicks = 0;
};

// The position is the centre relative to the parent. The usual button at (300, 200) with size 200
// × 100 therefore covers x from 200 to 400 and y from 150 to 250.
GameObject* rect(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->setSize(size);
  g->localPosition = {at.x, at.y, 0};
  return g;
}

class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input is reached through static calls and outlives a test, so a key or pointer left down
    // earlier is cleared here.
    engine::Input::Reset();
    mapper_.setLetterbox(kBox);
    scene_.canvas = rect("Canvas", nullptr, {0, 0}, {1920, 1080});
    scene_.button = rect("Button", scene_.canvas, {300, 200}, {200, 100});
    scene_.button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++scene_.clicks; });
  }
  // Takes canvas units and sends pixels, so each press also exercises the mapper's conversion
  // back.
  void press(Vec2 canvas) { mapper_.handle(sdltest::MouseButton(true, kBox.toPixel(canvas))); }
  void release(Vec2 canvas) { mapper_.handle(sdltest::MouseButton(false, kBox.toPixel(canvas))); }
  void move(Vec2 canvas) { mapper_.handle(sdltest::MouseMove(kBox.toPixel(canvas))); }
  void click(Vec2 canvas) {
    press(canvas);
    release(canvas);
  }

  engine::Engine engine_;
  InputMapper mapper_;
  Scene scene_;
};

TEST(InputMapperClickTest, ClickReachesOnlyAButtonThatCanTakeIt) {
  // The arrange step runs after the button is made and before the events, so an object it adds to
  // the canvas comes later than the button and lies over it.
  struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;
    Vec2 at;
    int clicks;
  };
  const Case cases[] = {
      {"on the button", [](Scene&) {}, {300, 200}, 1},
      {"near its edge", [](Scene&) {}, {395, 245}, 1},
      {"beside it", [](Scene&) {}, {420, 200}, 0},
      {"not interactable",
       [](Scene& s) { s.button->GetComponent<engine::Button>()->interactable = false; },
       {300, 200},
       0},
      {"component disabled",
       [](Scene& s) { s.button->GetComponent<engine::Button>()->setEnabled(false); },
       {300, 200},
       0},
      {"hidden", [](Scene& s) { s.button->SetActive(false); }, {300, 200}, 0},
      {"group not interactable",
       [](Scene& s) {
         auto* panel = rect("Panel", s.canvas, {0, 0}, {1920, 1080});
         panel->AddComponent<engine::CanvasGroup>()->interactable = false;
         // The panel is centred on the canvas, so the button stays at (300, 200) and only the
         // group above it can stop the click.
         s.button->SetParent(panel, true);
       },
       {300, 200},
       0},
      {"covered by a picture",
       [](Scene& s) {
         rect("Cover", s.canvas, {0, 0}, {1920, 1080})->AddComponent<engine::Image>();
       },
       {300, 200},
       0},
      {"covered by a picture that lets the pointer through",
       [](Scene& s) {
         auto* cover = rect("Cover", s.canvas, {0, 0}, {1920, 1080});
         cover->AddComponent<engine::Image>()->raycastTarget = false;
       },
       {300, 200},
       1},
      {"covered by a hidden dialog that blocks nothing",
       [](Scene& s) {
         // The inner panel covers x from -400 to 400 and y from -300 to 300, so it lies over the
         // clicked point; the click passes only because the group on its parent stops blocking.
         auto* dialog = rect("Dialog", s.canvas, {0, 0}, {1920, 1080});
         auto* group = dialog->AddComponent<engine::CanvasGroup>();
         group->alpha = 0;
         group->blocksRaycasts = false;
         group->interactable = false;
         rect("Panel", dialog, {0, 0}, {800, 600})->AddComponent<engine::Image>();
       },
       {300, 200},
       1},
      {"on its label",
       [](Scene& s) {
         // The label's picture is what the pointer hits first, and the click has to pass up to the
         // button that is its parent.
         rect("Label", s.button, {0, 0}, {150, 60})->AddComponent<engine::Image>();
       },
       {300, 200},
       1},
      {"behind a later button",
       [](Scene& s) {
         // The later button covers the same point and takes the click itself. It has no listener,
         // so the count of the button behind it stays 0.
         rect("Other", s.canvas, {300, 200}, {100, 100})->AddComponent<engine::Button>();
       },
       {300, 200},
       0},
      {"turned with its parent",
       [](Scene& s) {
         // At the origin and turned by 90 degrees, the width of 200 runs along y from -100 to 100,
         // so y = 95 is inside; unturned, the button would end at y = 50.
         s.button->localPosition = {0, 0, 0};
         s.canvas->localRotation = engine::Quat::Euler({0, 0, 90});
       },
       {0, 95},
       1},  // the 200-wide button now stands upright
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine;  // a fresh world for each case
    Scene s;
    s.canvas = rect("Canvas", nullptr, {0, 0}, {1920, 1080});
    s.button = rect("Button", s.canvas, {300, 200}, {200, 100});
    s.button->AddComponent<engine::Button>()->onClick.AddListener([&s] { ++s.clicks; });
    c.arrange(s);
    InputMapper mapper;
    mapper.setLetterbox(kBox);
    mapper.handle(sdltest::MouseButton(true, kBox.toPixel(c.at)));
    mapper.handle(sdltest::MouseButton(false, kBox.toPixel(c.at)));
    EXPECT_EQ(s.clicks, c.clicks);
  }
}

TEST_F(InputMapperTest, PressAndReleaseMustMeetOnTheSameButton) {
  press({300, 200});
  // Empty canvas on the far side, so press and release lie on different targets. The second pair
  // tries the opposite order.
  release({-300, 200});
  EXPECT_EQ(scene_.clicks, 0);
  press({-300, 200});
  release({300, 200});
  EXPECT_EQ(scene_.clicks, 0);
  // A wobble inside the button is still a click.
  press({300, 200});
  move({340, 210});
  release({340, 210});
  EXPECT_EQ(scene_.clicks, 1);
}

TEST_F(InputMapperTest, EngineInputFollowsThePointerAndKeys) {
  // Starts a new frame for the edge states: pointerDown holds for the frame of the press only,
  // while pointerHeld lasts until the release.
  mapper_.beginFrame();
  press({-500, 100});
  EXPECT_TRUE(engine::Input::pointerDown());
  EXPECT_TRUE(engine::Input::pointerHeld());
  // The tolerance is just over one pixel, 1.5 canvas units, because mouse events carry whole
  // pixels.
  EXPECT_NEAR(engine::Input::pointerPosition().x, -500, 1.6f);
  EXPECT_NEAR(engine::Input::pointerPosition().y, 100, 1.6f);
  mapper_.beginFrame();
  move({-400, 50});
  EXPECT_FALSE(engine::Input::pointerDown());
  EXPECT_TRUE(engine::Input::pointerHeld());
  EXPECT_NEAR(engine::Input::pointerPosition().x, -400, 1.6f);
  release({-400, 50});
  EXPECT_TRUE(engine::Input::pointerUp());

  struct KeyCase {
    SDL_Keycode sdl;
    engine::Key key;
  };
  for (KeyCase k : {KeyCase{SDLK_ESCAPE, engine::Key::Escape}, KeyCase{SDLK_AC_BACK, engine::Key::Escape},
                    KeyCase{SDLK_RETURN, engine::Key::Enter}, KeyCase{SDLK_KP_ENTER, engine::Key::Enter},
                    KeyCase{SDLK_LEFT, engine::Key::Left}, KeyCase{SDLK_RIGHT, engine::Key::Right},
                    KeyCase{SDLK_UP, engine::Key::Up}, KeyCase{SDLK_DOWN, engine::Key::Down},
                    KeyCase{SDLK_TAB, engine::Key::Tab}, KeyCase{SDLK_SPACE, engine::Key::Space},
                    KeyCase{SDLK_l, engine::Key::L}}) {
    // A new frame for each key, and a release at the end of each round: two SDL keys can map to
    // one engine key, and the second must again count as freshly pressed.
    mapper_.beginFrame();
    mapper_.handle(sdltest::KeyEvent(true, k.sdl));
    EXPECT_TRUE(engine::Input::GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl);
    mapper_.handle(sdltest::KeyEvent(false, k.sdl));
    EXPECT_FALSE(engine::Input::GetKey(k.key));
  }

  // Under a full-screen ad no key reaches the game (a card played, the quit
  // prompt opened); a key held from before still comes up.
  mapper_.beginFrame();
  // Pressed before the cover goes up, so that there is a held key to release underneath it.
  mapper_.handle(sdltest::KeyEvent(true, SDLK_LEFT));
  engine::ads::Cover::Add();
  for (KeyCase k : {KeyCase{SDLK_RETURN, engine::Key::Enter}, KeyCase{SDLK_ESCAPE, engine::Key::Escape},
                    KeyCase{SDLK_RIGHT, engine::Key::Right}}) {
    mapper_.beginFrame();
    mapper_.handle(sdltest::KeyEvent(true, k.sdl));
    EXPECT_FALSE(engine::Input::GetKeyDown(k.key)) << SDL_GetKeyName(k.sdl);
  }
  // The release must pass even under the cover, or the key would still count as held once the ad
  // has gone.
  mapper_.handle(sdltest::KeyEvent(false, SDLK_LEFT));
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::Left));
  // Balances the Add above. The cover is set through static calls, so one left in place would keep
  // keys from the tests that follow.
  engine::ads::Cover::Remove();
}

TEST_F(InputMapperTest, TogglesSlidersAndFieldsAnswerThePointer) {
  GameObject* t = rect("Toggle", scene_.canvas, {-600, 0}, {120, 60});
  auto* toggle = t->AddComponent<engine::Toggle>();
  click({-600, 0});
  EXPECT_TRUE(toggle->isOn);
  click({-600, 0});
  EXPECT_FALSE(toggle->isOn);

  GameObject* s = rect("Slider", scene_.canvas, {0, -300}, {400, 40});
  auto* slider = s->AddComponent<engine::Slider>();
  // Five units inside the edge at -200. A plain share of the 400-unit width would read 0.0125 and
  // fail the check, so the slider's ends have to lie a little inside its rectangle.
  press({-195, -300});  // at the left end
  EXPECT_NEAR(slider->value(), 0, 1e-3f);
  move({0, -300});
  EXPECT_NEAR(slider->value(), 0.5f, 0.02f);
  // The drag began on the slider and keeps hold of it outside the rectangle, which ends at x =
  // 200; the value stops at 1.
  move({300, -300});  // past the right end
  release({300, -300});
  EXPECT_NEAR(slider->value(), 1, 1e-3f);

  GameObject* f = rect("Field", scene_.canvas, {0, -420}, {400, 60});
  auto* field = f->AddComponent<engine::InputField>();
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& v) { ended = v; });
  mapper_.handle(sdltest::TextInput("x"));
  EXPECT_EQ(field->text, "") << "typing before focus goes nowhere";
  click({0, -420});
  EXPECT_TRUE(field->focused);
  mapper_.handle(sdltest::TextInput("Roo"));
  mapper_.handle(sdltest::TextInput("कk"));
  // Backspace takes off the one-byte k and must leave the three-byte letter before it whole.
  mapper_.handle(sdltest::KeyEvent(true, SDLK_BACKSPACE));
  EXPECT_EQ(field->text, "Rooक");
  // Enter both drops the focus and hands the finished text to onEndEdit.
  mapper_.handle(sdltest::KeyEvent(true, SDLK_RETURN));
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, "Rooक");
  // A click elsewhere also ends editing.
  click({0, -420});
  click({-900, 500});
  EXPECT_FALSE(field->focused);
}

TEST_F(InputMapperTest, DraggingAScrollViewScrollsInsteadOfClicking) {
  GameObject* view = rect("View", scene_.canvas, {-400, 0}, {400, 300});
  auto* sv = view->AddComponent<engine::ScrollView>();
  // The content is 900 high in a view of 300, which leaves 600 units to scroll.
  GameObject* content = rect("Content", view, {0, 0}, {400, 900});
  sv->content = content;
  GameObject* row = rect("Row", content, {0, 0}, {300, 80});
  int rowClicks = 0;
  row->AddComponent<engine::Button>()->onClick.AddListener([&] { ++rowClicks; });

  // The press lands on the row, so this would be a click if the pointer did not move on.
  press({-400, 0});
  move({-400, 60});  // past the drag threshold, upwards
  move({-400, 120});
  release({-400, 120});
  EXPECT_EQ(rowClicks, 0);
  // The position is a share of the scroll range: 120 of 600 units is 0.2. The distance counts from
  // the press, including the part spent on passing the drag threshold.
  EXPECT_NEAR(sv->position, 120.0f / 600.0f, 1e-2f);
  click({-400, 0});
  EXPECT_EQ(rowClicks, 1) << "a still press on the row is a click";
}

TEST_F(InputMapperTest, ATapLeavesNoHoverLookBehindAndAMouseDoes) {
  const auto tap = [this](bool finger) {
    for (bool down : {true, false}) {
      SDL_Event e = sdltest::MouseButton(down, kBox.toPixel({300, 200}));
      if (finger) e.button.which = SDL_TOUCH_MOUSEID;  // how SDL passes a finger on as a mouse
      mapper_.handle(e);
    }
  };
  // The finger goes first, while nothing is hovered yet; after the mouse tap the button stays
  // hovered, and the null check would say nothing about the finger.
  tap(true);
  EXPECT_EQ(scene_.clicks, 1);
  EXPECT_EQ(mapper_.hovered(), nullptr) << "a phone has no pointer resting on the button";
  tap(false);
  EXPECT_EQ(scene_.clicks, 2);
  EXPECT_EQ(mapper_.hovered(), scene_.button);
}

TEST_F(InputMapperTest, ClickSurvivesTheButtonDestroyingItself) {
  // Added after the counting listener of the fixture, so the button is destroyed from within its
  // own click.
  scene_.button->GetComponent<engine::Button>()->onClick.AddListener(
      [this] { GameObject::Destroy(scene_.button); });
  click({300, 200});
  EXPECT_EQ(scene_.clicks, 1);
  press({300, 200});  // destroyed, not yet gone: it takes no more clicks
  // The frame carries out the destruction between press and release, so the mapper must not
  // deliver the release to an object that has gone.
  engine_.frame(0);
  release({300, 200});
  EXPECT_EQ(scene_.clicks, 1);
}

}  // namespace

// A phone's finger: a control smaller than the reach is hit within the reach
// around its centre, never through what covers it and never in place of the
// control the press lies on.
TEST(InputMapperReachTest, AFingerReachesASmallControlOnlyWhereNothingElseTakesThePress) {
  // The full side of a square around the control's centre, so 60 units each way. The point (355,
  // 240) is 55 and 40 off and counts, although a circle of radius 60 would leave it out; (365,
  // 200) is 65 off and does not.
  constexpr float kReach = 120;  // canvas units
  struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;
    Vec2 at;
    const char* reached;  // the control's name, or "" for none
  };
  // The button on a dimming layer that closes when clicked.
  const auto onALayer = [](Scene& s) {
    // The layer is itself a control and lies under every press. Around the small button inside it
    // the button must win, and only farther away does the layer take the press.
    auto* layer = rect("Layer", s.canvas, {0, 0}, {1920, 1080});
    layer->AddComponent<engine::Button>();
    s.button->SetParent(layer, true);
  };
  // The small button: 60 × 40 at (300, 200).
  const Case cases[] = {
      {"on it", [](Scene&) {}, {300, 200}, "Button"},
      {"beside it, within the reach", [](Scene&) {}, {355, 240}, "Button"},
      {"beyond the reach", [](Scene&) {}, {365, 200}, ""},
      {"on a neighbour inside the reach",
       [](Scene& s) {
         // Covers x from 340 to 420, so the press at 345 lies on it and belongs to it, though it
         // is also only 45 units from the small button's centre.
         rect("Other", s.canvas, {380, 200}, {80, 40})->AddComponent<engine::Button>();
       },
       {345, 200},
       "Other"},
      {"between two, the nearer, not the one drawn last",
       [](Scene& s) {
         // Covers x from 380 to 440, so the press at 352 is on neither button. It is 52 from the
         // first centre and 58 from the second, both within 60, and the nearer wins.
         rect("Other", s.canvas, {410, 200}, {60, 40})->AddComponent<engine::Button>();
       },
       {352, 200},
       "Button"},
      {"on a layer that closes on a click, around it", onALayer, {350, 200}, "Button"},
      {"on a layer that closes on a click, far from it", onALayer, {0, 0}, "Layer"},
      {"covered by a picture",
       [](Scene& s) {
         rect("Cover", s.canvas, {0, 0}, {1920, 1080})->AddComponent<engine::Image>();
       },
       {350, 200},
       ""},
      {"not interactable",
       [](Scene& s) { s.button->GetComponent<engine::Button>()->interactable = false; },
       {350, 200},
       ""},
      {"large enough already",
       [](Scene& s) {
         // Already larger than the reach in both directions, so nothing is added: the button ends
         // at x = 400 and the press at 420 misses.
         s.button->setSize({200, 150});
       },
       {420, 200},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine;
    Scene s;
    s.canvas = rect("Canvas", nullptr, {0, 0}, {1920, 1080});
    s.button = rect("Button", s.canvas, {300, 200}, {60, 40});
    s.button->AddComponent<engine::Button>()->onClick.AddListener([&s] { ++s.clicks; });
    c.arrange(s);
    // Asks the scene directly in canvas units, so no mapper, letterbox or event is involved; null
    // means that no control takes the press.
    GameObject* got = InputMapper::ReachedControl(c.at, kReach);
    EXPECT_EQ(got ? got->name : std::string(), c.reached);
  }
}

TEST_F(InputMapperTest, ATapNearASmallButtonClicksItOnlyWhenTheReachIsSet) {
  // Now covers x from 270 to 330, so the tap at 355 is outside the rectangle but 55 from the
  // centre, within half of the reach set below.
  scene_.button->setSize({60, 40});
  click({355, 200});
  EXPECT_EQ(scene_.clicks, 0) << "the desktop clicks on the rectangle only";
  // The setting is in window pixels: 120 canvas units at a scale of 2/3 are 80 pixels.
  mapper_.minTapPixels = 120 * kBox.scale;  // 120 canvas units
  click({355, 200});
  EXPECT_EQ(scene_.clicks, 1);
}
