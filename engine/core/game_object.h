#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/message_table.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace dash {

class Behaviour;
class Runtime;

// Layers every scene has; more can be named through Runtime::layers.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
}  // namespace layers

// A scene object: name, tag, layer, an own active flag, a transform and ordered components.
class GameObject : public Object {
 public:
  GameObject(Runtime& runtime, std::string name);
  ~GameObject() override;

  Runtime& runtime() const { return runtime_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_; }
  // Shows or hides the object; enable/disable hooks run inside this call, children included.
  void SetActive(bool active);

  // Adds a component; once the object is active (and not being built) its create and enable hooks
  // run inside this call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  // The first component of type T (subclasses included) in component order, or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsRemoved(*c)) out.push_back(t);
    }
    return out;
  }
  // The first T on this object or its descendants (depth first, in child order).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().template GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  // Calls `operation` on every component of this object that declares it, switched off or not.
  // Returns how many components received it; none is not an error.
  int SendMessage(std::string_view operation, const MessageArg& arg = {});

  bool IsBeingDestroyed() const { return destroying_; }
  // The object's creation number in its runtime: unique, and the same in every run of a seed.
  uint64_t id() const { return order_; }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Behaviour;

  void Attach(std::unique_ptr<Behaviour> component);
  static bool IsRemoved(const Behaviour& c);
  // Runs the hooks for a change of active-in-hierarchy, for this object and its subtree.
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  // Recomputes the cached active-in-hierarchy flag of this object and its subtree.
  void RefreshHierarchyActive();
  void ActivateTree();
  void DeactivateTree();

  Runtime& runtime_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = layers::kDefault;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // cached: own flag and every ancestor's
  bool destroying_ = false;
  bool survivesLoads_ = false;
  bool pendingActivation_ = false;  // built, hooks not run yet
  uint64_t order_ = 0;               // creation order, for deterministic look-ups
  std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace dash
