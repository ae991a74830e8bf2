#include "game/kits/cs2_skill1.h"

#include "game/kits/gen_fire_ball_script.h"

namespace dash::game {

void CS2Skill1::FinishSkillAttackWhenMissBoss1() {
  // The thrower stops its throws and its timed end, and hands strike, throw and buttons back.
  if (genFireBallscript) genFireBallscript->FinishSkillAttackWhenMissBoss1();
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
