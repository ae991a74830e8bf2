/*
 * Brings the different ways of destroying the bomb together in the one-argument Dying, which acts
 * once. The direction and the forces have no effect on the outcome.
 */
#include "game/bosses/bomb_bird_of_venko.h"

#include "game/bosses/bombird_venko_throw.h"

namespace dash::game {

// The thrown item's own screen rule then destroys the bomb.
void BombBirdOfVenko::OnBecameInvisible() { Dying("right"); }

void BombBirdOfVenko::Dying(const std::string& direction, float /*xForce*/, float /*yForce*/) {
  Dying(direction);
}

void BombBirdOfVenko::Dying(const std::string& /*direction*/) {
  // The detector sets isDie itself when the bomb hits the fighter, so a later call, such as the
  // one on leaving the screen, stops here.
  if (isDie) return;
  if (auto* bomb = GetComponent<BombirdVenkoThrow>()) bomb->isExplosion = true;
  gameObject().set_tag("Dissapear");
  ChangeToAction();
  isDie = true;
}

void BombBirdOfVenko::DyingByFennickSkick(const std::string& /*direction*/) { Dying("right"); }

void BombBirdOfVenko::DyingBySkill(const std::string& direction) { Dying(direction); }

void BombBirdOfVenko::DyingBySkill() { Dying("left"); }

void BombBirdOfVenko::DyingBySkill(const std::string& direction, float /*xForce*/,
                                   float /*yForce*/) {
  Dying(direction);
}

}  // namespace dash::game
