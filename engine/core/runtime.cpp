/*
 * Owns the game objects and drives them frame by frame. Frame applies a pending scene load first,
 * then runs start hooks, fixed steps, updates, routines, delayed destroys, animation, late updates
 * and rendering, and ends by carrying out queued destroys. Objects created inside a build scope
 * are held back, so their create and enable hooks run only once the outermost scope closes.
 * Destruction has two stages: marking takes effect at once, while the object's hooks and the
 * release of its memory come later, which keeps raw pointers held by running loops usable.
 */
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/core/log.h"

namespace dash {
namespace {
Runtime* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr float kAsyncProgressPerFrame = 0.3f;
}  // namespace

// Runtimes nest: the newest becomes current and its destructor restores the one before, so they
// must be destroyed in reverse order of creation.
Runtime::Runtime() : previous_(g_current) { g_current = this; }

Runtime::~Runtime() {
  // Scene objects go first, with their hooks, while systems and services still exist.
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  for (GameObject* o : roots) MarkDestroying(*o);
  for (GameObject* o : roots) DestroyNow(*o);
  FlushDestroyed();
  objects_.clear();
  routines_.Compact();
  systems_.clear();
  g_current = previous_;
}

Runtime* Runtime::Current() { return g_current; }

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *object;
  o.order_ = nextOrder_++;
  // Inside a build scope the object only joins a list; EndBuild runs its hooks once its components
  // and children are in place.
  if (building()) {
    o.pendingActivation_ = true;
    pendingBuild_.push_back(&o);
  }
  objects_.push_back(std::move(object));
  if (parent) o.transform().SetParent(parent);
  return o;
}

GameObject& Runtime::Instantiate(const Prefab& prefab, Vec3 position, Rotation rotation,
                                 Transform* parent) {
  GameObject* root = nullptr;
  {
    BuildScope scope(*this);
    root = &CreateObject(prefab.name, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    if (prefab.build) prefab.build(*root);
  }
  return *root;
}

void Runtime::EndBuild() {
  // Nested scopes only count down, so a prefab instantiated by a builder waits for the outermost
  // scope.
  if (--buildDepth_ > 0) return;
  // Creation order puts parents before their children, so one pass activates each tree top-down.
  std::vector<GameObject*> built;
  // Swapped out first, because hooks run below may instantiate more and refill pendingBuild_.
  built.swap(pendingBuild_);
  for (GameObject* o : built) o->pendingActivation_ = false;
  for (GameObject* o : built) {
    if (o->destroying_ || !o->activeInHierarchy()) continue;
    Transform* parent = o->transform().parent();
    // A parent from the same batch activates its children through its own ActivateTree; an object
    // placed under an older parent has to start here.
    bool parentJustBuilt =
        parent && std::find(built.begin(), built.end(), &parent->gameObject()) != built.end();
    if (!parentJustBuilt) o->ActivateTree();
  }
}

void Runtime::Register(Behaviour& component) { components_.push_back(&component); }

void Runtime::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Runtime::Destroy(GameObject& object, float delay) {
  if (object.destroying_) return;
  if (delay > 0) {
    // A handle, not a pointer, so an object that dies before the delay ends simply drops out.
    delayedDestroys_.push_back({Ref<GameObject>(object), delay});
    return;
  }
  // Hooks of a destroyed object stop now; its disable and destroyed hooks run at the frame's end.
  MarkDestroying(object);
  destroyQueue_.push_back(&object);
}

void Runtime::Destroy(Behaviour& component) {
  if (component.removed_) return;
  GameObject& o = *component.owner_;
  routines_.StopAll(component);
  if (component.awoken_ && component.enabled_ && o.activeInHierarchy() && !o.destroying_) {
    component.OnDisable();
  }
  // Set before OnDestroy so a second Destroy from that hook returns early. The component's memory
  // stays until FlushDestroyed, so loops already holding it can go on.
  component.removed_ = true;
  if (component.awoken_) component.OnDestroy();
  destroyedThisFrame_ = true;
}

// Runs the disable and destroyed hooks of a subtree, children first, then forgets it.
void Runtime::DestroyNow(GameObject& object) {
  // A copy, since each child detaches from this object during the loop.
  std::vector<Transform*> kids = object.transform().children();
  for (Transform* t : kids) DestroyNow(t->gameObject());
  // Reads the own flags up to the root; children are handled before this object detaches, so their
  // ancestors are still reachable.
  bool active = true;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) active = false;
  }
  for (auto& c : object.components_) {
    routines_.StopAll(*c);
    if (c->removed_) continue;
    if (c->awoken_ && c->enabled_ && active) c->OnDisable();
  }
  // A separate loop, so the disable hooks of this object have run before its first destroyed hook.
  for (auto& c : object.components_) {
    if (c->removed_) continue;
    c->removed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  object.transform().DetachFromParent();
  object.MarkDead();
  for (auto& c : object.components_) c->MarkDead();
  destroyedThisFrame_ = true;
}

