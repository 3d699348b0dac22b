// Scene objects. Sections:
//   [creation and destruction]  Create, templates, cloning (Instantiate), Destroy
//   [finding]                   by name, path and tag
//   [activity and hierarchy]    SetActive, parents, sibling order
//   [transform]                 rectangles, local and world position, rotation, scale
//   [components]                adding components, messages
// The affine maps the transforms use are in Math.cpp.
#include "engine/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/BlockPool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Visits a parent before its children. The child count is read again at each step, so children
// that f appends to a node already visited are walked too.
template <class F>
void forEachPreOrder(GameObject* g, F&& f) {
  f(g);
  for (size_t i = 0; i < g->childCount(); ++i) forEachPreOrder(g->child(i), f);
}

// Depth first, a parent before its children and siblings in order. An inactive or destroyed object
// hides its whole subtree, so the search turns back there without looking below.
GameObject* findInTree(GameObject* g, std::string_view name) {
  if (g->destroyed() || !g->activeInHierarchy()) return nullptr;
  if (g->name == name) return g;
  for (size_t i = 0; i < g->childCount(); ++i)
    if (auto* r = findInTree(g->child(i), name)) return r;
  return nullptr;
}

}  // namespace

// ---- creation and destruction ----------------------------------------------------

void* GameObject::operator new(std::size_t size) { return BlockPool::take(size); }
// The sized form lets the pool get back the byte count along with the block.
void GameObject::operator delete(void* p, std::size_t size) noexcept { BlockPool::give(p, size); }

// Frees memory only: OnDisable and OnDestroy are the work of runDestroySteps, which has to run
// before. Components go before the children. The engine is asked for with exists() first because
// current() throws when there is none.
GameObject::~GameObject() {
  components_.clear();
  children_.clear();
  if (inWorld_ && Engine::exists()) Engine::current().noteDeleted(this);
}

// The parent's child list, or the active scene's root list when there is no parent, owns the new
// object; the returned pointer does not.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto& e = Engine::current();
  std::unique_ptr<GameObject> g(new GameObject);
  g->name = std::move(name);
  GameObject* raw = g.get();
  if (parent) {
    // A child made under a template belongs to that template: it stays out of the world, inactive
    // and unannounced to the engine.
    raw->inWorld_ = parent->inWorld_;
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->inWorld_ && parent->activeInHierarchy_;
    parent->children_.push_back(std::move(g));
  } else {
    raw->scene_ = &e.activeScene();
    e.activeScene().roots_.push_back(std::move(g));
  }
  if (raw->inWorld_) e.noteCreated(raw);
  return raw;
}

// A template sits in the scene's templates_ list and not among its roots, so the Find functions do
// not reach it. With inWorld_ false, addComponentImpl stores components without registering or
// activating them.
GameObject* GameObject::CreateTemplate(std::string name, bool keepForRun) {
  auto& e = Engine::current();
  std::unique_ptr<GameObject> g(new GameObject);
  g->name = std::move(name);
  g->inWorld_ = false;
  g->activeInHierarchy_ = false;
  Scene& s = keepForRun ? e.keptTemplates() : e.activeScene();
  g->scene_ = &s;
  GameObject* raw = g.get();
  s.templates_.push_back(std::move(g));
  return raw;
}

// Copies the tree while it is still detached: no engine list is touched and no step runs. The
// world flags and the top object's owner are left to instantiate. Each original is noted in the
// map beside its copy, so references between parts can be pointed at the copies afterwards.
std::unique_ptr<GameObject> GameObject::cloneTree(const GameObject& src, CloneMap& map) {
  std::unique_ptr<GameObject> g(new GameObject);
  g->name = src.name;
  g->tag = src.tag;
  g->activeSelf_ = src.activeSelf_;
  g->localPosition = src.localPosition;
  g->localRotation = src.localRotation;
  g->localScale = src.localScale;
  g->sizeDelta = src.sizeDelta;
  g->anchorMin = src.anchorMin;
  g->anchorMax = src.anchorMax;
  g->pivot = src.pivot;
  map.objects_.emplace_back(&src, g.get());
  g->components_.reserve(src.components_.size());
  g->children_.reserve(src.children_.size());
  for (auto& c : src.components_) {
    // The class record copies the component as its concrete type; the owner and the bookkeeping
    // fields are then set for the new object.
    auto copy = c->class_->clone(*c);
    copy->gameObject_ = g.get();
    copy->class_ = c->class_;
    copy->wantsUpdate_ = c->wantsUpdate_;
    map.components_.emplace_back(c.get(), copy.get());
    g->components_.push_back(std::move(copy));
  }
  for (auto& ch : src.children_) {
    auto cc = cloneTree(*ch, map);
    cc->parent_ = g.get();
    g->children_.push_back(std::move(cc));
  }
  return g;
}

