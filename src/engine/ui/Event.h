#pragma once
// A list of actions run when something happens (a button click, a value
// change). An action bound to a component method follows clones: cloning a
// template re-points it to the matching component of the clone.
#include <functional>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

template <class... Args>
class Event {
 public:
  // A free action.
  void AddListener(std::function<void(Args...)> fn) { entries_.push_back({nullptr, nullptr, std::move(fn)}); }
  // A method of a component: `button->onClick.AddListener(card, &Card::OnCardClick)`.
  template <class C>
  void AddListener(C* target, void (C::*method)(Args...)) {
    entries_.push_back(
        {target, [method](Component* t, Args... a) { (static_cast<C*>(t)->*method)(a...); }, {}});
  }
  // Removes every action bound to `target`.
  void RemoveListener(const Component* target) {
    std::erase_if(entries_, [target](const Entry& e) { return e.target == target; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    auto copy = entries_;  // listeners may change the list
    for (auto& e : copy) {
      if (e.target)
        e.bound(e.target, args...);
      else if (e.free)
        e.free(args...);
    }
  }

  void remap(const CloneMap& map) {
    for (auto& e : entries_) map.remap(e.target);
  }

 private:
  struct Entry {
    Component* target;
    std::function<void(Component*, Args...)> bound;
    std::function<void(Args...)> free;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
