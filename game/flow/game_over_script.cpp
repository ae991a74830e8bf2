/*
 * Watches each frame for the end of the run, then once freezes its object with all children and
 * stops the spawner.
 */
#include "game/flow/game_over_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/view/renderer.h"
#include "game/flow/run_over.h"
#include "game/waves/spawner.h"

namespace dash::game {

void GameOverScript::Start() { animator = GetComponent<Animator>(); }

void GameOverScript::Update() {
  if (frozen_ || !RunIsOver()) return;
  frozen_ = true;
  Freeze(gameObject());
  // Each object with this script gets here; the first switches the shared spawner off and the
  // others find it disabled.
  if (Spawner::instance && Spawner::instance->enabled()) Spawner::instance->set_enabled(false);
}

void GameOverScript::Freeze(GameObject& object) {
  for (const auto& component : object.components()) {
    Behaviour& b = *component;
    // This component skips itself, so frozen_, not being disabled, is what prevents a second pass.
    if (&b == this || dynamic_cast<Renderer*>(&b) || dynamic_cast<Collider2D*>(&b)) continue;
    if (auto* body = dynamic_cast<Rigidbody2D*>(&b)) {
      // Zero velocity alone would not last: a dynamic body picks up speed again from gravity or a
      // push.
      body->set_velocity({});
      body->set_isKinematic(true);
      continue;
    }
    // A routine goes on for a switched-off component: a teleport or a blow waiting on a timer.
    b.StopAllRoutines();
    b.set_enabled(false);
  }
  for (Transform* child : object.transform().children()) Freeze(child->gameObject());
}

}  // namespace dash::game
