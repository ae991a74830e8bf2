#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/message_table.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"

namespace dash {

class Collider2D;
struct Collision2D;

// Base of every component, the runtime's own and the game's. The runtime calls the hooks; each is
// virtual and a subclass that overrides one chains the base explicitly if it wants its step.
class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }
  Runtime& runtime() const { return owner_->runtime(); }

  bool enabled() const { return enabled_; }
  // Switches the component on or off; the enable/disable hook runs inside this call.
  void set_enabled(bool on);
  bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }
  // Whether its start hook has run; no other hook reaches a component before that.
  bool hasStarted() const { return started_; }
  bool isRemoved() const { return removed_; }

  template <class T>
  T* GetComponent() const {
    return owner_->GetComponent<T>();
  }
  const std::string& tag() const { return owner_->tag(); }
  bool CompareTag(std::string_view t) const { return owner_->CompareTag(t); }

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnDisable() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}
  virtual void OnSceneLoaded(int /*sceneIndex*/) {}
  virtual void OnApplicationQuit() {}
  // The program went to the background (true) or came back (false): a hidden browser tab.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Timed routines owned by this component. They end when the object is hidden or destroyed.
  RoutineId StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }
  RoutineId StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Calls `fn` after `delay` scaled seconds, then every `period` (read now) seconds; a delay of
  // 0 calls it at once. Cancelled by name, by CancelInvoke() or by hiding the object.
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period);
  void CancelInvoke(std::string_view name) { StopRoutine(name); }
  bool IsInvoking(std::string_view name) const { return IsRoutineRunning(name); }

  // Operations callable by message and animation event; see DASH_MESSAGES.
  static const MessageTable& Messages();
  virtual const MessageTable& messages() const { return Messages(); }

 protected:
  // Runtime components hook themselves into their system here, when added to an object, before
  // any create hook; game components use Awake instead.
  virtual void OnAttach() {}

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool removed_ = false;
};

}  // namespace dash
