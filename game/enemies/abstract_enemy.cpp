/*
 * Supplies the shared parts of an enemy: component lookup, facing, removal and death tracing. Most
 * reactions to hits are empty here, so a kind that does not override one ignores that call. Facing
 * comes from the object's turn about y, and the ray and attack directions are derived from it.
 */
#include "game/enemies/abstract_enemy.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/animation/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody2d.h"
#include "game/items/drop_item.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& AbstractEnemy::Messages() {
  static const MessageTable table = MessageTable::Of<AbstractEnemy>(
      &Behaviour::Messages(), {{"Remove", &AbstractEnemy::Remove},
                               {"RemoveAfterTime", &AbstractEnemy::RemoveAfterTime},
                               {"IncreaseSpeed", &AbstractEnemy::IncreaseSpeed}});
  return table;
}

// A kind that overrides Awake must call this one or look the components up itself, or these
// pointers stay null.
void AbstractEnemy::Awake() {
  rig2D = GetComponent<Rigidbody2D>();
  animator = GetComponent<Animator>();
  dropItemScript = GetComponent<DropItem>();
}

void AbstractEnemy::Stun() {
  if (animator) animator->Play("Stun");
  // Set even without an animator, so the stun does not depend on the animation.
  isStun = true;
}

void AbstractEnemy::Dying(float /*xForce*/, float /*yForce*/) {}
void AbstractEnemy::Dying() {}
void AbstractEnemy::DyingBySkill() {}
void AbstractEnemy::DyingBySkill(float /*xForce*/, float /*yForce*/) {}
void AbstractEnemy::DyingByFennickSkill() {}

void AbstractEnemy::Remove() { runtime().Destroy(gameObject()); }

void AbstractEnemy::RemoveAfterTime(float time) { runtime().Destroy(gameObject(), time); }

void AbstractEnemy::IncreaseSpeed(float /*scale*/) {}

void AbstractEnemy::MulSpeed(float /*ratio*/) {}

bool AbstractEnemy::IsFacingRight() const {
  // The cast drops the fraction, so 180.0 up to just under 181 counts as facing right.
  return static_cast<int>(transform().eulerAngles().y) == 180;
}

Vec2 AbstractEnemy::GetRayDirection() const { return IsFacingRight() ? Vec2{1, 0} : Vec2{-1, 0}; }

std::string AbstractEnemy::GetDirection() const { return IsFacingRight() ? "right" : "left"; }

// An enemy facing right strikes from the fighter's left, hence the opposite side.
std::string AbstractEnemy::GetAttackDirection() const {
  return GetDirection() == "right" ? "left" : "right";
}

std::string AbstractEnemy::KindName() const {
  // typeid on the object gives the derived kind, not this base. The readable form of
  // "dash::game::Enemy" is cut after its last "::" to "Enemy"; if demangling fails, the raw name
  // is used.
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void AbstractEnemy::TraceDeath(const char* how) const {
  // Returns before KindName so that the name is not built when tracing is off.
  if (!EventTrace::enabled()) return;
  EventTrace::Emit("enemy_died",
                   {{"how", how},
                    {"kind", KindName()},
                    {"id", static_cast<int>(gameObject().id())},
                    {"x", transform().position().x}});
}

}  // namespace dash::game
