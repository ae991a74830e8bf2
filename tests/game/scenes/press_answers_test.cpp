// Every press in a run gets an answer: a technique still cooling shakes and says its seconds left,
// kunai and item buttons with nothing left look empty and say so. Played in the real fighter scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager.h"
#include "game/flow/press_answer.h"
#include "game/scenes/game_scenes.h"
#include "game/skills/abstract_button_skill.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Presses buttons in a loaded fighter scene and reads the answer from each button's PressAnswer:
// whether it shakes, whether it looks empty, and the text of its note. Start puts the stock in the
// store and loads the scene, so it comes before any button lookup. The tests then compare the
// answer with the button's own state, such as its cooldown, position or colour. EmptyButtons runs
// the same four buttons once with nothing left and once with stock.
class PressAnswers : public ::testing::Test {
 protected:
  // The counts are stored before the scene loads, so that the run begins with them. One items
  // value sets both the health and the mana item, and the defaults leave something of each to
  // spend.
  void Start(int kunai = 10, int items = 1) {
    GameManager::Instance()->gameState = GameState::NullState;
    Time::SetTimeScale(1);
    world.store->SetInt("kunai", kunai);
    world.store->SetInt("itemHealth", items);
    world.store->SetInt("itemMana", items);
    InstallGameScenes(world.rt());
    world.Load(FighterSceneIndex(0));
    world.Step(3);
  }
  GameObject& Button(const std::string& name) {
    GameObject* o = world.rt().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  static PressAnswer& AnswerOf(GameObject& button) { return *button.GetComponent<PressAnswer>(); }
  // A missing note and a hidden one both read as an empty string, so stale text on an inactive
  // object does not count as an answer.
  static std::string Note(GameObject& button) {
    const Text* note = AnswerOf(button).note;
    return note && note->gameObject().activeSelf() ? note->text : "";
  }

  test::SimWorld world{3};
};

TEST_F(PressAnswers, ACoolingTechniqueShakesAndSaysItsSecondsLeft) {
  Start();
  GameObject& button = Button("ButtonSkill1Left");
  auto* skill = button.GetComponent<AbstractButtonSkill>();
  ASSERT_NE(skill, nullptr);
  ASSERT_FALSE(skill->CanUseSkill()) << "every technique starts a run cooling";
  // Taken before the click, because the shake moves the button away from this position and must
  // return it there exactly.
  const Vec2 rest = button.GetComponent<RectTransform>()->anchoredPosition;
  const float left = skill->coolTime;

  world.Click(button);
  EXPECT_TRUE(AnswerOf(button).shaking());
  EXPECT_NE(button.GetComponent<RectTransform>()->anchoredPosition.x, rest.x);
  const std::string note = Note(button);
  EXPECT_EQ(note, SecondsLeft(skill->coolTime));
  // Seconds are rounded up, so 2.2 reads as 3 s, while an exact 3.0 stays at 3 s.
  EXPECT_EQ(SecondsLeft(2.2f), "3 s");
  EXPECT_EQ(SecondsLeft(3.0f), "3 s");
  // The press spent nothing: the cooldown kept running down from where it was.
  EXPECT_LT(skill->coolTime, left);

  // The answer settles: the button back in place, the note gone.
  world.Seconds(PressAnswer::kNoteSeconds + 0.1f);
  EXPECT_FALSE(AnswerOf(button).shaking());
  EXPECT_EQ(button.GetComponent<RectTransform>()->anchoredPosition.x, rest.x);
  EXPECT_EQ(Note(button), "");
}

TEST_F(PressAnswers, AReadyKunaiButtonThrowsWithoutANote) {
  Start(/*kunai=*/10);
  GameObject& button = Button("KunaiRight");
  auto* kunai = button.GetComponent<KunaiButton>();
  ASSERT_NE(kunai, nullptr);
  // Waits out the starting cooldown for at most 600 steps, so a button that never gets ready fails
  // the next assertion and does not hang the test.
  for (int i = 0; i < 600 && !kunai->CanUseKunai(); ++i) world.Step();
  ASSERT_TRUE(kunai->CanUseKunai());
  EXPECT_FALSE(AnswerOf(button).looksEmpty());
  world.Click(button);
  EXPECT_EQ(Note(button), "");
  EXPECT_FALSE(AnswerOf(button).shaking());
  // Pressed again at once, it is cooling and says so.
  world.Click(button);
  // Looks for the seconds form, as in 3 s; the notes for an empty stock do not contain a space
  // followed by an s.
  EXPECT_NE(Note(button).find(" s"), std::string::npos) << Note(button);
}

// Each case empties only the stock its own button spends: the kunai rows have 0 kunai and 1 item,
// the item rows 10 kunai and 0 items.
struct EmptyCase {
  const char* button;
  int kunai;
  int items;
  const char* note;
};

class EmptyButtons : public PressAnswers, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(EmptyButtons, LookEmptyAndSaySoWhenPressed) {
  const EmptyCase& c = GetParam();
  Start(c.kunai, c.items);
  world.Step(2);
  GameObject& button = Button(c.button);
  EXPECT_TRUE(AnswerOf(button).looksEmpty());
  const Image* face = button.GetComponent<Image>();
  EXPECT_LT(face->color.r, 0.6f) << "the face is dimmed";
  world.Click(button);
  EXPECT_EQ(Note(button), c.note);
  EXPECT_TRUE(AnswerOf(button).shaking());
}

TEST_P(EmptyButtons, LookFullWhileThereIsOneToSpend) {
  const EmptyCase& c = GetParam();
  // Ignores the case's empty counts and uses only its button name, so the same button is seen with
  // stock.
  Start(10, 1);
  world.Step(2);
  GameObject& button = Button(c.button);
  EXPECT_FALSE(AnswerOf(button).looksEmpty());
  EXPECT_EQ(button.GetComponent<Image>()->color.r, 1.0f);
}

// The button name becomes the test's name, so it must be unique here and hold only characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    NothingLeft, EmptyButtons,
    ::testing::Values(EmptyCase{"KunaiLeft", 0, 1, "No kunai!"},
                      EmptyCase{"KunaiRight", 0, 1, "No kunai!"},
                      EmptyCase{"HealthItemButton", 10, 0, "None left!"},
                      EmptyCase{"ManaItemButton", 10, 0, "None left!"}),
    [](const auto& p) { return std::string(p.param.button); });

}  // namespace
}  // namespace dash::game
