#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_names.h"
#include "engine/core/prefab.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/runtime_system.h"
#include "engine/core/scene_table.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace dash {

// One running game: its objects, frame loop, clock, scenes, systems and services.
//
// One frame, in order:
//   apply a requested scene load -> start hooks of new components -> fixed steps (fixed-update
//   hooks, physics, contact hooks) -> input snapshot -> interface clicks -> update hooks ->
//   routines and delayed destructions -> animation and its events -> late-update hooks ->
//   render and GUI hooks -> visibility hooks -> end-of-frame routines -> deferred destruction.
// Start hooks also run before each of the later passes for components created in between, so
// no component is updated before its start.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime the game's static helpers (Time, singletons) refer to: the newest alive one.
  static Runtime* Current();

  // Objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vec3 position = {}, Rotation rotation = {},
                          Transform* parent = nullptr);
  // Destroys at the end of this frame (or after `delay` scaled seconds); from then on the object
  // gets no hooks, and handles to it read empty once it is gone.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Behaviour& component);
  void DontDestroyOnLoad(GameObject& object);
  // The first active object with `tag`, in creation order.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_) {
      if (o->destroying_ || !o->activeInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  size_t objectCount() const { return objects_.size(); }

  // Scenes. A load takes effect at the start of the next frame; this frame finishes with the old
  // scene's objects alive and findable.
  SceneTable& scenes() { return scenes_; }
  void LoadScene(int index);
  void ReloadScene() { LoadScene(activeScene_); }
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  int activeSceneIndex() const { return activeScene_; }
  // Loads `index` now (start-up and tests).
  void LoadSceneImmediately(int index);

  // Time and frames.
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  uint64_t frameCount() const { return time_.frameCount; }
  // Runs one whole frame that took `realDelta` seconds.
  void Frame(float realDelta);
  // Runs `frames` frames of `dt` each.
  void Step(int frames, float dt = 1.0f / 60.0f);

  Input& input() { return input_; }
  LayerNames& layers() { return layers_; }
  RoutineScheduler& routines() { return routines_; }

  // Systems: created on first use, called in the order they were first asked for.
  template <class T>
  T& System() {
    auto it = systemIndex_.find(typeid(T));
    if (it != systemIndex_.end()) return *static_cast<T*>(it->second);
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systemIndex_.emplace(typeid(T), system.get());
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Services (store, clock, random, audio, ads, web, opener, renderer) set by the host or a test.
  template <class T>
  void SetService(std::shared_ptr<T> service) {
    services_[typeid(T)] = std::move(service);
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The same, shared: to put a service back after standing another in for it.
  template <class T>
  std::shared_ptr<T> SharedService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  // Application end (a quit button): the host stops after this frame.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // Runs the app-quit hooks once (the host calls it when the program ends).
  void NotifyApplicationQuit();
  // Runs the background hooks (the page's tab hidden or shown again).
  void NotifyApplicationPause(bool paused);

  // Calls `fn` on every live, active and enabled component that has started.
  template <class F>
  void ForEachActiveComponent(F&& fn) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* c = components_[i];
      if (c && Runnable(*c)) fn(*c);
    }
  }

  // Building: objects created inside a scope get their hooks when the outermost scope ends, so a
  // component's create step sees every component and child its builder added.
  class BuildScope {
   public:
    explicit BuildScope(Runtime& r) : r_(r) { ++r_.buildDepth_; }
    ~BuildScope() { r_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Runtime& r_;
  };
  bool building() const { return buildDepth_ > 0; }

 private:
  friend class GameObject;
  friend class Behaviour;

  bool Runnable(const Behaviour& c) const {
    return c.started_ && !c.removed_ && c.enabled_ && !c.owner_->destroying_ &&
           c.owner_->activeInHierarchy();
  }
  void Register(Behaviour& component);
  void Awoken(Behaviour& component) { pendingStart_.push_back(&component); }
  void EndBuild();
  void StartPass();
  void ApplySceneLoad(int index);
  void TickAsyncLoads();
  void TickDelayedDestroys(float scaledDelta);
  void DestroyNow(GameObject& object);
  void FlushDestroyed();
  void MarkDestroying(GameObject& object);
  void NotifyLayerChanged(GameObject& object);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> components_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<GameObject*> pendingBuild_;
  std::vector<GameObject*> destroyQueue_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    float remaining;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<RuntimeSystem>> systems_;
  std::unordered_map<std::type_index, RuntimeSystem*> systemIndex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

  SceneTable scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

  TimeState time_;
  Input input_;
  LayerNames layers_;
  RoutineScheduler routines_;
  uint64_t nextOrder_ = 0;
  int buildDepth_ = 0;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  bool destroyedThisFrame_ = false;
  Runtime* previous_ = nullptr;
};

}  // namespace dash
