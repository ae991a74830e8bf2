#include "game/kits/pyra_skill_center.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/skills/skill1.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& PyraSkillCenter::Messages() {
  static const MessageTable table = MessageTable::Of<PyraSkillCenter>(
      &Behaviour::Messages(), {{"ChangeToEndSkill", &PyraSkillCenter::ChangeToEndSkill},
                               {"SetBattuPyra", &PyraSkillCenter::SetBattuPyra},
                               {"SetNormalPyra", &PyraSkillCenter::SetNormalPyra},
                               {"HideScore", &PyraSkillCenter::HideScore},
                               {"ShowScore", &PyraSkillCenter::ShowScore},
                               {"MakeStartJutsuSound", &PyraSkillCenter::MakeStartJutsuSound}});
  return table;
}

namespace {
// The clip's steps belong to the paper cast only: the other techniques on the fighter hear them.
bool PaperCast() { return Skill1::Instance && Skill1::Instance->IsCasting(); }
}  // namespace

// A boss cut the cast: the score and the fighter's guard come back at once.
void PyraSkillCenter::Update() {
  if (!holding_ || PaperCast()) return;
  StopRoutine("EndSkill");
  ShowScore();
  SetNormalPyra();
}

void PyraSkillCenter::ChangeToEndSkill() {
  if (PaperCast()) StartRoutine("EndSkill", EndAfter(timeSkill));
}

Routine PyraSkillCenter::EndAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  // A cast a boss cut, or a fighter who fell meanwhile, gets no closing state; the score and the
  // fighter's guard come back all the same.
  if (PaperCast() && !(Health::Instance && Health::Instance->isDie)) {
    if (auto* animator = GetComponent<Animator>()) animator->Play(endState);
    co_return;
  }
  ShowScore();
  SetNormalPyra();
}

void PyraSkillCenter::SetBattuPyra() {
  if (!PaperCast()) return;
  holding_ = true;
  if (Health::Instance) Health::Instance->canGetHit = false;
}

void PyraSkillCenter::SetNormalPyra() {
  holding_ = false;
  if (Health::Instance) Health::Instance->canGetHit = true;
}

void PyraSkillCenter::HideScore() {
  if (!PaperCast() || !scoreTxt) return;
  holding_ = true;
  scoreTxt->SetActive(false);
}

void PyraSkillCenter::ShowScore() {
  if (scoreTxt) scoreTxt->SetActive(true);
}

void PyraSkillCenter::MakeStartJutsuSound() {
  if (PaperCast() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

}  // namespace dash::game
