#pragma once
// The widgets of the 2D interface as plain components: what to show and how
// to react. The platform layer draws them and feeds them input; headless runs
// use them as they are.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Event.h"

namespace engine {

// A picture known by name; the platform finds its pixels by that name.
struct Sprite {
  std::string name;
  Vec2 size;
};
using SpriteRef = std::shared_ptr<const Sprite>;
inline SpriteRef MakeSprite(std::string name, Vec2 size = {}) {
  return std::make_shared<const Sprite>(Sprite{std::move(name), size});
}

class Image : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool raycastTarget = true;
  bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  float fontSize = 36;
  Color color = Color::white();
  TextAlign alignment = TextAlign::Center;
  std::string font;  // font family name; empty: the interface font
  bool bold = false;
  // Named styles in markup ("<style=H1>...</style>") are applied, not shown.
  bool richText = true;
  // Lines break between words at the rectangle's width.
  bool wrap = true;
  // The lines start at the top of the rectangle (else they sit in its middle).
  bool alignTop = false;
  // Text that does not fit its rectangle is drawn smaller until it does, but
  // never below `minFontSize` (a size that stays legible at the smallest
  // window); a text already smaller than that keeps its size.
  bool shrinkToFit = true;
  float minFontSize = kLegibleFontSize;
  static constexpr float kLegibleFontSize = 20;
};

// A phone's screen: its shorter side is a few hundred points, so the
// interface is drawn at about a third of its design size. The platform sets
// it before the first scene is built; scenes then give their smallest texts
// larger boxes.
struct Screen {
  static inline bool small = false;
};

// Makes a rectangle clickable.
class Button : public Component {
 public:
  bool interactable = true;
  // The pressed, hovered and refused looks are drawn over the button's own
  // picture. Off: the picture's own colours are its whole look (a hand card
  // shows by its face whether it may be played).
  bool stateTint = true;
  Event<> onClick;
  // A click from input: runs the listeners when the button can be used.
  void Click();
  bool canClick() const;

 protected:
  void OnCloned(const CloneMap& map) override { onClick.remap(map); }
};

class Toggle : public Component {
 public:
  bool isOn = false;
  bool interactable = true;
  // Shown while on, hidden while off (a check mark, a lit knob); optional.
  GameObject* graphic = nullptr;
  Event<bool> onValueChanged;
  void SetIsOn(bool on);
  void Click() {
    if (interactable && isActiveAndEnabled()) SetIsOn(!isOn);
  }

 protected:
  void OnCloned(const CloneMap& map) override {
    onValueChanged.remap(map);
    map.remap(graphic);
  }
};

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;
  float value() const { return value_; }
  // Clamps (and rounds for whole numbers), then notifies when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

 protected:
  void OnCloned(const CloneMap& map) override { onValueChanged.remap(map); }

 private:
  float clamp(float v) const;
  float value_ = 0;
};

class InputField : public Component {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  bool focused = false;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Typed input (UTF-8); the limit counts characters, not bytes.
  void Append(const std::string& utf8);
  void Backspace();
  void EndEdit();

 protected:
  void OnCloned(const CloneMap& map) override {
    onValueChanged.remap(map);
    onEndEdit.remap(map);
  }
};

// A scrolling window over a content object (vertical by default).
class ScrollView : public Component {
 public:
  GameObject* content = nullptr;
  bool vertical = true;
  float position = 0;  // 0 top .. 1 bottom
  void ScrollBy(float pixels);

 protected:
  void OnCloned(const CloneMap& map) override { map.remap(content); }
};

// Opacity and input for a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Shown: opaque, usable and taking the pointer; hidden: none of these.
  void SetShown(bool shown) {
    alpha = shown ? 1.0f : 0.0f;
    interactable = shown;
    blocksRaycasts = shown;
  }
};

// Lays out its children in child order, left to right (or top to bottom).
class LayoutGroup : public Component {
 public:
  bool horizontal = true;
  float spacing = 0;
  // Children wider than the container overlap so all fit.
  bool fitToWidth = true;
};

// Plays named states; bool parameters choose between them.
// A named motion of an object relative to its rest pose: an offset of its
// position, a factor on its scale and (with a CanvasGroup) its opacity, each
// eased from the clip's start value to its end value.
struct AnimationClip {
  float duration = 0.3f;
  bool loop = false;
  // Goes to the end values at half time and back again (a pulse).
  bool pingPong = false;
  Vec3 offsetFrom{}, offsetTo{};
  Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  float alphaFrom = 1, alphaTo = 1;
};

// Plays states by name. A state with a clip moves the object; a state without
// one is only a name (what was played can still be asked). Bool parameters
// switch states through `transitions`. A clip that does not loop holds its
// end pose.
class Animator : public Component {
 public:
  struct Transition {
    std::string parameter;
    std::string whenTrue;   // state played when the parameter turns true
    std::string whenFalse;  // ... and when it turns false ("" = none)
  };
  std::map<std::string, AnimationClip> clips;
  std::vector<Transition> transitions;

  void Play(const std::string& state);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  const std::string& state() const { return state_; }
  double stateTime() const;  // game seconds since the state began
  int playCount(const std::string& state) const;
  bool isPlaying() const { return clip_ != nullptr; }
  const AnimationClip* currentClip() const { return clip_; }

 protected:
  void OnDisable() override;

 private:
  // A clip runs as a sequence: per-frame work only while something moves.
  Sequence run(const AnimationClip* clip);
  void applyPose(float t);
  void restore();
  SequenceHandle running_{};
  std::string state_;
  double stateStart_ = 0;
  std::map<std::string, bool> bools_;
  std::map<std::string, int> plays_;
  const AnimationClip* clip_ = nullptr;
  bool posed_ = false;  // moved away from the rest pose by a clip
  Vec3 restPosition_{};
  Vec3 restScale_{1, 1, 1};
  float restAlpha_ = 1;
};

// A burst or a stream of particles (coins, sparks); the platform draws them.
class ParticleEffect : public Component {
 public:
  std::string kind;  // "coins", "sparks", ...
  float duration = 1.5f;
  bool playOnEnable = true;
  void Play();
  void Stop() { playing_ = false; }
  bool playing() const;
  double startedAt() const { return startedAt_; }

 protected:
  void OnEnable() override {
    if (playOnEnable) Play();
  }

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

}  // namespace engine
