/*
 * Drives the game frame by frame: advance moves both clocks and then runs scene load, first-frame
 * steps, per-frame steps, waits, dispatched actions and destruction in a fixed order.
 * activateComponent fills the start and update lists, and each component remembers its slot there
 * so that it can be blanked without shifting the rest. A scene load runs the registered builder or
 * restores a snapshot, holding back activation until the build ends. The dispatcher's queue is
 * shared by the process and has its own lock, since other threads fill it.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneSnapshot.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Set by the newest engine and cleared when that engine is destroyed.
Engine* gCurrent = nullptr;

// Belongs to the process, not to an engine, so builders can be registered before an engine exists
// and stay for the next one.
struct SceneRegistry {
  std::map<std::string, SceneManager::Builder> builders;
};
SceneRegistry& registry() {
  static SceneRegistry r;
  return r;
}

struct LoadedListeners {
  int nextId = 1;
  std::vector<std::pair<int, SceneManager::LoadedListener>> list;
};
LoadedListeners& loadedListeners() {
  static LoadedListeners l;
  return l;
}

}  // namespace

// ---- Engine ---------------------------------------------------------------------

Engine::Engine()
    : scheduler_(std::make_unique<Scheduler>()),
      active_(std::make_unique<Scene>("")),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad")),
      keptTemplates_(std::make_unique<Scene>("Templates")) {
  // Ids start at 1, so a ComponentClass::Learnt still at its default of 0 matches no engine.
  static uint64_t engines = 0;
  id_ = ++engines;
  gCurrent = this;
}

Engine::~Engine() {
  // Dropped before the objects, so that noteDeleted finds no snapshot to break off while they go.
  snapshot_.reset();
  // Objects go first: their sequences release scheduler slots as they end.
  for (Scene* s : {active_.get(), kept_.get()}) {
    // Bare pointers are collected first because destroying a root can change the list being
    // walked.
    std::vector<GameObject*> roots;
    for (auto& r : s->roots_) roots.push_back(r.get());
    for (auto* r : roots) GameObject::DestroyImmediate(r);
  }
  active_.reset();
  kept_.reset();
  keptTemplates_.reset();
  scheduler_.reset();
  if (gCurrent == this) gCurrent = nullptr;
}

namespace {
[[noreturn]] void noEngine() {
  throw std::logic_error(
      "no engine is running: create an engine::Engine before using scenes, objects, components, sequences, "
      "time or templates, and keep it alive while they are used");
}
}  // namespace

Engine& Engine::current() {
  if (!gCurrent) noEngine();
  return *gCurrent;
}
bool Engine::exists() { return gCurrent != nullptr; }

void Engine::frame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  advance(realSeconds, realSeconds * gameScale());
  // Catch-up frames run after a normal frame and call advance directly. The flag keeps a frame
  // call made during them from starting a second catch-up.
  if (catchUpDone_ && !catchingUp_ && gameScale() > 0) runCatchUp();
}

// Only stores the request: the frames run at the end of the next frame whose game scale is above
// zero, until `done` returns true or `maxFrames` have run.
void Engine::catchUp(std::function<bool()> done, int maxFrames) {
  catchUpDone_ = std::move(done);
  catchUpFrames_ = maxFrames;
}

void Engine::runCatchUp() {
  std::function<bool()> done = std::move(catchUpDone_);
  // A moved-from std::function has an unspecified value, so it is cleared explicitly; the same
  // holds for the two hooks below.
  catchUpDone_ = nullptr;
  catchingUp_ = true;
  // The hooks are taken off so that catch-up frames neither read input nor draw.
  std::function<void()> input = std::move(inputHook), render = std::move(renderHook);
  inputHook = nullptr;
  renderHook = nullptr;
  constexpr double kStep = 1.0 / 60;
  int frames = 0;
  for (; frames < catchUpFrames_ && !done(); ++frames) {
    if (gameScale() <= 0) {
      // Paused or covered: the rest waits for the host's frames.
      catchUpDone_ = std::move(done);
      // Frames already run count against the limit: with 100 allowed and 30 run, 70 remain.
      catchUpFrames_ -= frames;
      break;
    }
    const double g = scheduler_->nextGameWake();
    // Jumps straight to the next game timer: at game time 10 with a wake at 12.5, one step covers
    // 2.5 seconds. Work that needs every frame caps the step at 1/60 second.
    double dt = g == Scheduler::kNever ? kStep : std::max(0.0, g - gameTime_);
    if (everyFrameWork() || scheduler_->hasFrameWork()) dt = std::min(dt, kStep);
    // Real time stands still here; only game time moves on.
    advance(0, dt);
  }
  // A hook the frames installed stays.
  if (!inputHook) inputHook = std::move(input);
  if (!renderHook) renderHook = std::move(render);
  catchingUp_ = false;
}

void Engine::advance(double realSeconds, double gameSeconds) {
  // Waits registered since the last frame began become eligible now.
  scheduler_->endFrame();
  ++frameCount_;
  unscaledDelta_ = float(realSeconds);
  delta_ = float(gameSeconds);
  realTime_ += realSeconds;
  gameTime_ += gameSeconds;

  // These are read before the steps below, which clear the pending scene and the start list. They
  // decide worked_, from which nextWakeDelay tells whether the per-frame steps still have a change
  // to follow.
  const uint64_t resumedBefore = scheduler_->resumed();
  const bool loaded = hasPendingScene_;
  const bool started = !starts_.empty();
  processSceneLoad();
  runStarts();
  if (inputHook) inputHook();
  runUpdates();
  scheduler_->runWaits(gameTime_, realTime_);
  if (renderHook) renderHook();
  scheduler_->runEndOfFrame();
  const bool dispatched = MainThreadDispatcher::RunPending();
  worked_ = loaded || started || dispatched || scheduler_->resumed() != resumedBefore;
  // Destruction comes after the steps, so objects queued with queueDestroy stay usable until then.
  // The update list is closed up last, when no pass is walking it by index.
  processDestroys();
  if (updaterHoles_ > 0) compactUpdaters();
}

bool Engine::everyFrameWork() const {
  return hasPendingScene_ || !starts_.empty() || scheduler_->hasFrameWork() ||
         scheduler_->anyConditionReady();
}

// Whether a visible, enabled component has a step that moves by itself, so that a sleeping host
// would miss something.
bool Engine::pacedUpdaters() const {
  for (Component* c : updaters_)
    if (c && c->enabled_ && c->gameObject_->activeInHierarchy_ && !c->followsOnly()) return true;
  return false;
}

double Engine::nextWakeDelay() const {
  // The per-frame steps see what a sequence, a first-frame step or the
  // dispatcher changed only in the next frame.
  if (everyFrameWork() || pacedUpdaters() || (worked_ && !updaters_.empty())) return 0;
  double d = Scheduler::kNever;
  const double g = scheduler_->nextGameWake();
  // Game seconds become real seconds: a wake 2 game seconds away at scale 2 is due in 1. At scale
  // 0 game timers cannot come due, and leaving them out also avoids a division by zero.
  if (g != Scheduler::kNever && gameScale() > 0) d = std::min(d, (g - gameTime_) / gameScale());
  const double r = scheduler_->nextRealWake();
  if (r != Scheduler::kNever) d = std::min(d, r - realTime_);
  return d < 0 ? 0 : d;
}

double Engine::stepHeadless(double frameStep) { return stepHeadless(frameStep, frameStep); }

// Advances without a real clock and returns the seconds stepped. With frame work the step is the
// smaller of the frame step and the nearest timer; without it the step jumps to the timer. For a
// frame step of 0.1, a timer 0.04 away gives 0.04, and one 3 seconds away gives 0.1 with frame
// work and 3 without.
double Engine::stepHeadless(double frameStep, double readyStep) {
  double timer = Scheduler::kNever;
  const double g = scheduler_->nextGameWake();
  if (g != Scheduler::kNever && gameScale() > 0) timer = std::min(timer, (g - gameTime_) / gameScale());
  const double r = scheduler_->nextRealWake();
  if (r != Scheduler::kNever) timer = std::min(timer, r - realTime_);
  if (timer < 0) timer = 0;
  const bool ready = scheduler_->anyConditionReady();
  const bool everyFrame = ready || hasPendingScene_ || !starts_.empty() || scheduler_->hasFrameWork();
  // A condition that is already met may be served with a shorter step than an ordinary frame.
  const double step = ready ? std::min(frameStep, readyStep) : frameStep;
  double dt = everyFrame ? std::min(step, timer) : timer;
  // No work and no timer: an ordinary frame keeps the clocks moving instead of an infinite step.
  if (std::isinf(dt)) dt = frameStep;
  frame(dt);
  return dt;
}

bool Engine::hasActiveUpdaters() const {
  for (Component* c : updaters_)
    if (c && c->enabled_ && c->gameObject_->activeInHierarchy_) return true;
  return false;
}

size_t Engine::objectCount() const { return objects_; }
size_t Engine::waitingSequences() const { return scheduler_->waiting(); }

// Builds may nest; the counter lets only the outermost endBuild activate what was built.
void Engine::beginBuild() { ++buildDepth_; }

void Engine::endBuild() {
  if (--buildDepth_ > 0) return;
  // noteDeleted clears entries of objects deleted while this runs. A build
  // that ends inside this pass (a clone made by an on-creation step)
  // activates its own objects at once; the outer pass then goes on.
  const size_t base = activating_.size();
  activating_.insert(activating_.end(), built_.begin(), built_.end());
  built_.clear();
  for (size_t i = base; i < activating_.size(); ++i) {
    GameObject* g = activating_[i];
    if (!g || !g->inWorld_ || !g->activeInHierarchy_) continue;
    // Walked by index with the size read each time, because an Awake may add components and move
    // the vector.
    for (size_t c = 0; c < g->components_.size(); ++c) activateComponent(g->components_[c].get());
  }
  // Removes only this pass's entries; those below base belong to an outer pass that is still
  // running.
  activating_.resize(base);
}

// Brings a component to life as far as its state allows: Awake once, OnEnable once per enabling,
// then a slot for Start and one for Update. It may be called again at any stage, since each step
// checks its own flag or slot.
void Engine::activateComponent(Component* c) {
  GameObject* g = c->gameObject_;
  if (!g->inWorld_ || !g->activeInHierarchy_) return;
  if (buildDepth_ > 0) {
    // An object can be entered here more than once; the flags make the repeated activation do
    // nothing.
    built_.push_back(g);
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have hidden its own object; the remaining steps then wait for a later activation.
    if (!g->activeInHierarchy_) return;
  }
  if (c->enabled_ && !c->enableCalled_) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
  if (c->enabled_ && !c->started_ && c->startSlot_ < 0) {
    if (!c->wantsUpdate_ && keepsBaseStart(c)) {
      // Neither a first-frame nor a per-frame step of its own: nothing to wait for.
      c->started_ = true;
    } else {
      c->startSlot_ = int32_t(starts_.size());
      starts_.push_back(c);
    }
  }
  // Back on the per-frame list if it left it while hidden or disabled.
  if (c->enabled_ && c->wantsUpdate_) registerUpdate(c);
}

void Engine::deactivateComponent(Component* c, bool objectDeactivated) {
  // OnDisable runs only as the counterpart of an OnEnable that was called, and the flag is cleared
  // first so that a nested call does not repeat it.
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  if (objectDeactivated) c->StopAllSequences();
}

namespace {

// Whether the class of `c` is in `types` (the classes engine `id` saw keep a
// base step). The answer kept with the class holds while the list has not grown.
bool listedClass(uint64_t id, const Component* c, ComponentClass::Learnt& learnt,
                 const std::vector<const std::type_info*>& types) {
  // The lists of types are only appended to, so an equal length means equal content. An answer
  // learnt at 5 entries is looked up again once there are 6.
  if (learnt.engine == id && learnt.listed == types.size()) return learnt.keepsBase;
  const std::type_info* type = &typeid(*c);
  const bool listed = std::find(types.begin(), types.end(), type) != types.end();
  learnt = {id, types.size(), listed};
  return listed;
}

}  // namespace

bool Engine::keepsBaseUpdate(const Component* c) const {
  return listedClass(id_, c, c->class_->update, baseUpdateTypes_);
}

bool Engine::keepsBaseStart(const Component* c) const {
  return listedClass(id_, c, c->class_->start, baseStartTypes_);
}

void Engine::registerUpdate(Component* c) {
  // Recorded before the early returns below, because a restored scene passes this list through
  // registerUpdate again and the checks are then made afresh.
  if (recordingBuild_ && buildDepth_ > 0) listedInBuild_.push_back(c);
  if (c->updateSlot_ >= 0) return;
  if (keepsBaseUpdate(c)) {
    c->wantsUpdate_ = false;
    return;
  }
  // wantsUpdate_ stays true here, so a later activation asks again whether the engine is watched.
  if (unwatched_ && c->presentsOnly()) return;
  c->updateSlot_ = int32_t(updaters_.size());
  updaters_.push_back(c);
}

void Engine::unregister(Component* c) {
  if (c->updateSlot_ >= 0) {
    // Blanked, not erased: the slots of the other components stay right, and a pass under way
    // keeps its place.
    updaters_[size_t(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    ++updaterHoles_;
  }
  if (c->startSlot_ >= 0) {
    starts_[size_t(c->startSlot_)] = nullptr;
    c->startSlot_ = -1;
  }
}

// Closes the holes while keeping the order: A, null, B becomes A, B, and the slot of B goes from 2
// to 1.
void Engine::compactUpdaters() {
  size_t keep = 0;
  for (Component* c : updaters_) {
    if (!c) continue;
    c->updateSlot_ = int32_t(keep);
    updaters_[keep++] = c;
  }
  updaters_.resize(keep);
  updaterHoles_ = 0;
}

void Engine::runStarts() {
  // The size is read each round, so a component activated by another's Start gets its own Start in
  // this same pass.
  for (size_t i = 0; i < starts_.size(); ++i) {
    Component* c = starts_[i];
    if (!c) continue;
    // Cleared even if Start is then skipped: activateComponent gives a new slot only to a
    // component whose slot is negative.
    c->startSlot_ = -1;
    starts_[i] = nullptr;
    if (!c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) {
      c->started_ = true;
      c->Start();
      // The base Start sets startUnused_. Noting the class lets later components of it skip the
      // start list, provided they have no per-frame step either.
      if (c->startUnused_ && !keepsBaseStart(c)) baseStartTypes_.push_back(&typeid(*c));
    }
  }
  starts_.clear();
}

void Engine::runUpdates() {
  // The count is fixed beforehand, so components registered during the pass get their first Update
  // in the next frame.
  const size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c) continue;
    if (c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) {
      c->Update();
      // The base Update sets this flag. An override must therefore not call the base version, or
      // its whole class would be taken for one without a per-frame step.
      if (c->updateUnused_) {
        c->wantsUpdate_ = false;
        if (!keepsBaseUpdate(c)) baseUpdateTypes_.push_back(&typeid(*c));
        unregister(c);
      }
    } else if (!c->enabled_ || !c->gameObject_->activeInHierarchy_) {
      // Hidden or disabled: off the list until activateComponent puts it back,
      // so that the hidden parts of a scene cost nothing per frame.
      updaters_[i] = nullptr;
      c->updateSlot_ = -1;
      ++updaterHoles_;
    }
  }
}

void Engine::queueDestroy(GameObject* g) {
  // The mark keeps an object from being queued twice, and processDestroys also uses it to
  // recognise queued ancestors.
  if (g->pendingDestroy_) return;
  g->pendingDestroy_ = true;
  destroyQueue_.push_back(g);
}

void Engine::processDestroys() {
  // The lists are members that keep their memory: objects go every few frames.
  std::vector<GameObject*>& queue = destroying_;
  std::vector<GameObject*>& top = destroyTop_;
  // Destroying objects can queue further ones; they go in the same frame, round by round, until
  // the queue stays empty.
  while (!destroyQueue_.empty()) {
    queue.clear();
    // The swap leaves destroyQueue_ free to take new entries while this round is handled.
    queue.swap(destroyQueue_);
    // Only the topmost of the queued objects: their subtrees go with them.
    top.clear();
    for (GameObject* g : queue) {
      bool ancestorQueued = false;
      for (GameObject* p = g->parent_; p; p = p->parent_)
        if (p->pendingDestroy_) ancestorQueued = true;
      // With a parent and its child both queued, only the parent is kept, so the child is not
      // destroyed twice.
      if (!ancestorQueued) top.push_back(g);
    }
    GameObject::DestroyBatch(top);
  }
}

void Engine::noteCreated(GameObject* g) {
  ++objects_;
  if (buildDepth_ > 0) built_.push_back(g);
}

void Engine::noteDeleted(GameObject* g) {
  --objects_;
  // An object carrying the id of the current snapshot belongs to it, and its loss breaks that
  // snapshot off. Ids of earlier snapshots no longer match.
  if (g->snapshotId_ != 0 && snapshot_ && g->snapshotId_ == snapshot_->id()) snapshot_->breakOff();
  // Entries are set to null, not erased, so that the indexes of an endBuild pass stay valid; that
  // pass skips nulls.
  if (buildDepth_ > 0) std::replace(built_.begin(), built_.end(), g, static_cast<GameObject*>(nullptr));
  if (!activating_.empty())
    std::replace(activating_.begin(), activating_.end(), g, static_cast<GameObject*>(nullptr));
  if (g->pendingDestroy_)
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), g), destroyQueue_.end());
}

void Engine::processSceneLoad() {
  if (!hasPendingScene_) return;
  // Cleared before the builder runs, so that a load requested during this one is kept for the next
  // frame. The name is copied for the same reason, as LoadScene overwrites pendingScene_.
  hasPendingScene_ = false;
  const std::string name = pendingScene_;
  auto it = registry().builders.find(name);
  if (it == registry().builders.end()) return;

  // A snapshot serves only a reload of the scene already active, and only while it still fits that
  // scene; otherwise it is dropped and the builder runs.
  if (snapshot_ && (!reuseScenes_ || active_->name() != name || !snapshot_->fits(*active_))) snapshot_.reset();
  if (snapshot_) {
    snapshot_->restore(*active_);
    ++sceneReuses_;
    beginBuild();
    for (Component* c : snapshot_->listed()) registerUpdate(c);
    // endBuild activates what built_ holds, so the restored objects wake through the same path as
    // newly built ones.
    built_ = snapshot_->woken();
    endBuild();
  } else {
    std::unique_ptr<Scene> old = std::move(active_);
    // The new scene is in place before the old objects go, so their last steps already see it as
    // the active one.
    active_ = std::make_unique<Scene>(name);
    std::vector<GameObject*> roots;
    for (auto& r : old->roots_) roots.push_back(r.get());
    for (auto* r : roots) GameObject::DestroyImmediate(r);
    old.reset();

    beginBuild();
    recordingBuild_ = reuseScenes_;
    listedInBuild_.clear();
    it->second();
    recordingBuild_ = false;
    // Taken before endBuild, so it holds the scene as built, with the activation of its objects
    // still to come.
    if (reuseScenes_)
      snapshot_ = SceneSnapshot::take(*active_, ++snapshots_, built_, std::move(listedInBuild_));
    endBuild();
  }
  // A copy, because a listener may add or remove listeners while being called. The scene's objects
  // have been activated by now.
  auto listeners = loadedListeners().list;
  for (auto& [id, fn] : listeners) fn(name);
}

// ---- SceneManager -----------------------------------------------------------------

Scene::~Scene() = default;

void SceneManager::Register(const std::string& name, Builder builder) {
  registry().builders[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) { return registry().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Write("scene \"" + name + "\" is not registered: register its builder before loading it");
    return;
  }
  auto& e = Engine::current();
  // Only notes the request; the load happens in the next frame. Of several requests before then,
  // the last one counts.
  e.pendingScene_ = name;
  e.hasPendingScene_ = true;
}

const std::string& SceneManager::activeSceneName() { return Engine::current().activeScene().name(); }
bool SceneManager::loadPending() { return Engine::current().hasPendingScene_; }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->parent_ || !object->inWorld_) {
    Log::Write("DontDestroyOnLoad needs a root object of the scene");
    return;
  }
  auto& e = Engine::current();
  if (object->scene_ == &e.keptScene()) return;
  auto* from = object->container();
  auto it = std::find_if(from->begin(), from->end(), [&](auto& p) { return p.get() == object; });
  // Ownership is taken out before the erase, which would otherwise delete the object. It is then
  // handed to the kept scene, whose roots a scene load does not destroy.
  auto owned = std::move(*it);
  from->erase(it);
  object->scene_ = &e.keptScene();
  e.keptScene().roots_.push_back(std::move(owned));
}

int SceneManager::AddLoadedListener(LoadedListener listener) {
  auto& l = loadedListeners();
  l.list.emplace_back(l.nextId, std::move(listener));
  return l.nextId++;
}

void SceneManager::RemoveLoadedListener(int id) {
  auto& v = loadedListeners().list;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

// ---- Time -----------------------------------------------------------------------

float Time::deltaTime() { return Engine::current().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::current().unscaledDeltaTime(); }
double Time::time() { return Engine::current().gameTime(); }
double Time::realtimeSinceStartup() { return Engine::current().realTime(); }
float Time::timeScale() { return Engine::current().timeScale(); }
void Time::setTimeScale(float scale) { Engine::current().setTimeScale(scale); }
float Time::pace() { return Engine::current().pace(); }
void Time::setPace(float pace) { Engine::current().setPace(pace); }
int64_t Time::frameCount() { return Engine::current().frameCount(); }

// ---- MainThreadDispatcher ---------------------------------------------------------

namespace {
// One queue for the process, so threads may fill it without an engine at hand.
struct DispatchQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
  std::function<void()> wake;
  // Set with the queue locked whenever an action is queued, so that the frame
  // loop's check of an empty queue takes no lock.
  std::atomic<bool> queued{false};
};
DispatchQueue& dispatchQueue() {
  static DispatchQueue q;
  return q;
}
}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  auto& q = dispatchQueue();
  std::function<void()> wake;
  {
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
    q.queued.store(true, std::memory_order_release);
    // Copied under the lock and called after it, so that the handler may itself use the dispatcher
    // without a deadlock.
    wake = q.wake;
  }
  if (wake) wake();
}

void MainThreadDispatcher::SetWakeHandler(std::function<void()> handler) {
  auto& q = dispatchQueue();
  std::lock_guard lock(q.mutex);
  q.wake = std::move(handler);
}

bool MainThreadDispatcher::RunPending() {
  auto& q = dispatchQueue();
  // An action queued just after this check is not lost: its flag stays set for the next call.
  if (!q.queued.load(std::memory_order_acquire)) return false;
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(q.mutex);
    // Relaxed order is enough, since the mutex already orders this against the store in Enqueue.
    q.queued.store(false, std::memory_order_relaxed);
    if (q.actions.empty()) return false;
    // The actions are run from a local list with the lock released, so an action can call Enqueue;
    // what it adds waits for the next call.
    now.swap(q.actions);
  }
  for (auto& a : now) a();
  return true;
}

bool MainThreadDispatcher::HasPending() {
  auto& q = dispatchQueue();
  std::lock_guard lock(q.mutex);
  return !q.actions.empty();
}

}  // namespace engine
