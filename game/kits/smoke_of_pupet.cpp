#include "game/kits/smoke_of_pupet.h"

#include "engine/core/game_object.h"
#include "game/fighter/health.h"
#include "game/skills/skill2.h"

namespace dash::game {

const MessageTable& SmokeOfPupet::Messages() {
  static const MessageTable table = MessageTable::Of<SmokeOfPupet>(
      &Behaviour::Messages(),
      {{"Hide", &SmokeOfPupet::Hide}, {"HideWithPupet", &SmokeOfPupet::HideWithPupet}});
  return table;
}

void SmokeOfPupet::Hide() { gameObject().SetActive(false); }

void SmokeOfPupet::HideWithPupet() {
  if (Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
  // A cast a boss already cut, or a fighter who died meanwhile, has nothing left to finish.
  Skill2* skill = Skill2::Instance.get();
  if (skill && skill->IsCasting() && !(Health::Instance && Health::Instance->isDie)) {
    skill->FinishSkillAttack2();
  }
}

}  // namespace dash::game
