/*
 * Records the starting pose in Awake and, in every LateUpdate, restores everything but x, which
 * other code may change.
 */
#include "game/flow/camera_script.h"

#include "engine/core/transform.h"

namespace dash::game {

void CameraScript::Awake() {
  position = transform().position();
  rotation = transform().rotation();
}

void CameraScript::LateUpdate() {
  Vec3 now = transform().position();
  transform().SetPosition({now.x, position.y, position.z});
  transform().SetRotation(rotation);
}

}  // namespace dash::game
