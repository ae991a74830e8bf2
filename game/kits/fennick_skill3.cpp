/*
 * Plays a technique as a chain of clip messages. Start3Gate makes the fighter unhittable, Step1
 * plays the vanishing state, Step2 starts the dash, whose strike plays the kick state, and
 * CastKickAttack hits the enemies in reach. FinishFennickSkill2 closes the chain by way of
 * hasAttacked: a miss finishes at once, while a hit first shows the landing object and needs a
 * second call. stopMove, hasAttacked and hits are handed to the dash routine as well.
 */
#include "game/feel/impact.h"
#include "game/kits/fennick_skill3.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/enemies/abstract_enemy.h"
#include "game/enemies/bomb_bird_checker.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/dash_routine.h"
#include "game/skills/special_effects_helper.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {
constexpr const char* kDashRoutine = "FastMove";
constexpr const char* kFinishRoutine = "FinishFennickSkill2";
// From the disappearance to the landing object's fall.
constexpr float kLandingDelay = 0.25f;
}  // namespace

const MessageTable& FennickSkill3::Messages() {
  static const MessageTable table = MessageTable::Of<FennickSkill3>(
      &Skill2::Messages(), {{"Start3Gate", &FennickSkill3::Start3Gate},
                            {"Step1", &FennickSkill3::Step1},
                            {"Step2", &FennickSkill3::Step2},
                            {"CastKickAttack", &FennickSkill3::CastKickAttack},
                            {"MakeSound", &FennickSkill3::MakeSound},
                            {"FinishFennickSkill2", &FennickSkill3::FinishFennickSkill2},
                            {"EnableCanGetHit", &FennickSkill3::EnableCanGetHit},
                            {"MakeFennickSound", &FennickSkill3::MakeFennickSound},
                            {"MakeSealSound", &FennickSkill3::MakeSealSound}});
  return table;
}

void FennickSkill3::Start() {
  Skill2::Start();
  health = GetComponent<Health>();
  directionControl = GetComponent<DirectionControl>();
}

// Every clip operation answers only while this technique runs: the fighter's other casting
// components hear the same clip events and may share a name.

void FennickSkill3::Start3Gate() {
  if (!IsCasting()) return;
  // The flag is given back by EnableCanGetHit, by the finishing branch of Finish, or by the boss
  // cut. A new way out of the technique must restore it too.
  if (health) health->canGetHit = false;
  MakeFennickSound();
}

void FennickSkill3::Step1() {
  if (IsCasting() && animator) animator->Play("FennickDissappear");
}

void FennickSkill3::Step2() {
  if (!IsCasting()) return;
  // Anything but "right", a missing DirectionControl included, dashes left. From x = 10 with
  // distanceFastMove 4 the target is x = 6, or x = 14 when facing right.
  const bool right = directionControl && directionControl->currentDirection == "right";
  targetPoint = transform().position() + Vec3{right ? distanceFastMove : -distanceFastMove, 0, 0};
  DashRules rules;
  rules.target = targetPoint;
  rules.speed = fastMoveSpeed;
  rules.reach = fastMoveAttackLength;
  // Bomb birds are dashed through; the kick still reaches them.
  rules.stopsAt = [](const Collider2D& enemy) {
    return enemy.GetComponent<BombBirdChecker>() == nullptr;
  };
  rules.strike = [this] {
    if (animator) animator->Play(actionStateName);
  };
  StartRoutine(kDashRoutine, DashRoutine(*this, {stopMove, hasAttacked, hits}, std::move(rules)));
}

void FennickSkill3::CastKickAttack() {
  if (!IsCasting()) return;
  const auto* box = GetComponent<BoxCollider2D>();
  // The origin and length are static and shared by all users of DetectorCollision, so both are set
  // right before the detection that reads them.
  DetectorCollision::rayOrigion = box ? box->bounds().center : transform().position().xy();
  DetectorCollision::rayLength = DetectorCollision::widthBound + fastMoveAttackLength;
  hits = DetectorCollision::DetectedCollision();
  for (const RaycastHit2D& hit : hits) {
    // Checked on each pass, so a fighter who dies during the loop kicks nobody further.
    if (IsDie()) break;
    if (!hit.collider || !hit.collider->CompareTag("Enemy")) continue;
    GameObject& enemyObject = hit.collider->gameObject();
    auto* enemy = enemyObject.GetComponent<AbstractEnemy>();
    if (!enemy) continue;
    if (SoundManager::Instance) SoundManager::Instance->MakeRandomHitSound();
    // Set only once a living target type is confirmed; a collider tagged "Enemy" without an
    // AbstractEnemy does not count as a hit. MakeSound and Finish both depend on this flag.
    hasAttacked = true;
    enemy->DyingByFennickSkill();
    Impact::Struck(enemyObject, Impact::Blow::kTechnique);
    if (SpecialEffectsHelper::Instance)
      SpecialEffectsHelper::Instance->GenRandomEffect(enemyObject);
  }
}

void FennickSkill3::MakeSound() {
  // The miss sound relies on the kick having been cast already, since before it hasAttacked says
  // nothing about this kick.
  if (IsCasting() && !hasAttacked && SoundManager::Instance)
    SoundManager::Instance->MakeMissSound();
}

void FennickSkill3::FinishFennickSkill2() {
  if (IsCasting()) StartRoutine(kFinishRoutine, Finish());
}

// Runs once after a miss and twice after a hit. The first pass after a hit returns without
// FinishSkillAttack2, so the cast stays open and the second FinishFennickSkill2 message is still
// answered.
Routine FennickSkill3::Finish() {
  if (hasAttacked) {
    // A kick that hit ends in the air: the landing object's ground contact plays the jump-out,
    // whose clip calls this operation once more to finish.
    if (animator) animator->Play("Dissappear");
    // Cleared before the wait so that the second pass takes the finishing path; left set, it would
    // show the landing again and the cast would not end.
    hasAttacked = false;
    co_await WaitForSeconds(kLandingDelay);
    if (effect) effect->SetActive(true);
    co_return;
  }
  FinishSkillAttack2();
  if (health) health->canGetHit = true;
}

void FennickSkill3::EnableCanGetHit() {
  if (IsCasting() && health) health->canGetHit = true;
}

void FennickSkill3::FinishSkillAttackWhenMissBoss() {
  // Read before the base call, which ends the cast; afterwards there would be no telling whether
  // this technique was the one cut.
  const bool wasCasting = IsCasting();
  Skill2::FinishSkillAttackWhenMissBoss();
  if (!wasCasting) return;
  // Tells a dash still under way to stop, and the cleared hasAttacked keeps this kick's result out
  // of the next cast.
  stopMove = true;
  hasAttacked = false;
  // The landing would play its jump-out over the boss encounter.
  if (effect) effect->SetActive(false);
  // A blow's own blink window gives the flag back by itself.
  if (health && health->invisibleTime < 0) health->canGetHit = true;
}

void FennickSkill3::MakeFennickSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

void FennickSkill3::MakeSealSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

}  // namespace dash::game