// Sorts the pairs by the original's address once the tree is complete; instantiate looks up the
// twin only after this. std::less is used because a plain < between pointers to unrelated objects
// has no guaranteed order.
void CloneMap::seal() {
  const auto byOriginal = [](const auto& a, const auto& b) {
    return std::less<const void*>{}(a.first, b.first);
  };
  std::sort(objects_.begin(), objects_.end(), byOriginal);
  std::sort(components_.begin(), components_.end(), byOriginal);
}

// The maps of the clones being made on this thread, one per nesting level (a
// component's OnCloned may clone again); they keep their memory between clones.
class CloneMapLease {
 public:
  // The first clone finds depth 0 and uses map 0; a clone made inside its OnCloned finds depth 1
  // and uses map 1. The maps are held by pointer, so growing the list for the inner one leaves the
  // outer reference valid.
  CloneMapLease() {
    if (depth() == maps().size()) maps().push_back(std::make_unique<CloneMap>());
    map_ = maps()[depth()++].get();
  }
  // Leases end in the reverse order of their start, as scopes do, so lowering the depth frees
  // exactly this level's map.
  ~CloneMapLease() {
    map_->clear();
    --depth();
  }
  CloneMapLease(const CloneMapLease&) = delete;
  CloneMapLease& operator=(const CloneMapLease&) = delete;
  CloneMap& map() { return *map_; }

 private:
  static std::vector<std::unique_ptr<CloneMap>>& maps() {
    thread_local std::vector<std::unique_ptr<CloneMap>> m;
    return m;
  }
  static size_t& depth() {
    thread_local size_t d = 0;
    return d;
  }
  CloneMap* map_;
};

namespace {

// Falls back to the raw type name when demangling fails. The readable text is allocated with
// malloc, hence std::free, which also accepts null.
std::string typeName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return out;
}

// Walks up and puts each ancestor in front, giving for example "Canvas/Panel/Button", the same
// form that Find takes.
std::string pathOf(const GameObject* g) {
  std::string path = g->name;
  for (g = g->parent(); g; g = g->parent()) path = g->name + "/" + path;
  return path;
}

// The first component in the tree of `g` that has no copy, or null.
const Component* firstUncloneable(const GameObject& g) {
  for (auto& c : g.components())
    if (!c->cloneable()) return c.get();
  for (auto& ch : g.children())
    if (const Component* c = firstUncloneable(*ch)) return c;
  return nullptr;
}

}  // namespace

// Scene objects may hold components without a copy; for them the question comes up only when
// instantiate is asked to clone them.
void GameObject::refuseUncloneable(const std::type_info& type) const {
  if (inWorld_) return;
  const std::string what = typeName(type);
  throw std::logic_error("component " + what + " cannot be added to the template \"" + pathOf(this) +
                         "\": a template's components are copied into every clone, and " + what +
                         " has no copy constructor; give it one, or add it to the clones instead");
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  return instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

// Builds the copy detached, attaches it, sets the flags and calls OnCloned, and only then
// announces it to the engine. When `twin` is given, it receives the copy of the component
// `twinOf`.
GameObject* GameObject::instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays,
                                    const Component* twinOf, Component** twin) {
  auto& e = Engine::current();
  // The whole tree is checked before anything is built, so a refusal leaves no half-made clone
  // behind.
  if (const Component* c = firstUncloneable(original)) {
    const std::string what = typeName(typeid(*c));
    throw std::logic_error(
        "\"" + pathOf(&original) + "\" cannot be cloned: its part \"" + pathOf(c->gameObject()) +
        "\" holds a " + what +
        ", which has no copy constructor; give it one, or add it to the clone after cloning");
  }
  // Held until the function returns, because the OnCloned calls below still read the map and may
  // start clones of their own.
  CloneMapLease lease;
  CloneMap& map = lease.map();
  auto tree = cloneTree(original, map);
  map.seal();
  if (twin) *twin = CloneMap::find(map.components_, twinOf);
  GameObject* raw = tree.get();
  // The destination decides, not the original: a template cloned with no parent becomes a scene
  // object, and anything cloned under a template becomes part of that template.
  const bool world = parent ? parent->inWorld_ : true;
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(tree));
  } else {
    raw->scene_ = &e.activeScene();
    e.activeScene().roots_.push_back(std::move(tree));
  }
  // Has to follow the attachment, since both setters work out local values from the new parent.
  // The local scale stays as copied. Originals outside the world keep their local values.
  if (worldPositionStays && original.inWorld_) {
    raw->setRotation(original.rotation());
    raw->setPosition(original.position());
  }
  // Parents come first, so a child reads its parent's final activity. OnCloned runs in the same
  // pass: objects later in the walk do not have their flags yet.
  forEachPreOrder(raw, [&](GameObject* g) {
    g->inWorld_ = world;
    g->activeInHierarchy_ = world && g->activeSelf_ && (g->parent_ ? g->parent_->activeInHierarchy_ : true);
    for (auto& c : g->components_) c->OnCloned(map);
  });
  if (!world) return raw;
  // The build holds back Awake and OnEnable until every object of the clone has been announced and
  // its per-frame steps registered.
  e.beginBuild();
  forEachPreOrder(raw, [&](GameObject* g) {
    e.noteCreated(g);
    for (auto& c : g->components_)
      if (c->wantsUpdate_) e.registerUpdate(c.get());
  });
  e.endBuild();
  return raw;
}