void Runtime::FlushDestroyed() {
  if (!destroyedThisFrame_) return;
  destroyedThisFrame_ = false;
  // The raw pointer lists are filtered first, because the tests read components that the later
  // erases free.
  std::erase_if(components_, [](Behaviour* c) { return c->removed_ || !c->alive(); });
  std::erase_if(pendingStart_, [](Behaviour* c) { return c->removed_ || !c->alive(); });
  for (auto& o : objects_) {
    if (o->alive()) {
      std::erase_if(o->components_, [](const std::unique_ptr<Behaviour>& c) {
        return c->removed_;
      });
    }
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->transform().parent()) root = &root->transform().parent()->gameObject();
  root->survivesLoads_ = true;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
  // objects_ keeps creation order, so of several matches the oldest wins.
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

GameObject* Runtime::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroying_ && o->name_ == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

void Runtime::LoadScene(int index) {
  if (!scenes_.Has(index)) {
    LogLine("scene " + std::to_string(index) + " does not exist; load ignored");
    return;
  }
  // Only noted here; Frame does the load at its start, so the caller's objects outlive this call
  // and the last request before then wins.
  pendingScene_ = index;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneIndex = index;
  if (!scenes_.Has(index)) {
    LogLine("scene " + std::to_string(index) + " does not exist; load ignored");
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void Runtime::LoadSceneImmediately(int index) {
  if (!scenes_.Has(index)) {
    LogLine("scene " + std::to_string(index) + " does not exist; load ignored");
    return;
  }
  ApplySceneLoad(index);
}

void Runtime::ApplySceneLoad(int index) {
  std::vector<GameObject*> roots;
  for (auto& o : objects_) {
    if (!o->transform().parent() && !o->survivesLoads_ && !o->destroying_) roots.push_back(o.get());
  }
  for (GameObject* o : roots) MarkDestroying(*o);
  for (GameObject* o : roots) DestroyNow(*o);
  for (GameObject* o : destroyQueue_) {
    // Objects queued by Destroy were left out of roots; some may have gone already with an
    // ancestor.
    if (o->alive()) DestroyNow(*o);
  }
  destroyQueue_.clear();
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
  routines_.Compact();
  FlushDestroyed();
  for (auto& s : systems_) s->OnSceneUnloaded();

  activeScene_ = index;
  // Taken before the build, so OnSceneLoaded reaches only objects carried over, and does so after
  // the new scene's create and enable hooks have run.
  std::vector<GameObject*> survivors;
  for (auto& o : objects_) survivors.push_back(o.get());
  {
    BuildScope scope(*this);
    scenes_.builder(index)(*this);
  }
  for (GameObject* o : survivors) {
    if (!o->alive() || o->destroying_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Behaviour& c = *o->components_[i];
      if (!c.removed_ && c.awoken_) c.OnSceneLoaded(index);
    }
  }
}

void Runtime::TickAsyncLoads() {
  for (auto& op : asyncLoads_) {
    if (op->isDone) continue;
    if (op->progress < 0.9f) {
      // From 0 the progress reads 0.3, 0.6 and 0.9, then holds until activation is allowed and no
      // other load is pending; Frame applies the scene in that same frame.
      op->progress = std::min(0.9f, op->progress + kAsyncProgressPerFrame);
    } else if (op->allowSceneActivation && pendingScene_ < 0) {
      pendingScene_ = op->sceneIndex;
      op->progress = 1;
      op->isDone = true;
    }
  }
  std::erase_if(asyncLoads_, [](const std::shared_ptr<AsyncOperation>& op) { return op->isDone; });
}

void Runtime::StartPass() {
  if (pendingStart_.empty()) return;
  std::vector<Behaviour*> waiting;
  // Start hooks may create objects whose components join this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* c = pendingStart_[i];
    if (c->removed_ || c->owner_->destroying_ || c->started_) continue;
    // Disabled or inactive components stay queued and are tried again on later passes.
    if (!c->enabled_ || !c->owner_->activeInHierarchy()) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  pendingStart_.swap(waiting);
}

void Runtime::TickDelayedDestroys(float scaledDelta) {
  if (delayedDestroys_.empty()) return;
  std::vector<GameObject*> due;
  for (auto& d : delayedDestroys_) {
    // The delay runs in scaled time and includes the frame it was set in, if set before this step:
    // 0.5 set in Update at 0.25 per frame ends in the next frame.
    d.remaining -= scaledDelta;
    if (d.remaining <= 0 && d.object) due.push_back(d.object.get());
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.remaining <= 0 || !d.object; });
  for (GameObject* o : due) Destroy(*o);
}

void Runtime::NotifyLayerChanged(GameObject& object) {
  for (auto& s : systems_) s->OnLayerChanged(object);
}

void Runtime::Quit() { quitRequested_ = true; }

void Runtime::NotifyApplicationQuit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  ForEachActiveComponent([](Behaviour& c) { c.OnApplicationQuit(); });
}

void Runtime::NotifyApplicationPause(bool paused) {
  ForEachActiveComponent([paused](Behaviour& c) { c.OnApplicationPause(paused); });
}

void Runtime::Frame(float realDelta) {
  TimeState& t = time_;
  ++t.frameCount;
  // Negative deltas become 0 and a long stall is cut to maximumDeltaTime.
  float unscaled = std::clamp(realDelta, 0.0f, t.maximumDeltaTime);
  t.unscaledDeltaTime = unscaled;
  t.unscaledTime += unscaled;

  TickAsyncLoads();
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    pendingScene_ = -1;
    ApplySceneLoad(index);
  }
  // The scale is read after the load: scene code may have changed it.
  t.deltaTime = unscaled * t.timeScale;
  t.time += t.deltaTime;
  StartPass();

  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  float frameDelta = t.deltaTime;
  while (t.fixedAccumulator >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    // With a step of 0.02 and 0.25 accumulated, eight steps run and the remaining 0.09 is
    // discarded.
    if (++steps > kMaxFixedStepsPerFrame) {
      t.fixedAccumulator = 0;  // fell behind: drop the backlog rather than spiral
      break;
    }
    // During fixed steps deltaTime reads as the step length; it is put back before start hooks and
    // updates run.
    t.deltaTime = t.fixedDeltaTime;
    ForEachActiveComponent([](Behaviour& c) { c.FixedUpdate(); });
    for (auto& s : systems_) s->FixedStep(t.fixedDeltaTime);
    t.deltaTime = frameDelta;
    StartPass();
  }
  t.deltaTime = frameDelta;

  input_.BeginFrame();
  StartPass();
  for (auto& s : systems_) s->PreUpdate();
  ForEachActiveComponent([](Behaviour& c) { c.Update(); });

  routines_.Tick(t.frameCount, t.deltaTime);
  TickDelayedDestroys(t.deltaTime);

  for (auto& s : systems_) s->Animate(t.deltaTime, t.unscaledDeltaTime);

  StartPass();
  ForEachActiveComponent([](Behaviour& c) { c.LateUpdate(); });

  for (auto& s : systems_) s->Render();
  ForEachActiveComponent([](Behaviour& c) { c.OnGUI(); });
  for (auto& s : systems_) s->AfterRender();

  routines_.TickEndOfFrame(t.frameCount);

  std::vector<GameObject*> queue;
  // Swapped out so a Destroy called from a disable or destroyed hook goes to the next frame's
  // queue instead of changing this list.
  queue.swap(destroyQueue_);
  for (GameObject* o : queue) {
    if (o->alive()) DestroyNow(*o);
  }
  routines_.Compact();
  FlushDestroyed();
}

void Runtime::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

}  // namespace dash
