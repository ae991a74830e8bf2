/*
 * Points the inherited countdown at this stance's skill and eye before the base OnEnable runs.
 */
#include "game/kits/tenrix_counter.h"

#include "game/kits/tenrix.h"

namespace dash::game {

void TenrixCounter::OnEnable() {
  fennickSkill = Ref<Behaviour>(tenrixSkill.get());
  effect = tenrixEye;
  CounterScript::OnEnable();
}

}  // namespace dash::game