// Scene objects wait for the deferred destruction at the end of the frame. Templates have no steps
// to run and go at once.
void GameObject::Destroy(GameObject* object) {
  if (!object) return;
  if (!object->inWorld_) {
    DestroyImmediate(object);
    return;
  }
  Engine::current().queueDestroy(object);
}

// Two passes over the tree: every active object is deactivated before the first OnDestroy runs.
// Objects outside the world have no steps.
void GameObject::runDestroySteps(GameObject* object) {
  auto& e = Engine::current();
  if (!object->inWorld_) return;
  // Steps first (the subtree is still whole), then the memory.
  if (object->activeInHierarchy_) {
    forEachPreOrder(object, [&](GameObject* g) {
      if (!g->activeInHierarchy_) return;
      g->activeInHierarchy_ = false;
      for (auto& c : g->components_) e.deactivateComponent(c.get(), true);
    });
  }
  forEachPreOrder(object, [&](GameObject* g) {
    g->activeInHierarchy_ = false;
    for (auto& c : g->components_) {
      // The flag is cleared before the call, so a second run over the same object does not repeat
      // OnDestroy. Components that were not awoken get none.
      if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
      }
      c->StopAllSequences();
      e.unregister(c.get());
    }
  });
}

// The container is looked up after the steps, because a step may have moved the object to another
// parent.
void GameObject::DestroyImmediate(GameObject* object) {
  if (!object) return;
  runDestroySteps(object);
  auto* from = object->container();
  if (!from) return;
  // Recently made objects are usually the ones going: search from the back.
  auto it = std::find_if(from->rbegin(), from->rend(), [&](auto& p) { return p.get() == object; });
  if (it == from->rend()) return;
  // Ownership leaves the list before the destructor runs, so the list is already whole if the
  // destructor touches it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  // A reverse iterator's base lies one past its element: for the element at index 2, base() is
  // index 3, while std::next(it).base() is index 2, the one to erase.
  from->erase(std::next(it).base());
  owned.reset();
}

// No object in the list may lie below another one in it: freeing the upper one would take the
// lower one's container with it while that container is still listed for a sweep.
void GameObject::DestroyBatch(const std::vector<GameObject*>& objects) {
  for (GameObject* g : objects) {
    g->dying_ = true;
    runDestroySteps(g);
  }
  // The containers that lose objects, each once, found before anything is
  // freed. A batch is mostly one or two objects: the first few containers are
  // listed on the stack, more in a vector.
  using Container = std::vector<std::unique_ptr<GameObject>>;
  std::array<Container*, 8> few{};
  size_t fewCount = 0;
  std::vector<Container*> more;
  const auto listed = [&](Container* c) {
    // Only the filled part of the array is compared; the remaining slots are null.
    const auto fewEnd = few.begin() + std::ptrdiff_t(fewCount);
    return std::find(few.begin(), fewEnd, c) != fewEnd ||
           std::find(more.begin(), more.end(), c) != more.end();
  };
  for (GameObject* g : objects) {
    Container* c = g->container();
    if (!c || listed(c)) continue;
    if (fewCount < few.size())
      few[fewCount++] = c;
    else
      more.push_back(c);
  }
  // One pass over each: the survivors keep their order at the front, the
  // dying go from the back, each taken out of the container before its
  // destructor runs (a destructor may touch the container).
  const auto sweep = [](Container& c) {
    // With A, x, B, y and x, y dying, B is swapped with x, giving A, B, x, y and keep = 2; then y
    // and x are popped.
    size_t keep = 0;
    for (size_t i = 0; i < c.size(); ++i)
      if (!c[i]->dying_) {
        if (keep != i) std::swap(c[keep], c[i]);
        ++keep;
      }
    while (c.size() > keep) {
      std::unique_ptr<GameObject> owned = std::move(c.back());
      c.pop_back();
      owned.reset();
    }
  };
  for (size_t i = 0; i < fewCount; ++i) sweep(*few[i]);
  for (Container* c : more) sweep(*c);
}

