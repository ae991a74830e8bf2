/*
 * Turns every kind of death of the flying bomb into one call to Explode, which differs only in the
 * cause it traces. Directions and forces are ignored because the bomb is not thrown back. BomBird
 * also calls Explode when it crashes, escapes or finishes exploding on the fighter.
 */
#include "game/enemies/bom_bird_health.h"

#include "engine/animation/animator.h"
#include "game/enemies/bom_bird.h"
#include "game/feel/impact.h"
#include "game/flow/game_manager_test.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

void BomBirdHealth::Start() { animator = GetComponent<Animator>(); }

// An escaped bomb counts as killed (the thrown item's own rule then destroys it).
void BomBirdHealth::OnBecameInvisible() { Explode("offscreen"); }

void BomBirdHealth::Dying(const std::string& /*direction*/, float /*xForce*/, float /*yForce*/) {
  Explode("strike");
}

void BomBirdHealth::Dying(const std::string& /*direction*/) { Explode("strike"); }

void BomBirdHealth::DyingByFennickSkick(const std::string& /*direction*/) { Explode("fennick"); }

void BomBirdHealth::DyingBySkill(const std::string& /*direction*/) { Explode("skill"); }

void BomBirdHealth::DyingBySkill() { Explode("skill"); }

void BomBirdHealth::DyingBySkill(const std::string& /*direction*/, float /*xForce*/,
                                 float /*yForce*/) {
  Explode("skill");
}

void BomBirdHealth::Explode(const char* how) {
  // Several callers can report the same end: on leaving the screen, both this part and BomBird
  // call in. The first call counts the kill and names the cause, and later ones stop here.
  if (isDie) return;
  // Halts the flight in BomBird::Update and the detector's ray, so a bomb already struck cannot
  // still hurt the fighter.
  if (auto* bird = GetComponent<BomBird>()) bird->isExplosion = true;
  gameObject().set_tag("Dissapear");
  ChangeToAction();
  Impact::Explosion();
  isDie = true;
  if (GameManagerTest::instance) GameManagerTest::instance->IncreaseScore();
  if (Spawner::instance) Spawner::instance->KillEnemy();
  EventTrace::Emit("enemy_died", {{"how", how},
                                  {"kind", "BomBird"},
                                  {"id", static_cast<int>(gameObject().id())},
                                  {"x", transform().position().x}});
}

}  // namespace dash::game
