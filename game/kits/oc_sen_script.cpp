/*
 * Two named messages drive this: one turns on the effect object, the other turns off both this
 * object and the creature, and each optional reference is tested first.
 */
#include "game/kits/oc_sen_script.h"

#include "engine/core/game_object.h"

namespace dash::game {

const MessageTable& OcSenScript::Messages() {
  static const MessageTable table = MessageTable::Of<OcSenScript>(
      &Behaviour::Messages(),
      {{"ShowSkillEffect", &OcSenScript::ShowSkillEffect}, {"HideOcSen", &OcSenScript::HideOcSen}});
  return table;
}

void OcSenScript::ShowSkillEffect() {
  if (skillEffect) skillEffect->SetActive(true);
}

void OcSenScript::HideOcSen() {
  gameObject().SetActive(false);
  if (ocSen) ocSen->SetActive(false);
}

}  // namespace dash::game
