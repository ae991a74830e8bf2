/*
 * Counts down a value that its caller owns and draws the remainder on an overlay image.
 */
#include "game/skills/cooldown.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace dash::game {

void StepCooldown(float& coolTime, float coolTimeMax, bool isActive, Image* overlay) {
  if (!isActive || coolTime < 0) return;
  coolTime -= Time::deltaTime();
  // With a maximum of 2, 0.5 left gives a fill of 0.25; a maximum of 0 gives 0 instead of a
  // division by zero.
  ShowCooldownFill(overlay, coolTimeMax > 0 ? coolTime / coolTimeMax : 0);
}

void ShowCooldownFill(Image* overlay, float amount) {
  if (overlay) overlay->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace dash::game
