#include "game/kits/torvin_health.h"

#include "engine/core/game_object.h"
#include "game/kits/torvin_defend.h"
#include "game/services/event_trace.h"
#include "game/skills/button_skill_2_side.h"

namespace dash::game {

void TorvinHealth::Start() {
  Health::Start();
  if (!grelmDefendButton) grelmDefendButton = ButtonSkill2Side::Instance.get();
  if (!torvinDefend) torvinDefend = GetComponent<TorvinDefend>();
}

bool TorvinHealth::Guard(const std::string& direction) {
  if (!grelmDefendButton || !torvinDefend) return false;
  // A blow during the guard is the guard's to take.
  if (torvinDefend->IsCasting()) return true;
  if (!grelmDefendButton->CanUseSkill()) return false;
  // A fallen fighter's blows change nothing, guard or not.
  if (isDie) return true;
  const bool started = torvinDefend->UseSkill();
  // A guard that fires by itself spends its button's cooldown as a tapped one does: otherwise a
  // ready button would take every blow of the run and Torvin could never be hurt.
  if (started) grelmDefendButton->coolTime = grelmDefendButton->coolTimeMax;
  EventTrace::Emit("defence", {{"by", "TorvinHealth"}, {"from", direction}, {"guard", started}});
  return true;
}

void TorvinHealth::Dying(const std::string& direction, float xForce, float yForce) {
  if (!Guard(direction)) Health::Dying(direction, xForce, yForce);
}

void TorvinHealth::Dying(const std::string& direction) {
  if (!Guard(direction)) Health::Dying(direction);
}

}  // namespace dash::game
