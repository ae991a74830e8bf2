/*
 * Stores the parent-relative pose of each object and works out world values on demand by walking
 * up the parent chain, so no cached world pose can go stale. World setters convert their argument
 * into the parent's space and hand it to the local setters, which store it and then notify
 * listeners down the whole subtree.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace dash {
namespace {
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 Div(Vec3 a, Vec3 b) {
  // A zero scale has no inverse, so that coordinate becomes 0 instead of infinity or NaN.
  auto d = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

void Transform::Touch() { NotifyChanged(); }

void Transform::NotifyChanged() {
  if (listener_) listener_->OnTransformChanged(*this);
  for (Transform* child : children_) child->NotifyChanged();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Rotation Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Rotation world) {
  // World is parent times local, so the parent's inverse goes on the left; rotations do not
  // commute.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(Rotation r) {
  localRotation_ = r;
  Touch();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

void Transform::Rotate(Vec3 euler, Space space) {
  Rotation delta = Rotation::Euler(euler);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::Translate(Vec3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return position() + rotation().Rotate(Mul(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint in reverse: offset, rotation, scale. Unrotated at x 10 with scale 2,
  // world x 14 gives (14 - 10) / 2 = 2.
  return Div(rotation().Inverse().Rotate(world - position()), lossyScale());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // The old pose must be read before the links change; afterwards position() and rotation() go
  // through the new parent.
  Vec3 worldPos = position();
  Rotation worldRot = rotation();
  bool wasActive = owner_.activeInHierarchy();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // The local scale is not adjusted, so the world size changes under a differently scaled parent.
  if (keepWorldPose) {
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  Touch();
  owner_.OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal: with three children SetAsLastSibling passes 3, two remain, and
  // inserting at 2 appends.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_) {
    if (c->owner_.name() == childName) return c;
  }
  return nullptr;
}

}  // namespace dash
