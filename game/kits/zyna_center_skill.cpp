/*
 * Adds sounds and two wind objects to the two-sided cast: UseSkill starts it, then InitWind and
 * MakeSwordSound answer messages while it runs. The winds are existing objects, moved and switched
 * on rather than created.
 */
#include "game/kits/zyna_center_skill.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& ZynaCenterSkill::Messages() {
  static const MessageTable table = MessageTable::Of<ZynaCenterSkill>(
      &SkillTwoSide::Messages(), {{"InitWind", &ZynaCenterSkill::InitWind},
                                  {"MakeSwordSound", &ZynaCenterSkill::MakeSwordSound}});
  return table;
}

bool ZynaCenterSkill::UseSkill() {
  if (!SkillTwoSide::UseSkill()) return false;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
  return true;
}

void ZynaCenterSkill::InitWind() {
  if (!IsCasting()) return;
  // Each side is placed on its own, so a missing wind or point drops just that gust. It is moved
  // before it is activated, so it does not appear at its old spot.
  auto place = [](GameObject* wind, Transform* point) {
    if (!wind || !point) return;
    wind->transform().SetPosition(point->position());
    wind->SetActive(true);
  };
  place(windLeft, pointLeft);
  place(windRight, pointRight);
  StartRoutine("WindSound", WindSound());
}

void ZynaCenterSkill::MakeSwordSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
}

Routine ZynaCenterSkill::WindSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  // The second sound follows 0.8 seconds later without asking IsCasting again.
  co_await WaitForSeconds(kSecondGust);
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
}

}  // namespace dash::game
