/*
 * Holds the behaviour of the interface widgets: input is checked and applied, and a change is
 * passed on through the widget's event. Values are stored before listeners run, so a listener that
 * reads the widget sees the new state. The animator is the most involved part: Play puts the
 * object back in its rest pose and starts run, which records that pose and calls applyPose each
 * frame. The fields clip_ and posed_ tie these steps together: the first marks a clip in progress,
 * the second a pose that restore still has to undo.
 */
#include "engine/ui/Widgets.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

bool Button::canClick() const { return interactable && isActiveAndEnabled(); }

void Button::Click() {
  if (canClick()) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  // Done even when the value is unchanged, so the graphic is brought in line with isOn without a
  // notification.
  if (graphic) graphic->SetActive(on);
  if (isOn == on) return;
  isOn = on;
  onValueChanged.Invoke(on);
}

float Slider::clamp(float v) const {
  if (v < minValue) v = minValue;
  if (v > maxValue) v = maxValue;
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = clamp(v);
  // Compared after clamping: on a 0 to 1 slider standing at 1, setting 5 notifies no one.
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = clamp(v); }

float Slider::normalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

namespace {
size_t utf8Length(const std::string& s) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so the two bytes C3 A9 count as one
  // character.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void InputField::Append(const std::string& utf8) {
  if (!interactable) return;
  std::string next = text;
  // Add whole characters while the limit allows.
  size_t i = 0;
  while (i < utf8.size()) {
    size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    // Checked before each character, so a paste is cut at the limit: with a limit of 5 and 4
    // characters present, only the first new one is added.
    if (characterLimit > 0 && utf8Length(next) >= size_t(characterLimit)) break;
    next += utf8.substr(i, len);
    i += len;
  }
  if (next == text) return;
  text = next;
  onValueChanged.Invoke(text);
}

void InputField::Backspace() {
  if (!interactable || text.empty()) return;
  // Steps back over continuation bytes to the lead byte: for 61 C3 A9, i goes from 2 to 1 and 61
  // remains.
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  onValueChanged.Invoke(text);
}

void InputField::EndEdit() {
  focused = false;
  onEndEdit.Invoke(text);
}

void ScrollView::ScrollBy(float pixels) {
  if (!content) return;
  const Vec2 view = gameObject()->rectSize();
  const Vec2 full = content->rectSize();
  const float range = vertical ? full.y - view.y : full.x - view.x;
  // Content that fits has nothing to scroll; leaving here also avoids dividing by zero below.
  if (range <= 0) {
    position = 0;
    return;
  }
  // Pixels become a share of the hidden length: content of 1000 in a view of 600 hides 400, so 100
  // pixels add 0.25.
  position += pixels / range;
  if (position < 0) position = 0;
  if (position > 1) position = 1;
}

void Animator::Play(const std::string& state) {
  state_ = state;
  stateStart_ = Time::time();
  ++plays_[state];
  if (clip_) StopSequence(running_);
  clip_ = nullptr;
  // Must come before run, which takes the current pose as the rest pose; otherwise interrupted
  // clips would add up their offsets.
  restore();
  auto it = clips.find(state);
  if (it == clips.end() || !isActiveAndEnabled()) return;
  running_ = StartSequence(run(&it->second));
}

void Animator::SetBool(const std::string& name, bool value) {
  // The first set of a name counts as a change, even to false, and so plays its transition.
  auto [it, inserted] = bools_.try_emplace(name, value);
  if (!inserted && it->second == value) return;
  it->second = value;
  for (const Transition& t : transitions) {
    if (t.parameter != name) continue;
    const std::string& next = value ? t.whenTrue : t.whenFalse;
    if (!next.empty()) Play(next);
  }
}

Sequence Animator::run(const AnimationClip* clip) {
  GameObject* g = gameObject();
  restPosition_ = g->localPosition;
  restScale_ = g->localScale;
  if (auto* group = g->GetComponent<CanvasGroup>()) restAlpha_ = group->alpha;
  clip_ = clip;
  posed_ = true;
  applyPose(0);
  const double start = Time::time();
  for (;;) {
    co_await WaitForFrame();
    const float duration = clip->duration > 0 ? clip->duration : 1e-6f;
    float t = float((Time::time() - start) / duration);
    // Keeps only the fraction, so 2.3 passes becomes 0.3 of the current one.
    if (clip->loop) t -= float(int(t));
    if (t >= 1 && !clip->loop) {
      applyPose(1);  // and hold it
      // A clip that ends where it began leaves nothing to undo.
      const bool atRest =
          clip->pingPong || (clip->offsetTo == Vec3{} && clip->scaleTo == Vec3::one() && clip->alphaTo == 1);
      if (atRest) posed_ = false;
      break;
    }
    applyPose(t);
  }
  clip_ = nullptr;
}

void Animator::applyPose(float t) {
  const AnimationClip& c = *clip_;  // set for the whole run
  float w = t < 0 ? 0 : (t > 1 ? 1 : t);
  // Folds time around the middle: t of 0.25 and 0.75 both give 0.5.
  if (c.pingPong) w = w < 0.5f ? w * 2 : (1 - w) * 2;
  const float e = w * w * (3 - 2 * w);
  GameObject* g = gameObject();
  g->localPosition = restPosition_ + Vec3::Lerp(c.offsetFrom, c.offsetTo, e);
  const Vec3 k = Vec3::Lerp(c.scaleFrom, c.scaleTo, e);
  g->localScale = {restScale_.x * k.x, restScale_.y * k.y, restScale_.z * k.z};
  if (auto* group = g->GetComponent<CanvasGroup>())
    group->alpha = restAlpha_ * (c.alphaFrom + (c.alphaTo - c.alphaFrom) * e);
}

void Animator::restore() {
  if (!posed_) return;
  posed_ = false;
  GameObject* g = gameObject();
  g->localPosition = restPosition_;
  g->localScale = restScale_;
  if (auto* group = g->GetComponent<CanvasGroup>()) group->alpha = restAlpha_;
}

void Animator::OnDisable() {
  // Hidden: back to the rest pose, so the next showing starts clean.
  clip_ = nullptr;
  restore();
}

bool Animator::GetBool(const std::string& name) const {
  // Looked up without inserting, because an added entry would make a later first SetBool(name,
  // false) look like no change.
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

double Animator::stateTime() const { return Time::time() - stateStart_; }

int Animator::playCount(const std::string& state) const {
  auto it = plays_.find(state);
  return it == plays_.end() ? 0 : it->second;
}

void ParticleEffect::Play() {
  playing_ = true;
  startedAt_ = Time::time();
}

bool ParticleEffect::playing() const { return playing_ && Time::time() - startedAt_ < duration; }

}  // namespace engine
