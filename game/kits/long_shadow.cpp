/*
 * Grows a shadow out from an anchor and stuns whatever its ray reaches. Update lengthens
 * currentSize until maxSize, then starts ShadowAttack once; the ray keeps being cast at full
 * length while the spikes appear. ShadowAttack ends the first technique, and OnDisable restores
 * the starting state for the next showing.
 */
#include "game/kits/long_shadow.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "game/kits/skill_stun.h"
#include "game/skills/show_at.h"
#include "game/skills/skill1.h"

namespace dash::game {

void LongShadow::Awake() {
  if (const auto* box = GetComponent<BoxCollider2D>()) startWidth = box->bounds().size().x;
  // startWidth is a divisor in Update, so a missing or empty box falls back to 1.
  if (startWidth <= 0) startWidth = 1;
  currentSize = startWidth;
}

float LongShadow::Sign() const {
  // The angle is cut to whole degrees, so a yaw of 180.4 still counts as left.
  return static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
}

void LongShadow::Update() {
  if (!hasTouchEnemy) {
    // Per frame, not per second: a frozen world freezes the shadow, a slowed one slows it.
    currentSize += speed * Time::timeScale();
    if (currentSize >= maxSize) {
      // Means full length reached, not contact; it stops the growth and keeps the routine from
      // starting again every frame.
      hasTouchEnemy = true;
      StartRoutine("ShadowAttack", ShadowAttack(delay));
    }
    Vec3 s = transform().localScale();
    transform().SetLocalScale({currentSize / startWidth, s.y, s.z});
    if (origionPosition) {
      const Vec3 base = origionPosition->position();
      // Shifts the centre by half the growth so the near edge stays put. With startWidth 1 and
      // currentSize 3 the scale is 3 and the centre moves 1 to the right, or 1 to the left when
      // Sign is -1.
      transform().SetPosition({base.x + (currentSize - startWidth) / (2 * Sign()), base.y, 0});
    }
  }
  const Vec3 from = startRayPosition ? startRayPosition->position() : transform().position();
  hits = Physics2D::RaycastAll(from.xy(), {Sign(), 0}, currentSize);
  for (const RaycastHit2D& hit : hits) {
    if (hit.collider) SkillStun(hit.collider->gameObject(), gameObject());
  }
}

Routine LongShadow::ShadowAttack(float wait) {
  for (int i = 0; i < numOfShadowAttack; ++i) {
    // A missing spike or position is skipped but still takes its wait, so the timing depends on
    // numOfShadowAttack alone: 3 spikes at 0.1 appear at about 0, 0.1 and 0.2, and the technique
    // ends at about 0.3.
    if (i < static_cast<int>(shadowAttacks.size()) && i < static_cast<int>(shadowPositions.size()) &&
        shadowAttacks[i] && shadowPositions[i]) {
      ShowAt(*shadowAttacks[i], *shadowPositions[i]);
    }
    co_await WaitForSeconds(wait);
  }
  if (Skill1::Instance) Skill1::Instance->FinishSkillAttack1();
}

void LongShadow::OnDisable() {
  // The spikes stand until the shadow goes, so a held enemy that walked onto a spiked stretch late
  // is still killed there.
  for (GameObject* spike : shadowAttacks) {
    if (spike) spike->SetActive(false);
  }
  currentSize = startWidth;
  Vec3 s = transform().localScale();
  // Scale 1 goes with currentSize equal to startWidth, the ratio Update uses.
  transform().SetLocalScale({1, s.y, s.z});
  hasTouchEnemy = false;
  if (origionPosition) transform().SetPosition(origionPosition->position());
}

}  // namespace dash::game
