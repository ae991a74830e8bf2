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
  if (!grelmDefendButton || !torvinDefend || !grelmDefendButton->CanUseSkill()) return false;
  // A fallen fighter's blows change nothing, guard or not.
  if (isDie) return true;
  const bool started = torvinDefend->UseSkill();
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