// ---- finding --------------------------------------------------------------------

std::vector<GameObject*> allRootObjects() {
  // Gives a copy of the root pointers, the active scene's first and then the kept scene's, so an
  // active-scene object wins when names are equal.
  std::vector<GameObject*> out;
  auto& e = Engine::current();
  for (auto& r : e.activeScene().roots()) out.push_back(r.get());
  for (auto& r : e.keptScene().roots()) out.push_back(r.get());
  return out;
}

// A plain name is searched at any depth. A path must start at a root: "Canvas/Panel/Button" splits
// at index 6 into the root "Canvas" and the rest "Panel/Button". Where roots share a name, the
// next one is tried if the first does not lead to an active object.
GameObject* GameObject::Find(std::string_view nameOrPath) {
  const auto slash = nameOrPath.find('/');
  for (GameObject* root : allRootObjects()) {
    if (slash == std::string_view::npos) {
      if (auto* r = findInTree(root, nameOrPath)) return r;
    } else if (root->name == nameOrPath.substr(0, slash) && root->activeInHierarchy_ &&
               !root->pendingDestroy_) {
      GameObject* r = root->FindChild(nameOrPath.substr(slash + 1));
      // FindChild also returns inactive objects, so activity is tested here.
      if (r && r->activeInHierarchy_) return r;
    }
  }
  return nullptr;
}

// Collects every match before taking the first, so it costs as much as the full list.
GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

// The lambda receives itself as a parameter in order to recurse. Inactive objects and those
// waiting for destruction cut off their whole subtree.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  auto walk = [&](auto& self, GameObject* g) -> void {
    if (g->pendingDestroy_ || !g->activeInHierarchy_) return;
    if (g->tag == tag) out.push_back(g);
    for (auto& c : g->children_) self(self, c.get());
  };
  for (GameObject* root : allRootObjects()) walk(walk, root);
  return out;
}

// Goes down one level per path part and takes the first child of that name, without trying a later
// namesake if the rest fails. Inactive children count. An empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* g = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : g->children_)
      if (c->name == part && !c->pendingDestroy_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    g = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(g);
}

// ---- activity and hierarchy ---------------------------------------------------------

void GameObject::SetActive(bool active) {
  // activeSelf_ is the object's own setting; whether it is really active also depends on its
  // ancestors, which refreshActive works out.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActive();
}

void GameObject::refreshActive() {
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  const bool now = inWorld_ && parentActive && activeSelf_;
  // Descendants depend on the levels above only through this flag, so when it does not change the
  // walk can stop here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  auto& e = Engine::current();
  // Index loops, because the steps called here may add components or children and so reallocate
  // the lists.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (now)
      e.activateComponent(components_[i].get());
    else
      e.deactivateComponent(components_[i].get(), true);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
}

