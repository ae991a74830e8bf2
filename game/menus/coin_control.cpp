#include "game/menus/coin_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/data/data_script.h"

namespace dash::game {
namespace {

// A small change still takes a visible moment; a large one never takes longer than the count.
constexpr double kMinCoinsPerSecond = 40;

}  // namespace

int CoinControl::shown() const { return static_cast<int>(std::lround(shown_)); }

void CoinControl::Update() {
  DataScript* data = DataScript::Instance.get();
  if (!data) return;
  const int coins = data->GetCoin();
  if (!started_) {
    // The first look shows the coins as they are.
    started_ = true;
    shown_ = target_ = coins;
  } else if (coins != target_) {
    target_ = coins;
    rate_ = std::max(std::abs(coins - shown_) / kCountSeconds, kMinCoinsPerSecond);
  }
  const double step = rate_ * Time::unscaledDeltaTime();
  const double gap = target_ - shown_;
  shown_ = std::abs(gap) <= step ? target_ : shown_ + std::copysign(step, gap);
  const std::string text = std::to_string(shown());
  for (Text* t : txt) {
    if (t) t->text = text;
  }
}

}  // namespace dash::game
