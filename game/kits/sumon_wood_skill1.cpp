/*
 * Runs a side cast whose wooden structure, sounds and heal are set off by messages. An accepted
 * start records its side, InitWood then shows the structure at pointRight, and a cast cut short
 * hides it again. The message handlers do nothing outside a cast.
 */
#include "game/kits/sumon_wood_skill1.h"

#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/kits/wood_summons.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SumonWoodSkill1::Messages() {
  static const MessageTable table = MessageTable::Of<SumonWoodSkill1>(
      &Skill1::Messages(), {{"InitWood", &SumonWoodSkill1::InitWood},
                            {"MakeSkill1Sound", &SumonWoodSkill1::MakeSkill1Sound},
                            {"MakeFennickSound", &SumonWoodSkill1::MakeFennickSound},
                            {"MakeSealSound", &SumonWoodSkill1::MakeSealSound}});
  return table;
}

bool SumonWoodSkill1::UseSkillRight() {
  if (!Skill1::UseSkillRight()) return false;
  // Reached after the base accepts the start, so a refused one keeps the earlier side.
  side = "right";
  return true;
}

bool SumonWoodSkill1::UseSkillLeft() {
  if (!Skill1::UseSkillLeft()) return false;
  side = "left";
  return true;
}

// The structure would go on killing for the rest of its clip after the cast was cut.
void SumonWoodSkill1::FinishSkillAttackWhenMissBoss1() {
  if (IsCasting()) wood::Hide(woodJustsu);
  Skill1::FinishSkillAttackWhenMissBoss1();
}

void SumonWoodSkill1::InitWood() {
  if (IsCasting()) wood::ShowAt(woodJustsu, pointRight);
}

void SumonWoodSkill1::MakeSkill1Sound() {
  if (!IsCasting()) return;
  MakeHandSealSound();
  // The heal hangs on this sound message: a clip without it restores no health here.
  wood::GainHealth();
}

void SumonWoodSkill1::MakeFennickSound() {
  if (IsCasting()) wood::Play(&SoundClipSet::fennickSkill);
}

void SumonWoodSkill1::MakeSealSound() {
  if (IsCasting()) wood::Play(&SoundClipSet::sealSound);
}

}  // namespace dash::game
