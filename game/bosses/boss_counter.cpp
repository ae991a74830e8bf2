#include "game/bosses/boss_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/bosses/move_list_controller.h"
#include "game/services/event_trace.h"

namespace dash::game {

const MessageTable& BossCounter::Messages() {
  static const MessageTable table = MessageTable::Of<BossCounter>(&Behaviour::Messages(), {});
  return table;
}

void BossCounter::OnEnable() {
  // The panel switches the bar on from its own enable step; when the bar is its child, the
  // panel's activation reaches it a second time, which must not count another encounter.
  if (running_) return;
  running_ = true;
  progress = 1;
  counter_ = std::min(counter_ + 1, static_cast<int>(newSpeeds_.size()) - 1);
  speed = newSpeeds_[static_cast<size_t>(counter_)];
  ShowProgress();
}

void BossCounter::Update() {
  progress -= speed * Time::deltaTime();
  ShowProgress();
  if (progress <= 0) gameObject().SetActive(false);
}

void BossCounter::OnDisable() {
  running_ = false;
  // The arrow panel hides the bar with time left; only the bar's own run-out reaches here at or
  // below 0 (exactly 0 counts too, or an encounter could end with nobody taking the turn).
  if (progress > 0) return;
  MoveListController* panel = MoveListController::instance.get();
  if (panel) {
    if (!panel->canPress) return;  // the sequence already ended this frame
    panel->canPress = false;
  }
  EventTrace::Emit("boss_sequence", {{"result", "timed_out"}});
  MoveListController::LetBossStrike();
}

void BossCounter::ShowProgress() {
  if (!foreGround) return;
  foreGround->transform().SetLocalScale({std::max(progress, 0.0f), 1, 1});
}

}  // namespace dash::game
