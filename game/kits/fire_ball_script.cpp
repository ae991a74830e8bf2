/*
 * Kills along a ray on each frame while the blast object is active. Start measures the ray's
 * length from the colliders, and OnEnable places the blast, turns it to the fighter's side and
 * fixes the ray's origin and direction for that showing. Disable restores the first sprite and
 * hides the object, which also ends the burning.
 */
#include "game/kits/fire_ball_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/view/sprite_renderer.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/skills/skill_kill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& FireBallScript::Messages() {
  static const MessageTable table = MessageTable::Of<FireBallScript>(
      &Behaviour::Messages(), {{"SetCanAttack", &FireBallScript::SetCanAttack},
                               {"Disable", &FireBallScript::Disable},
                               {"Hide", &FireBallScript::Hide},
                               {"MakeSound", &FireBallScript::MakeSound}});
  return table;
}

namespace {
// Gives 0 for a null object or one without a box, so a missing part simply adds no length.
float WidthOf(const GameObject* o) {
  const auto* box = o ? o->GetComponent<BoxCollider2D>() : nullptr;
  return box ? box->size.x : 0;
}
}  // namespace

void FireBallScript::Start() {
  // The ray starts at the fighter's middle, so it needs half the fighter plus the whole blast:
  // widths 1 and 3 give 0.5 + 3 = 3.5.
  skillLength = WidthOf(&gameObject()) +
                WidthOf(directionControl ? &directionControl->gameObject() : nullptr) / 2;
  if (auto* renderer = GetComponent<SpriteRenderer>()) startSprite = renderer->sprite;
}

void FireBallScript::OnEnable() {
  if (fireBallPoint) transform().SetPosition(fireBallPoint->position());
  // Only "left" turns the blast, by half a turn around the y axis; a missing DirectionControl
  // means right.
  const bool right = !directionControl || directionControl->currentDirection != "left";
  rotationWhenAppear = right ? Vec3{0, 0, 0} : Vec3{0, 180, 0};
  transform().SetEulerAngles(rotationWhenAppear);
  rayDirection = right ? Vec2{1, 0} : Vec2{-1, 0};
  const float fighterX =
      directionControl ? directionControl->transform().position().x : transform().position().x;
  // Takes x from the fighter and y from the blast, so enemies standing between the two burn as
  // well. Update uses only x and y.
  rayOrigion = {fighterX, transform().position().y, -6};
}

void FireBallScript::Update() {
  hits = Physics2D::RaycastAll({rayOrigion.x, rayOrigion.y}, rayDirection, skillLength);
  // Its own collider is always on the ray: alone, there is nothing to burn.
  if (hits.size() < 2) return;
  for (const RaycastHit2D& hit : hits) {
    if (!hit.collider) continue;
    SkillKill{.killer = &gameObject(),
              .how = "FireBallScript",
              .sound = SkillKill::Sound::None,
              .burst = SkillKill::Burst::Random}
        .Apply(hit.collider->gameObject());
  }
}

void FireBallScript::SetCanAttack() {
  // Gives the strike back at a moment the clip picks, separately from hiding the blast.
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
}

void FireBallScript::Disable() {
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = startSprite;
  gameObject().SetActive(false);
}

void FireBallScript::Hide() { Disable(); }

void FireBallScript::MakeSound() {}

void InitFireBall(GameObject* fireBall) {
  // A null blast is skipped, but the fire sound still plays.
  if (fireBall) fireBall->SetActive(true);
  if (SoundManager::Instance) SoundManager::Instance->MakeFireSound();
}

}  // namespace dash::game
