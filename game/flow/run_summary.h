#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Text;
}

namespace dash::game {

// The game-over panel's coins, kills and best combo of this run, kept current while the panel shows. Kills
// are counted from the score, which every kill raises by one, since this scene started (a score
// carried over by a continue is not this run's).
class RunSummary : public Behaviour {
 public:
  Text* coins = nullptr;
  Text* kills = nullptr;
  Text* bestCombo = nullptr;  // the run's longest streak of hits

  void LateUpdate() override;

 private:
  bool started_ = false;
  int startScore_ = 0;
};

}  // namespace dash::game
