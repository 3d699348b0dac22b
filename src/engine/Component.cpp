/*
 * Ties sequences and delayed calls to the life of the component that starts them. StartSequence
 * puts each accepted sequence in roots_, and the other methods look it up there by its id; Invoke
 * is a sequence that waits and then calls, with its name kept beside the handle. A sequence on the
 * call stack is only marked as cancelled, while a suspended one is destroyed on the spot.
 */
#include "engine/Component.h"

#include <algorithm>
#include <atomic>

#include "engine/BlockPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace engine {

bool sequenceIsExecuting(const Sequence::promise_type* root);

namespace {

// Ids are shared by all components and not handed out twice, so a handle to an ended sequence
// cannot match a later one.
uint64_t nextRootId() {
  static uint64_t id = 0;
  return ++id;
}

Sequence invokeAfter(float delay, std::function<void()> fn) {
  co_await WaitForSeconds(delay);
  fn();
}

}  // namespace

Component::~Component() {
  // Running sequences of this component end now; one that is on the call
  // stack (the component destroyed from inside it) ends when it returns.
  auto roots = roots_;
  for (auto h : roots) {
    auto& p = h.promise();
    if (sequenceIsExecuting(&p)) {
      p.owner = nullptr;
      p.cancelPending = true;
    } else {
      p.owner = nullptr;
      h.destroy();
    }
  }
  roots_.clear();
  // Engine::current throws when no engine exists, hence the check first. Unregistering clears the
  // engine's list entries, which would otherwise point to a destroyed component.
  if (Engine::exists() && gameObject_ && gameObject_->inWorld_) Engine::current().unregister(this);
}

void* Component::operator new(std::size_t size) { return BlockPool::take(size); }
void Component::operator delete(void* p, std::size_t size) noexcept { BlockPool::give(p, size); }

std::weak_ptr<const Component* const> Component::lifetime() const {
  // Made on first request, so components nobody watches pay nothing. The component holds the
  // strong reference, and releasing it with the other members is what lets the tokens expire.
  if (!life_) life_ = std::make_shared<const Component* const>(this);
  return life_;
}

WaitForSequence::WaitForSequence(Component* owner, SequenceHandle handle) {
  // The token must be tested first, since owner is a bare pointer that may be gone. Without an
  // owner the token is empty and counts as expired, so the wait is over at once.
  condition = [life = owner ? owner->lifetime() : std::weak_ptr<const Component* const>(), owner, handle] {
    return life.expired() || !owner->IsRunning(handle);
  };
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // For a hidden object only the flag changes; activateComponent reads it when it is next called
  // for this component.
  if (!gameObject_ || !gameObject_->inWorld_ || !gameObject_->activeInHierarchy_) return;
  if (enabled)
    Engine::current().activateComponent(this);
  else
    Engine::current().deactivateComponent(this, false);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->inWorld_ && gameObject_->activeInHierarchy_;
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  if (!sequence.valid() || sequence.done()) return {};
  if (!gameObject_ || !gameObject_->inWorld_ || !gameObject_->activeInHierarchy_) {
    Log::Write("sequence not started: object \"" + (gameObject_ ? gameObject_->name : std::string()) +
               "\" is inactive; start it after SetActive(true)");
    return {};
  }
  auto h = sequence.release();
  auto& p = h.promise();
  p.owner = this;
  p.rootPromise = &p;
  // Kept in a local so that the return does not read the promise after the resume, by when the
  // sequence may have ended.
  const uint64_t id = nextRootId();
  p.rootId = id;
  // Listed before its first step runs, so that StopAllSequences called from within that step finds
  // it.
  roots_.push_back(h);
  Scheduler::resumeTracked(h, &p);
  return {id};
}

void Component::removeRoot(Sequence::Handle h) {
  auto it = std::find(roots_.begin(), roots_.end(), h);
  if (it != roots_.end()) roots_.erase(it);
}

void Component::StopSequence(SequenceHandle handle) {
  if (!handle) return;
  for (auto h : roots_) {
    auto& p = h.promise();
    if (p.rootId != handle.id) continue;
    // A coroutine may only be destroyed while suspended. The mark already makes IsRunning answer
    // false.
    if (sequenceIsExecuting(&p)) {
      p.cancelPending = true;
    } else {
      removeRoot(h);
      h.destroy();
    }
    return;
  }
}

void Component::StopAllSequences() {
  // StopSequence erases from roots_, so the loop walks a copy.
  auto roots = roots_;
  for (auto h : roots) StopSequence({h.promise().rootId});
}

bool Component::IsRunning(SequenceHandle handle) const {
  for (auto h : roots_) {
    auto& p = h.promise();
    if (p.rootId == handle.id) return !p.finished && !p.cancelPending;
  }
  return false;
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> fn) {
  // Drops the entries of calls that have ended, so that the list does not grow with every past
  // Invoke. Several pending calls may share a name; CancelInvoke with that name ends them all.
  std::erase_if(invokes_, [this](auto& e) { return !IsRunning(e.second); });
  auto handle = StartSequence(invokeAfter(delaySeconds, std::move(fn)));
  // An empty handle means the start was refused; the call is then lost, not kept for later.
  if (handle) invokes_.emplace_back(std::move(name), handle);
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& [n, h] : invokes_)
    if (n == name) StopSequence(h);
  std::erase_if(invokes_, [&](auto& e) { return e.first == name; });
}

void Component::CancelInvoke() {
  for (auto& [n, h] : invokes_) StopSequence(h);
  invokes_.clear();
}

bool Component::IsInvoking(const std::string& name) const {
  for (auto& [n, h] : invokes_)
    if (n == name && IsRunning(h)) return true;
  return false;
}

}  // namespace engine
