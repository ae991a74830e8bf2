/*
 * Switches the Animator of this button on and off by message. Both handlers go through
 * FindAnimator, so they work before Start has run and do nothing when the object has no Animator.
 */
#include "game/menus/daily_reward_script.h"

#include "engine/animation/animator.h"

namespace dash::game {

const MessageTable& DailyRewardScript::Messages() {
  static const MessageTable table = MessageTable::Of<DailyRewardScript>(
      &Behaviour::Messages(), {{"EnableAnimator", &DailyRewardScript::EnableAnimator},
                               {"DisableAnimator", &DailyRewardScript::DisableAnimator}});
  return table;
}

void DailyRewardScript::Start() { FindAnimator(); }

// The menu may switch the animation before this button's first frame.
Animator* DailyRewardScript::FindAnimator() {
  // An Animator already assigned is kept; the lookup runs just while the pointer is null.
  if (!animator) animator = GetComponent<Animator>();
  return animator;
}

void DailyRewardScript::EnableAnimator() {
  if (Animator* a = FindAnimator()) a->set_enabled(true);
}

void DailyRewardScript::DisableAnimator() {
  if (Animator* a = FindAnimator()) a->set_enabled(false);
}

}  // namespace dash::game
