/*
 * Shows a fire object when the clip sends "InitUmbrix" and records the side of the last accepted
 * cast. The base class decides whether a tap is accepted, so a refused one leaves `side`
 * unchanged. Both clip handlers ignore messages that come outside a running cast.
 */
#include "game/kits/umbrix_skill.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& UmbrixSkill::Messages() {
  static const MessageTable table = MessageTable::Of<UmbrixSkill>(
      &Skill1::Messages(), {{"InitUmbrix", &UmbrixSkill::InitUmbrix},
                            {"StarUmbrixSkill", &UmbrixSkill::StarUmbrixSkill}});
  return table;
}

bool UmbrixSkill::UseSkillLeft() {
  if (!Skill1::UseSkillLeft()) return false;
  side = "left";
  return true;
}

bool UmbrixSkill::UseSkillRight() {
  if (!Skill1::UseSkillRight()) return false;
  side = "right";
  return true;
}

void UmbrixSkill::PlaceAtFront(GameObject& object) {
  if (umbrixPointRight) {
    object.transform().SetPosition(umbrixPointRight->position());
    object.transform().SetRotation(umbrixPointRight->rotation());
  }
}

void UmbrixSkill::InitUmbrix() {
  if (!IsCasting() || !umbrixFire) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeFireSound();
  // Placed before it is activated, so whatever runs on enabling already finds it at the anchor and
  // not where it was last left.
  PlaceAtFront(*umbrixFire);
  umbrixFire->SetActive(true);
}

void UmbrixSkill::StarUmbrixSkill() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

// The button is not touched here: UmbrixFire::Hide re-activates it through Skill1::Instance.
void UmbrixSkill::FinishSkillAttack1() { FinishCast(); }

}  // namespace dash::game
