#include "game/fighter/counter_script.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/time_dilation_skill.h"

namespace dash::game {

namespace {
constexpr const char* kCountRoutine = "CountTime";

// Calls `operation` on that one component through its own message table, so that no other
// component of its object that answers the same name is reached.
bool CallOperation(Behaviour& component, std::string_view operation) {
  const MessageTable::Handler* handler = component.messages().Find(operation);
  if (!handler) return false;
  (*handler)(component, MessageArg{});
  return true;
}
}  // namespace

const MessageTable& CounterScript::Messages() {
  static const MessageTable table = MessageTable::Of<CounterScript>(
      &Behaviour::Messages(), {{"CountTime", &CounterScript::CountTime}});
  return table;
}

void CounterScript::OnEnable() {
  ShowText(true);
  if (effect) effect->SetActive(true);
  currentTime = duration;
  ShowNumber();
  // The first count is at once, so the number seen is duration - 1.
  InvokeRepeating(kCountRoutine, [this] { CountTime(); }, 0, speed);
}

void CounterScript::OnDisable() {
  CancelInvoke(kCountRoutine);
  ShowText(false);
  if (effect) effect->SetActive(false);
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->isActive = true;
  if (veylSkill) veylSkill->CountdownHidden();
}

void CounterScript::CountTime() {
  --currentTime;
  ShowNumber();
  if (currentTime > 0) return;
  ShowText(false);
  gameObject().SetActive(false);
  if (Behaviour* stance = fennickSkill.get(); stance && !CallOperation(*stance, "SetNormalSpeed")) {
    LogLine("CounterScript: fennickSkill has no SetNormalSpeed");
  }
  if (veylSkill) {
    if (redBackground) redBackground->SetActive(false);
    veylSkill->CountdownEnded();
  }
}

void CounterScript::ShowNumber() {
  if (time) time->text = std::to_string(currentTime);
}

void CounterScript::ShowText(bool on) {
  if (time) time->set_enabled(on);
}

}  // namespace dash::game
