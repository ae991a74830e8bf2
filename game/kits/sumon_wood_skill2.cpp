/*
 * Lets a clip raise a wooden structure and play its sounds through messages that count only during
 * a cast. The start methods let the base accept or refuse first, then note the side. InitWoodTwo
 * shows the structure at pointRight, and cutting the cast hides it.
 */
#include "game/kits/sumon_wood_skill2.h"

#include "engine/core/game_object.h"
#include "game/kits/wood_summons.h"

namespace dash::game {

const MessageTable& SumonWoodSkill2::Messages() {
  static const MessageTable table = MessageTable::Of<SumonWoodSkill2>(
      &Skill2::Messages(), {{"InitWoodTwo", &SumonWoodSkill2::InitWoodTwo},
                            {"MakeHandSealSound2", &SumonWoodSkill2::MakeHandSealSound2},
                            {"MakeFennickSound", &SumonWoodSkill2::MakeFennickSound},
                            {"MakeSealSound2", &SumonWoodSkill2::MakeSealSound2}});
  return table;
}

bool SumonWoodSkill2::UseSkillRight() {
  if (!Skill2::UseSkillRight()) return false;
  side = "right";
  return true;
}

bool SumonWoodSkill2::UseSkillLeft() {
  // On a refusal, side still names the last accepted start, which may be the opposite one.
  if (!Skill2::UseSkillLeft()) return false;
  side = "left";
  return true;
}

// The structure would go on killing for the rest of its clip after the cast was cut.
void SumonWoodSkill2::FinishSkillAttackWhenMissBoss() {
  // Tested before the base call, which may end the cast and leave the structure showing.
  if (IsCasting()) wood::Hide(woodJustsu);
  Skill2::FinishSkillAttackWhenMissBoss();
}

void SumonWoodSkill2::InitWoodTwo() {
  if (IsCasting()) wood::ShowAt(woodJustsu, pointRight);
}

void SumonWoodSkill2::MakeHandSealSound2() {
  if (IsCasting()) MakeHandSealSound();
}

void SumonWoodSkill2::MakeFennickSound() {
  if (IsCasting()) wood::Play(&SoundClipSet::fennickSkill);
}

void SumonWoodSkill2::MakeSealSound2() {
  if (IsCasting()) wood::Play(&SoundClipSet::fennickSkill);
}

}  // namespace dash::game
