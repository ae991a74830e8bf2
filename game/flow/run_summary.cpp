/*
 * Refreshes three labels each LateUpdate from the run's coin and score counters and the combo
 * counter's best. A label is written only while its object is active in the hierarchy.
 */
#include "game/flow/run_summary.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/feel/combo_counter.h"
#include "game/flow/game_manager_test.h"

namespace dash::game {

void RunSummary::LateUpdate() {
  GameManagerTest* run = GameManagerTest::instance.get();
  // Without a run the baseline stays untaken; the first frame that has one sets it.
  if (!run) return;
  // The first frame's score, once every start has run: what a continue carried over.
  if (!started_) {
    started_ = true;
    startScore_ = run->score;
  }
  if (coins && coins->gameObject().activeInHierarchy()) {
    coins->text = std::to_string(run->currentCoin);
  }
  if (kills && kills->gameObject().activeInHierarchy()) {
    // Starting at 40, a score of 52 shows 12; a score below the start shows 0.
    kills->text = std::to_string(std::max(0, run->score - startScore_));
  }
  if (bestCombo && bestCombo->gameObject().activeInHierarchy()) {
    const ComboCounter* combo = ComboCounter::instance.get();
    bestCombo->text = "BEST COMBO " + std::to_string(combo ? combo->best : 0);
  }
}

}  // namespace dash::game
