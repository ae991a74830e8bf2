#include "game/kits/silme_skill_script.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/skills/show_at.h"
#include "game/skills/skill1.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SilmeSkillScript::Messages() {
  static const MessageTable table = MessageTable::Of<SilmeSkillScript>(
      &Behaviour::Messages(), {{"ShowMirror", &SilmeSkillScript::ShowMirror},
                               {"ChangeToAppear", &SilmeSkillScript::ChangeToAppear},
                               {"ShowMid", &SilmeSkillScript::ShowMid},
                               {"HideMid", &SilmeSkillScript::HideMid}});
  return table;
}

namespace {
// The clip's steps belong to the mirror cast only: the other techniques on the fighter hear them.
bool MirrorCast() { return Skill1::Instance && Skill1::Instance->IsCasting(); }
}  // namespace

void SilmeSkillScript::Start() {
  if (!animator) animator = GetComponent<Animator>();
}

// A cast cut short (a boss) or a fall takes the ice away at once.
void SilmeSkillScript::Update() {
  const bool fallen = Health::Instance && Health::Instance->isDie;
  if (mid && mid->activeSelf() && (!MirrorCast() || fallen)) HideMid();
}

void SilmeSkillScript::ShowMirror() {
  if (!MirrorCast() || !mirror || !mirrorPosition) return;
  // Placed facing the fighter's side, so the copies fly that way.
  ShowAt(*mirror, *mirrorPosition);
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void SilmeSkillScript::ChangeToAppear() {
  if (MirrorCast()) StartRoutine("Appear", AppearAfter(timeToAppear));
}

Routine SilmeSkillScript::AppearAfter(float seconds) {
  co_await WaitForSeconds(seconds);
  if (MirrorCast() && !(Health::Instance && Health::Instance->isDie) && animator) {
    animator->Play(nameStateAppear);
  }
}

void SilmeSkillScript::ShowMid() {
  if (MirrorCast() && mid) mid->SetActive(true);
}

void SilmeSkillScript::HideMid() {
  if (mid) mid->SetActive(false);
}

}  // namespace dash::game
