/*
 * Keeps a current and a maximum health figure and draws their ratio as the horizontal scale of a
 * bar object. Start fills both from the data store, blows and heals change the current figure, and
 * Update redraws each frame, so a heal needs no redraw of its own. A blow also shows the object
 * again after HideLater has hidden it.
 */
#include "game/fighter/health_bar_script.h"

#include <algorithm>

#include "game/data/data_script.h"

namespace dash::game {

namespace {
// The first-run health level, for scenes without the data store.
constexpr int kDefaultHealth = 3;
}  // namespace

const MessageTable& HealthBarScript::Messages() {
  static const MessageTable table = MessageTable::Of<HealthBarScript>(
      &Behaviour::Messages(), {{"DecreaseHealth", &HealthBarScript::DecreaseHealth},
                               {"IncreaseHealth", &HealthBarScript::IncreaseHealth},
                               {"UpdateHealthBar", &HealthBarScript::UpdateHealthBar},
                               {"DeActiveAfterSeconds", &HealthBarScript::DeActiveAfterSeconds}});
  return table;
}

void HealthBarScript::Awake() { instance = this; }

void HealthBarScript::Start() {
  const int level = DataScript::Instance ? DataScript::Instance->GetHealth() : kDefaultHealth;
  max_Health = static_cast<float>(level);
  current_Health = static_cast<float>(level);
}

void HealthBarScript::Update() { UpdateHealthBar(); }

void HealthBarScript::DecreaseHealth(float damage) {
  gameObject().SetActive(true);
  isActive = true;
  healthBarDelay = delay;
  // Not floored at 0, so the figure itself can go below zero; the drawing clamps instead.
  current_Health -= damage;
  UpdateHealthBar();
}

void HealthBarScript::IncreaseHealth(float /*addHealth*/) {
  current_Health = std::min(current_Health + 1, max_Health);
}

void HealthBarScript::UpdateHealthBar() {
  if (!healthBar) return;
  // With 2 of 3 left the scale is about 0.67; before Start, a maximum of 0 gives 0 rather than a
  // division by zero.
  const float ratio = max_Health > 0 ? std::clamp(current_Health / max_Health, 0.0f, 1.0f) : 0;
  healthBar->transform().SetLocalScale({ratio, 1, 1});
}

void HealthBarScript::DeActiveAfterSeconds(float seconds) {
  StartRoutine("DeActive", HideLater(seconds));
}

Routine HealthBarScript::HideLater(float seconds) {
  co_await WaitForSeconds(seconds);
  gameObject().SetActive(false);
}

}  // namespace dash::game
