// Every control of a run answers its key and its pad button with exactly what a tap on it does,
// through the real host: SDL events in the window's queue, and a scripted gamepad on SDL's
// virtual joystick driver seen through the game-controller layer like a plugged-in one.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/flow/run_controls.h"
#include "game/flow/shortcut_hint.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "tests/support/scripted_host.h"
#include "tests/support/scripted_pad.h"

namespace dash::game {
namespace {

using test::ScriptedHost;
using test::ScriptedPad;

enum class Way { Tap, Key, Pad };

// What each control must do, seen in the game's event trace.
const char* ExpectedEvent(const std::string& control) {
  if (control.starts_with("ButtonSkill")) return "\"technique_started\"";
  if (control.starts_with("Kunai")) return "\"kunai_thrown\"";
  if (control.ends_with("ItemButton")) return "\"item_used\"";
  if (control == "Resume") return "\"to\":\"Game\"";
  return "\"to\":\"Paused\"";
}

constexpr uint64_t kReady = 20, kClickFrame = 23, kLast = 55;

// Every trace line from the frame the control is used on, the control reached one `way`.
std::optional<std::vector<std::string>> TraceOfUse(const RunControl& c, Way way) {
  ScriptedHost h(FighterSceneIndex(0));
  std::optional<ScriptedPad> pad;
  if (way == Way::Pad) {
    pad.emplace();
    if (!pad->ok()) return std::nullopt;
  }
  bool present = false;
  std::vector<std::string> lines;
  EventTrace::SetSink([&](const std::string& line) {
    // Object ids count on across the runs of one test program.
    if (h.frame() + 1 >= kClickFrame) {
      lines.push_back(std::regex_replace(line, std::regex(",\"id\":[0-9]+"), ""));
    }
  });
  h.At(kReady, [&](Runtime& rt) {
    // Resume is there to be pressed once the run is paused.
    if (c.control == std::string_view("Resume")) GameManagerTest::instance->Pause();
    GameObject* control = rt.Find(c.control);
    present = control != nullptr;
    if (!present) return;
    // Ready to use: cooldowns run out, a point of health lost, facing the pad's side.
    for (const RunControl& other : RunControls()) {
      GameObject* o = rt.Find(other.control);
      if (auto* skill = o ? o->GetComponent<AbstractButtonSkill>() : nullptr) skill->coolTime = -1;
      if (auto* kunai = o ? o->GetComponent<KunaiButton>() : nullptr) kunai->coolTime = -1;
    }
    if (Health::Instance && Health::Instance->healthbar)
      Health::Instance->healthbar->current_Health -= 1;
    if (c.padSide != 0) {
      AttackScript::Instance->directionControl->changeDirection(c.padSide < 0 ? "left" : "right");
    }
  });
  // Each way lands its click in frame kClickFrame: a tap's release, a key's or a pad's press.
  h.At(kClickFrame - 2, [&](Runtime& rt) {
    GameObject* control = rt.Find(c.control);
    if (way != Way::Tap || !control) return;
    h.Tap(rt.System<UiSystem>().ScreenCenterOf(*control->GetComponent<RectTransform>()));
  });
  h.At(kClickFrame - 1, [&](Runtime&) {
    if (way == Way::Key) h.PressKey(c.key);
    if (way == Way::Pad) pad->Set(c.pad, true);
  });
  h.At(kClickFrame, [&](Runtime&) {
    if (way == Way::Pad) pad->Set(c.pad, false);
  });
  int code = h.Run(InstallGameScenes, kLast);
  EventTrace::SetSink({});
  EXPECT_EQ(code, 0) << h.host().error();
  if (!present) return std::nullopt;
  return lines;
}

class RunControlTest : public ::testing::TestWithParam<size_t> {};

TEST_P(RunControlTest, ItsKeyAndItsPadButtonDoWhatATapOnItDoes) {
  const RunControl& c = RunControls()[GetParam()];
  auto tapped = TraceOfUse(c, Way::Tap);
  if (!tapped) GTEST_SKIP() << c.control << " is not in the starter's scene";
  std::string all;
  for (const std::string& l : *tapped) all += l + "\n";
  EXPECT_NE(all.find(ExpectedEvent(c.control)), std::string::npos) << c.control << "\n" << all;

  auto keyed = TraceOfUse(c, Way::Key);
  ASSERT_TRUE(keyed);
  EXPECT_EQ(*keyed, *tapped) << c.control << " by its key";
  auto padded = TraceOfUse(c, Way::Pad);
  ASSERT_TRUE(padded) << "no virtual gamepad: " << SDL_GetError();
  EXPECT_EQ(*padded, *tapped) << c.control << " by its pad button";
}

std::string HintOn(Runtime& rt, const char* control) {
  GameObject* o = rt.Find(control);
  auto* hint = o ? o->GetComponentInChildren<ShortcutHint>() : nullptr;
  return hint ? hint->Label() : "(no hint)";
}

TEST(Gamepad, APadPluggedInMidRunPlaysAndTheHintsFollowWhatWasUsedLast) {
  ScriptedHost h(FighterSceneIndex(0));
  std::optional<ScriptedPad> pad;
  std::vector<std::string> hints;  // the first technique's and the pause button's
  auto look = [&](Runtime& rt) {
    hints.push_back(HintOn(rt, "ButtonSkill1Left") + "|" + HintOn(rt, "Pause"));
  };
  h.At(5, look);
  h.At(5, [&](Runtime&) { h.PressKey(Key::Down); });  // a key nothing in a run uses
  h.At(8, look);
  h.At(10, [&](Runtime&) {
    pad.emplace();  // plugged in now
    ASSERT_TRUE(pad->ok()) << SDL_GetError();
  });
  h.At(14, [&](Runtime&) { pad->Set(PadButton::Start, true); });
  h.At(15, [&](Runtime&) { pad->Set(PadButton::Start, false); });
  GameState afterStart = GameState::NullState, afterResume = GameState::NullState;
  h.At(16, [&](Runtime&) { afterStart = GameManager::Instance()->gameState; });
  h.At(16, look);
  // On the pause panel the d-pad finds Resume and A presses it.
  for (auto [frame, button] : {std::pair{17, PadButton::DpadDown}, {19, PadButton::A}}) {
    h.At(frame, [&, button](Runtime&) { pad->Set(button, true); });
    h.At(frame + 1, [&, button](Runtime&) { pad->Set(button, false); });
  }
  h.At(22, [&](Runtime&) { afterResume = GameManager::Instance()->gameState; });
  h.At(23, [&](Runtime&) { pad.reset(); });  // pulled out mid-run
  ASSERT_EQ(h.Run(InstallGameScenes, 30), 0) << h.host().error();

  EXPECT_EQ(afterStart, GameState::Paused);
  EXPECT_EQ(afterResume, GameState::Game);
  EXPECT_EQ(hints, (std::vector<std::string>{"|", "1|P", "X|Start"}));
}

INSTANTIATE_TEST_SUITE_P(EveryControl, RunControlTest,
                         ::testing::Range<size_t>(0, RunControls().size()), [](const auto& param) {
                           return std::string(RunControls()[param.param].control);
                         });

}  // namespace
}  // namespace dash::game
