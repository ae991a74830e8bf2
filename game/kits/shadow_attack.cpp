/*
 * Casts a short killing ray on each update while the spike is shown, and lets its clip end the
 * technique and clear the shadow away. The starting sprite is saved once in Awake and put back on
 * each enabling, so a reused spike does not open on the last frame of its previous run.
 */
#include "game/kits/shadow_attack.h"

#include "engine/core/game_object.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/skill1.h"
#include "game/skills/skill_kill.h"

namespace dash::game {

const MessageTable& ShadowAttack::Messages() {
  static const MessageTable table = MessageTable::Of<ShadowAttack>(
      &Behaviour::Messages(), {{"HideAll", &ShadowAttack::HideAll},
                               {"FinishSkill", &ShadowAttack::FinishSkill}});
  return table;
}

void ShadowAttack::Awake() {
  if (auto* r = GetComponent<SpriteRenderer>()) startSprite = r->sprite;
}

void ShadowAttack::OnEnable() {
  if (auto* r = GetComponent<SpriteRenderer>(); r && startSprite) r->sprite = startSprite;
}

void ShadowAttack::Update() {
  // The ray starts at `origion` if set, but its direction comes from this object's own turn. With
  // length 0.8, facing left from x = 3, it reaches x = 2.2.
  const Transform& from = origion ? *origion : transform();
  const float d = static_cast<int>(transform().eulerAngles().y) == 180 ? -1.0f : 1.0f;
  SkillKill{.killer = &gameObject(), .how = "spike", .stopWalking = true}.AlongRay(
      from.position().xy(), {d, 0}, length, hits);
}

void ShadowAttack::HideAll() {
  if (longShadow) longShadow->SetActive(false);
  // Needed even after the shadow is hidden, since `longShadow` may be unset.
  gameObject().SetActive(false);
}

void ShadowAttack::FinishSkill() {
  // The spike routine may have finished the cast already; the clip's finish is then a no-op.
  if (skill1 && skill1->IsCasting()) skill1->FinishSkillAttack1();
}

}  // namespace dash::game