// The list that owns this object. Only a root uses scene_, so the parent is tested first; null
// means that neither is set.
std::vector<std::unique_ptr<GameObject>>* GameObject::container() const {
  if (parent_) return &parent_->children_;
  if (!scene_) return nullptr;
  return inWorld_ ? &scene_->roots_ : &scene_->templates_;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

// Strict: an object is not a child of itself, and a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// Refusals are logged and change nothing. Otherwise ownership moves from the old list to the end
// of the new one, and the activity is worked out again under the new parent.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would cut the subtree off from its scene and leave the walks up the parents without an
  // end.
  if (newParent == this || (newParent && newParent->IsChildOf(this))) {
    Log::Write("SetParent refused: \"" + name + "\" cannot become a child of itself or its descendant");
    return;
  }
  if (newParent && newParent->inWorld_ != inWorld_) {
    Log::Write("SetParent refused: a template and a scene object cannot be mixed");
    return;
  }
  // Read while the old parent is still in place; after the move these would give values under the
  // new one.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  auto* from = container();
  auto it = std::find_if(from->begin(), from->end(), [&](auto& p) { return p.get() == this; });
  // Keeps the object alive between leaving one list and entering the other.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->erase(it);
  // parent_ is still the old one here, so this finds the scene the object comes from. A child that
  // becomes a root therefore stays in that scene, even when it is the kept one.
  Scene* home = scene();
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(owned));
  } else {
    parent_ = nullptr;
    scene_ = home ? home : &Engine::current().activeScene();
    (inWorld_ ? scene_->roots_ : scene_->templates_).push_back(std::move(owned));
  }
  if (worldPositionStays) {
    setRotation(wr);
    if (parent_) {
      const Vec3 ps = parent_->lossyScale();
      // A world scale of 2 under a parent scale of 4 becomes a local 0.5. On an axis where the
      // parent's scale is 0 no local value can restore it, so the world scale is taken as it is.
      localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                    ps.z != 0 ? ws.z / ps.z : ws.z};
    } else {
      localScale = ws;
    }
    setPosition(wp);
  }
  if (inWorld_) refreshActive();
}

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetAsLastSibling() {
  auto* c = container();
  if (c) SetSiblingIndex(c->size() - 1);
}

// The index is the final position, and one past the end is clamped to the last. Moving A to 2 in
// A, B, C, D first gives B, C, D, then B, C, A, D.
void GameObject::SetSiblingIndex(size_t index) {
  auto* c = container();
  if (!c || c->empty()) return;
  if (index >= c->size()) index = c->size() - 1;
  auto it = std::find_if(c->begin(), c->end(), [&](auto& p) { return p.get() == this; });
  const size_t from = size_t(it - c->begin());
  if (from == index) return;
  auto owned = std::move(*it);
  c->erase(it);
  c->insert(c->begin() + std::ptrdiff_t(index), std::move(owned));
}

// Returns 0 as well when the object is in no list.
size_t GameObject::GetSiblingIndex() const {
  auto* c = container();
  if (!c) return 0;
  for (size_t i = 0; i < c->size(); ++i)
    if ((*c)[i].get() == this) return i;
  return 0;
}

// ---- transform -------------------------------------------------------------------

Vec2 GameObject::rectSize() const {
  // Anchors at one point (no stretch, the common case) take nothing from the
  // parent's rectangle: no walk up the tree.
  if (!parent_ || (anchorMin.x == anchorMax.x && anchorMin.y == anchorMax.y)) return sizeDelta;
  // Anchors 0 to 1 in a parent 800 wide with a sizeDelta of -20 give 780. A stretched parent asks
  // its own parent in turn.
  const Vec2 p = parent_->rectSize();
  return {sizeDelta.x + (anchorMax.x - anchorMin.x) * p.x, sizeDelta.y + (anchorMax.y - anchorMin.y) * p.y};
}

void GameObject::setSize(Vec2 size) {
  // Undoes rectSize: a wanted 780 under a parent 800 wide with anchors 0 to 1 stores -20. Without
  // a parent the size is stored unchanged.
  const Vec2 p = parent_ ? parent_->rectSize() : Vec2{};
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.x, size.y - (anchorMax.y - anchorMin.y) * p.y};
}

// Where the object's pivot lies when localPosition is zero, measured from the parent's pivot. For
// a parent 800 wide with pivot 0.5, both anchors at 1 give (1 - 0.5) * 800 = 400; anchors 0 to 1
// with an own pivot of 0.25 give -200.
Vec2 GameObject::anchorReference() const {
  if (!parent_) return {};
  const Vec2 p = parent_->rectSize();
  const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {(ax - parent_->pivot.x) * p.x, (ay - parent_->pivot.y) * p.y};
}

Affine GameObject::localToParent() const {
  Affine a;
  // No rotation (most objects): the matrix is the identity already.
  if (localRotation.x != 0 || localRotation.y != 0 || localRotation.z != 0)
    rotationMatrix(localRotation, a.m);
  // Scaling the columns makes the matrix rotation times scale: a point is scaled along the
  // object's own axes first and turned after.
  for (int i = 0; i < 3; ++i) {
    a.m[i][0] *= localScale.x;
    a.m[i][1] *= localScale.y;
    a.m[i][2] *= localScale.z;
  }
  const Vec2 ref = anchorReference();
  a.t = {ref.x + localPosition.x, ref.y + localPosition.y, localPosition.z};
  return a;
}

