#pragma once

#include <string_view>
#include <vector>

#include "engine/core/rotation.h"
#include "engine/core/vec.h"

namespace dash {

class GameObject;
class Transform;

enum class Space { Self, World };

// Told whenever a transform or one of its ancestors is written (physics moves bodies from it).
class TransformListener {
 public:
  virtual void OnTransformChanged(Transform& changed) = 0;

 protected:
  ~TransformListener() = default;
};

// Position, rotation and scale of an object, relative to its parent. Children follow the parent's
// position, rotation and scale; a half-turn about y mirrors the children without any scale change.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // World space.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Rotation rotation() const;
  void SetRotation(Rotation world);
  Vec3 eulerAngles() const { return rotation().euler(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Rotation::Euler(e)); }
  Vec3 lossyScale() const;

  // Parent space.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Rotation localRotation() const { return localRotation_; }
  void SetLocalRotation(Rotation r);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // Turns by `euler` degrees in the object's own frame (Self) or about the world axes (World).
  void Rotate(Vec3 euler, Space space = Space::Self);
  // Moves by `delta` along the object's own axes (rotation applied, scale not) or world axes.
  void Translate(Vec3 delta, Space space = Space::Self);

  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  // Re-parents keeping the local values (the scene builders' case) or the world pose.
  void SetParent(Transform* parent, bool keepWorldPose = false);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* Find(std::string_view childName) const;

  // One listener per transform; it also hears about writes to any ancestor.
  void SetListener(TransformListener* listener) { listener_ = listener; }

 private:
  friend class GameObject;
  friend class Runtime;
  void Touch();
  void NotifyChanged();
  void DetachFromParent();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Rotation localRotation_{};
  Vec3 localScale_{1, 1, 1};
  TransformListener* listener_ = nullptr;
};

}  // namespace dash
