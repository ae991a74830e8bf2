/*
 * Flies an object sideways from an anchor and kills on contact. Each enabling places it and fixes
 * its direction from the fighter's facing, and Update then moves it by that stored direction.
 * Messages shift it by `deltaX`, let the fighter attack again, or put it away with its first
 * sprite restored for the next enabling.
 */
#include "game/kits/yenth_push_qiv.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& YenthPushQiv::Messages() {
  static const MessageTable table = MessageTable::Of<YenthPushQiv>(
      &Behaviour::Messages(), {{"Jump", &YenthPushQiv::Jump},
                               {"SetCanAttack", &YenthPushQiv::SetCanAttack},
                               {"Disable", &YenthPushQiv::Disable}});
  return table;
}

void YenthPushQiv::Awake() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) startSprite = renderer->sprite;
}

bool YenthPushQiv::FighterFacesRight() const {
  // Anything but "left" counts as right, and so does a missing DirectionControl.
  return !directionControl || directionControl->currentDirection != "left";
}

void YenthPushQiv::OnEnable() {
  if (fireBallPoint) transform().SetPosition(fireBallPoint->position());
  const bool right = FighterFacesRight();
  // The half turn about y mirrors the picture for the left side.
  rotationWhenAppear = right ? Vec3{0, 0, 0} : Vec3{0, 180, 0};
  currentDirection = right ? "right" : "left";
  transform().SetEulerAngles(rotationWhenAppear);
}

void YenthPushQiv::Update() {
  const float step = moveSpeed * Time::deltaTime();
  Vec3 p = transform().position();
  // The position's x is changed directly, so the sign must come from the direction and not from
  // the rotation. At a speed of 10, a frame of 0.02 s moves it 0.2 to that side.
  p.x += currentDirection == "right" ? step : -step;
  transform().SetPosition(p);
}

void YenthPushQiv::OnTriggerEnter2D(Collider2D& other) {
  const bool killed = SkillKill{.killer = &gameObject(),
                                .how = "YenthPushQiv",
                                .sound = SkillKill::Sound::None,
                                .burst = SkillKill::Burst::Random}
                          .Apply(other.gameObject());
  // The kill was told to be silent, so the hit sounds here, and only when Apply reports a kill.
  if (killed && SoundManager::Instance) SoundManager::Instance->MakeHit1Sound();
}

void YenthPushQiv::Jump() {
  Vec3 p = transform().position();
  p.x += FighterFacesRight() ? deltaX : -deltaX;
  p.z = 0;
  transform().SetPosition(p);
}

void YenthPushQiv::SetCanAttack() {
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
}

void YenthPushQiv::Disable() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = startSprite;
  gameObject().SetActive(false);
}

}  // namespace dash::game
