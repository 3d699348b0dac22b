#pragma once
// The engine: the frame loop, the component steps, the sequence scheduler, the
// clock and the scenes. One engine exists at a time; the static facades
// (Time, SceneManager, GameObject::Find...) reach the current one.
//
// Frame order:
//   1. a pending scene load
//   2. first-frame steps (Start) of new components
//   3. input (the host's input hook)
//   4. per-frame steps (Update)
//   5. sequences whose wait ended: one frame, game seconds, real seconds, conditions
//   6. drawing (the host's render hook)
//   7. sequences waiting for the end of the frame
//   8. the main-thread dispatcher
//   9. deferred destruction
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Scheduler;
class GameObject;
class Component;
class Scene;
class SceneSnapshot;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; throws std::logic_error saying so when there is none.
  static Engine& current();
  static bool exists();
  // A number no other engine of this process had: things kept outside the
  // engine (built templates) can tell a new engine from the one they knew.
  uint64_t id() const { return id_; }

  // Runs one frame in which `realSeconds` of real time passed.
  void frame(double realSeconds);

  // The real seconds until something is due: when a host that sleeps between
  // frames must run the next one. 0 while work runs every frame (a sequence
  // waiting a frame or the frame's end, a wait condition that already holds,
  // a pending first-frame step or scene load, an active per-frame step that
  // is not Component::followsOnly) and for one frame after a frame that
  // resumed a sequence, ran a first-frame step, loaded a scene or ran the
  // dispatcher (the per-frame steps see it then); +infinity when nothing at
  // all is waiting on time. Input wakes a sleeping host on its own.
  double nextWakeDelay() const;
  // One headless frame: jumps the clock to the next wake-up, or advances by
  // `frameStep` while work runs every frame; by `readyStep` at most when a
  // sequence waits on a condition that already holds (it only wants the next
  // frame), so that long frames for motions do not hold up the logic that
  // polls conditions. Never past the next wake-up. Returns the real seconds
  // advanced.
  double stepHeadless(double frameStep);
  double stepHeadless(double frameStep, double readyStep);

  // Catching up: from the end of the frame in which it is asked for (or of
  // the first later one in which game time runs), the engine runs frames of
  // game time alone, with no input and no drawing and with real time standing
  // still, until `done` holds (asked before each of them) or `maxFrames` have
  // run; the host's next frame goes on from there. Each such frame jumps to
  // the next game-time wake-up, or lasts 1/60 s while work runs every frame.
  // Paused or covered, it waits for the host's frames to run game time again.
  // A newer request replaces an older one.
  void catchUp(std::function<bool()> done, int maxFrames);
  bool catchingUp() const { return catchingUp_; }

  // Host hooks for the input and drawing phases.
  std::function<void()> inputHook;
  std::function<void()> renderHook;

  // True when an enabled component with a per-frame step is active (the host
  // then keeps drawing frames at its rate).
  bool hasActiveUpdaters() const;

  // Counters for tests and benchmarks.
  size_t objectCount() const;
  size_t waitingSequences() const;
  int64_t frameCount() const { return frameCount_; }

  // ---- used by the engine's own parts
  Scheduler& scheduler() { return *scheduler_; }
  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }
  Scene& keptTemplates() { return *keptTemplates_; }
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }
  float deltaTime() const { return delta_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // A second factor on game time that pausing and resuming (the time scale's
  // 0 and 1) leave alone: the table's chosen pace.
  float pace() const { return pace_; }
  void setPace(float p) { pace_ = p > 0 ? p : 1; }
  // Full-screen covers (an ad over the game): while one is up game time
  // stands still, whatever the time scale and pace; real time goes on.
  void addCover() { ++covers_; }
  void removeCover() { covers_ = covers_ > 0 ? covers_ - 1 : 0; }
  bool covered() const { return covers_ > 0; }
  // A headless run that no one watches or plays: nothing is drawn and no
  // input arrives, so the per-frame steps that only keep up the picture or
  // read the keys and the pointer (Component::presentsOnly) are left out.
  // Set before the scene that holds them loads.
  void setUnwatched(bool unwatched) { unwatched_ = unwatched; }
  bool unwatched() const { return unwatched_; }
  // For a host whose scenes build the same way every time (the simulator,
  // which loads the table again for every deal): a load of the scene that
  // runs then puts back what its builder made instead of destroying and
  // building it all again. Every object the build made returns to its place,
  // transform and activity, each of its components becomes a copy of its
  // built self at its own address, and whatever came later goes; the steps
  // run as after a load (OnDisable and OnDestroy of the old, then Awake and
  // OnEnable in the build's order, the first-frame steps next). A scene with
  // a component that has no copy, or whose built objects were deleted or
  // moved, is built again. Set before the scene loads.
  void setReuseScenes(bool reuse) { reuseScenes_ = reuse; }
  // Loads that put the scene back instead of building it.
  int64_t sceneReuses() const { return sceneReuses_; }

  // Holds back Awake/OnEnable of objects created until the matching endBuild;
  // nested builds run the steps when the outermost one ends.
  void beginBuild();
  void endBuild();
  bool building() const { return buildDepth_ > 0; }

  void activateComponent(Component* c);
  void deactivateComponent(Component* c, bool objectDeactivated);
  void registerUpdate(Component* c);
  void unregister(Component* c);
  void queueDestroy(GameObject* g);
  void noteCreated(GameObject* g);
  void noteDeleted(GameObject* g);

 private:
  friend class SceneManager;
  bool everyFrameWork() const;
  // One frame in which `realSeconds` of real and `gameSeconds` of game time pass.
  void advance(double realSeconds, double gameSeconds);
  void runCatchUp();
  // An active per-frame step that moves or counts on its own.
  bool pacedUpdaters() const;
  // Game seconds per real second this frame.
  double gameScale() const { return covered() ? 0.0 : double(timeScale_) * pace_; }
  // Classes seen to keep the base's Update (or Start): none of their
  // components needs the per-frame list (or the first-frame step).
  bool keepsBaseUpdate(const Component* c) const;
  bool keepsBaseStart(const Component* c) const;
  void processSceneLoad();
  void runStarts();
  void runUpdates();
  void processDestroys();
  void compactUpdaters();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> keptTemplates_;

  double gameTime_ = 0;
  double realTime_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  float pace_ = 1;
  int covers_ = 0;
  bool unwatched_ = false;
  int64_t frameCount_ = 0;
  bool worked_ = false;  // the last frame resumed, started, loaded or dispatched something
  uint64_t id_ = 0;

  int buildDepth_ = 0;
  std::vector<GameObject*> built_;
  std::vector<GameObject*> activating_;
  std::vector<Component*> updaters_;
  size_t updaterHoles_ = 0;
  std::vector<Component*> starts_;
  std::vector<const std::type_info*> baseUpdateTypes_, baseStartTypes_;
  std::vector<GameObject*> destroyQueue_, destroying_, destroyTop_;
  size_t objects_ = 0;

  std::function<bool()> catchUpDone_;
  int catchUpFrames_ = 0;
  bool catchingUp_ = false;

  std::string pendingScene_;
  bool hasPendingScene_ = false;

  bool reuseScenes_ = false;
  bool recordingBuild_ = false;
  std::vector<Component*> listedInBuild_;
  std::unique_ptr<SceneSnapshot> snapshot_;
  uint32_t snapshots_ = 0;
  int64_t sceneReuses_ = 0;
};

// RAII form of beginBuild/endBuild.
class BuildScope {
 public:
  BuildScope() { Engine::current().beginBuild(); }
  ~BuildScope() { Engine::current().endBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