Affine GameObject::localToWorld() const {
  if (!parent_) return localToParent();
  // Usually the ancestors are mere shifts: add their offset, skip the product.
  Vec3 base;
  if (parent_->shiftToWorld(base)) {
    Affine a = localToParent();
    a.t = {base.x + a.t.x, base.y + a.t.y, base.z + a.t.z};
    return a;
  }
  return parent_->localToWorld() * localToParent();
}

// Succeeds only if this object and all its ancestors have no rotation and a scale of exactly 1;
// `out` is left alone otherwise. Callers then take the full matrix path.
bool GameObject::shiftToWorld(Vec3& out) const {
  if (localRotation.x != 0 || localRotation.y != 0 || localRotation.z != 0 || localScale.x != 1 ||
      localScale.y != 1 || localScale.z != 1)
    return false;
  Vec3 base;
  if (parent_ && !parent_->shiftToWorld(base)) return false;
  const Vec2 ref = anchorReference();
  const Vec3 t{ref.x + localPosition.x, ref.y + localPosition.y, localPosition.z};
  // Summed from the root down, as the product of the whole chain sums them.
  out = parent_ ? Vec3{base.x + t.x, base.y + t.y, base.z + t.z} : t;
  return true;
}

// The world position is that of the pivot, the origin of the local space, so the translation part
// alone is enough.
Vec3 GameObject::position() const {
  Vec3 p;
  if (shiftToWorld(p)) return p;
  return localToWorld().t;
}

// Solves for localPosition, so that position() then gives `world`. The object's own rotation and
// scale play no part, as they turn and stretch around this very point.
void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Vec2 ref = anchorReference();
  Vec3 base;
  if (parent_->shiftToWorld(base)) {
    // With a parent offset of 100 and an anchor reference of 50, a world x of 180 is stored as 30.
    // Anchors do not affect z.
    localPosition = {world.x - base.x - ref.x, world.y - base.y - ref.y, world.z - base.z};
    return;
  }
  const Vec3 local = parent_->localToWorld().inverse().apply(world);
  localPosition = {local.x - ref.x, local.y - ref.y, local.z};
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

// Takes the parent's world rotation off from the left, matching the order of the product in
// rotation().
void GameObject::setRotation(Quat world) {
  localRotation = parent_ ? parent_->rotation().inverse() * world : world;
}

// Multiplied axis by axis up the chain; rotations between the levels are not taken into account.
Vec3 GameObject::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// uv runs from (0, 0) to (1, 1) across the rectangle, and the pivot's own uv gives position(). For
// a width of 200 and a pivot of 0.5, uv.x = 1 is local x 100.
Vec3 GameObject::worldPointOfRect(Vec2 uv) const {
  const Vec2 s = rectSize();
  return localToWorld().apply({(uv.x - pivot.x) * s.x, (uv.y - pivot.y) * s.y, 0});
}

// ---- components -------------------------------------------------------------------

Component* GameObject::addComponentImpl(std::unique_ptr<Component> c, bool wantsUpdate,
                                        ComponentClass* type) {
  // The links are set before the component is activated, since its steps may already need its
  // object.
  c->gameObject_ = this;
  c->class_ = type;
  c->wantsUpdate_ = wantsUpdate;
  Component* raw = c.get();
  if (components_.empty()) components_.reserve(4);
  components_.push_back(std::move(c));
  // On a template the component is only stored; its clones are registered and activated by
  // instantiate.
  if (!inWorld_) return raw;
  auto& e = Engine::current();
  if (wantsUpdate) e.registerUpdate(raw);
  e.activateComponent(raw);
  return raw;
}

// Returns how many components handled the message, an object's own before those below it. An
// inactive scene object stops the message for its whole subtree unless includeInactive is set;
// templates, being inactive by nature, are let through.
int GameObject::BroadcastMessage(std::string_view name, bool includeInactive) {
  if (!includeInactive && inWorld_ && !activeInHierarchy_) return 0;
  int handled = 0;
  // Index loops: a handler may add components or children.
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->ReceiveMessage(name)) ++handled;
  for (size_t i = 0; i < children_.size(); ++i)
    handled += children_[i]->BroadcastMessage(name, includeInactive);
  return handled;
}

}  // namespace engine
