#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/data/data_script.h"
#include "game/items/btn_mana_item.h"
#include "game/items/mana_item.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/skills/button_skill_2_side.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_button.h"
#include "game/skills/skill_button_2.h"
#include "game/skills/skill_script.h"
#include "game/skills/skill_two_side.h"
#include "tests/support/fighter_clips.h"
#include "tests/support/fighter_world.h"

namespace dash::game::test {
namespace {

constexpr float kCooldown = 2;
constexpr float kCast = 1;  // every technique clip, finish at its end
constexpr float kFrame = dash::test::SimWorld::kFrame;

struct ButtonSetup {
  bool isWenla = false;
  int manaItems = 0;
};

// FighterWorld's fighter with the three casting components (1 s technique clips that finish at
// their end), the five technique buttons on 2 s cooldowns, the data store, a mana counter and
// the mana button listing the five buttons. The sound manager keeps the refusal, click and item
// sounds.
class ButtonWorld {
 public:
  explicit ButtonWorld(ButtonSetup setup = {}) {
    f.world.store->SetInt("itemMana", setup.manaItems);
    SoundManager& sound = *SoundManager::Instance;
    sound.kunaiDrop = Clip("kunaiDrop");
    sound.click = Clip("click");
    sound.health = Clip("health");
    f.animator->SetController(Clips());
    {
      Runtime::BuildScope scope(rt());
      rt().CreateObject("data").AddComponent<DataScript>();
      GameObject& o = *f.fighter;
      Cast<Skill1>("Skill1Cast");
      Cast<Skill2>("Skill2Cast");
      Cast<SkillTwoSide>("TwoSideCast");
      manaItem = &o.AddComponent<ManaItem>();
      left1 = &Button<ButtonSkill1Left>();
      ButtonSkill1Right& r1 = Button<ButtonSkill1Right>();
      r1.isWenla = setup.isWenla;
      right1 = &r1;
      left2 = &Button<ButtonSkill2Left>();
      right2 = &Button<ButtonSkill2Right>();
      side = &Button<ButtonSkill2Side>();
      GameObject& manaObject = rt().CreateObject("mana button");
      manaButton = &manaObject.AddComponent<Btn_ManaItem>();
      for (AbstractButtonSkill* b : Buttons()) manaButton->buttons.push_back(&b->gameObject());
    }
    f.world.Step(1);
  }

  Runtime& rt() { return f.rt(); }
  dash::test::SimWorld& world() { return f.world; }
  std::vector<AbstractButtonSkill*> Buttons() const { return {left1, right1, left2, right2, side}; }
  void ReadyAll() {
    for (AbstractButtonSkill* b : Buttons()) b->coolTime = -1;
  }
  // Frames stepped until `b` is ready (at most `limit`).
  int FramesUntilReady(const AbstractButtonSkill& b, int limit = 3000) {
    int frames = 0;
    while (!b.CanUseSkill() && frames < limit) {
      world().Step(1);
      ++frames;
    }
    return frames;
  }

  FighterWorld f;
  ManaItem* manaItem = nullptr;
  Btn_ManaItem* manaButton = nullptr;
  AbstractButtonSkill* left1 = nullptr;
  AbstractButtonSkill* right1 = nullptr;
  AbstractButtonSkill* left2 = nullptr;
  AbstractButtonSkill* right2 = nullptr;
  AbstractButtonSkill* side = nullptr;

 private:
  static std::shared_ptr<const AnimatorController> Clips() {
    AnimatorController c;
    AddFighterClips(c);
    c.State("Skill1Cast", kCast).Event(kCast, "FinishSkillAttack1");
    c.State("Skill2Cast", kCast).Event(kCast, "FinishSkillAttack2");
    c.State("TwoSideCast", kCast).Event(kCast, "FinishSkillAttack2Side");
    c.Default("Idle");
    return std::move(c).Share();
  }

  static SoundManager::Clip Clip(const char* name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(441, 0.1f));
  }

  template <class C>
  void Cast(const char* state) {
    C& cast = f.fighter->AddComponent<C>();
    cast.nameState = state;
    cast.delayToReturnIdle = 0.2f;
  }

  template <class B>
  B& Button() {
    GameObject& o = rt().CreateObject("technique button");
    B& button = o.AddComponent<B>();
    button.coolTimeMax = kCooldown;
    button.foreGround = &rt().CreateObject("overlay", &o.transform()).AddComponent<Image>();
    return button;
  }
};

// Every run starts with each technique cooling in full, the overlay drawn from the first step;
// the one flagged first-right button starts ready with a clear overlay.
TEST(RunStart, EveryButtonCoolsButTheFlaggedOne) {
  for (bool isWenla : {false, true}) {
    SCOPED_TRACE(isWenla ? "isWenla" : "plain");
    ButtonWorld w({.isWenla = isWenla});
    for (AbstractButtonSkill* b : w.Buttons()) {
      const bool readyAtStart = isWenla && b == w.right1;
      EXPECT_EQ(b->CanUseSkill(), readyAtStart);
      if (readyAtStart) {
        EXPECT_FLOAT_EQ(b->foreGround->fillAmount, 0);
      } else {
        EXPECT_GT(b->coolTime, kCooldown - 2 * kFrame);
        EXPECT_GT(b->foreGround->fillAmount, 0.95f);
      }
    }
  }
}

// The script-style button starts cooling only when it serves a technique; its variant always.
TEST(RunStart, ScriptStyleButtonCoolsOnlyWithItsTechniqueItsVariantAlways) {
  struct Case {
    const char* name;
    bool variant;
    bool withTechnique;
    bool cooling;
  };
  for (const Case& c : {Case{"button alone", false, false, false},
                        Case{"button with technique", false, true, true},
                        Case{"variant alone", true, false, true}}) {
    SCOPED_TRACE(c.name);
    dash::test::SimWorld world;
    SkillButton* button = nullptr;
    {
      Runtime::BuildScope scope(world.rt());
      GameObject& o = world.rt().CreateObject("button");
      button = c.variant ? &o.AddComponent<SkillButton2>() : &o.AddComponent<SkillButton>();
      button->coolTimeMax = kCooldown;
      if (c.withTechnique) button->skillScript = &o.AddComponent<SkillScript>();
    }
    world.Step(1);
    EXPECT_EQ(button->CanUseSkill(), !c.cooling);
    if (c.cooling) {
      EXPECT_GT(button->coolTime, kCooldown - 2 * kFrame);
    }
  }
}

// The script-style button restarts in full whenever it fires or is switched back on.
TEST(ScriptStyleButton, FireAndReactivationRestartTheFullCooldown) {
  dash::test::SimWorld world;
  SkillButton* button = nullptr;
  {
    Runtime::BuildScope scope(world.rt());
    button = &world.rt().CreateObject("button").AddComponent<SkillButton>();
    button->coolTimeMax = kCooldown;
  }
  world.Step(1);
  button->coolTime = 0.5f;
  EXPECT_TRUE(button->Fire());
  EXPECT_FLOAT_EQ(button->coolTime, kCooldown);
  button->SetCooldownAcive(false);
  button->coolTime = -1;
  button->SetCooldownAcive(true);
  EXPECT_FLOAT_EQ(button->coolTime, kCooldown);
}

// A tap on a cooling button sounds the refusal once per tap and nothing else.
TEST(CoolingTap, RefusalSoundOncePerTapCooldownUnchanged) {
  ButtonWorld w;
  w.world().Seconds(0.5f);
  for (AbstractButtonSkill* b : w.Buttons()) {
    const int before = w.f.PlaysOf("kunaiDrop");
    const float coolTime = b->coolTime;
    b->UseSkill();
    b->UseSkill();
    EXPECT_EQ(w.f.PlaysOf("kunaiDrop"), before + 2);
    EXPECT_FLOAT_EQ(b->coolTime, coolTime);
  }
  EXPECT_FALSE(w.f.skills->isUsingOneSkill);
  EXPECT_EQ(w.f.State(), "Idle");
}

// A ready tap while another technique runs is refused by the casting component: the button
// keeps its state and makes no sound.
TEST(ReadyTap, WhileAnotherTechniqueRunsChangesNothingSilently) {
  ButtonWorld w;
  w.ReadyAll();
  w.side->UseSkill();
  ASSERT_TRUE(w.f.skills->isUsingOneSkill);
  const int plays = static_cast<int>(w.world().audio->Plays().size());
  for (AbstractButtonSkill* b : {w.left1, w.right1, w.left2, w.right2}) {
    const float fill = b->foreGround->fillAmount;
    b->UseSkill();
    EXPECT_FLOAT_EQ(b->coolTime, -1);
    EXPECT_TRUE(b->isActive);
    EXPECT_FLOAT_EQ(b->foreGround->fillAmount, fill);
  }
  EXPECT_EQ(static_cast<int>(w.world().audio->Plays().size()), plays);
  EXPECT_EQ(w.f.State(), "TwoSideCast");
}

struct PairCase {
  const char* name;
  AbstractButtonSkill* ButtonWorld::*tapped;
  AbstractButtonSkill* ButtonWorld::*twin;
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class PairCycle : public ::testing::TestWithParam<PairCase> {};

// Either button of a pair puts both on the same full cooldown, frozen with a full overlay while
// the technique plays; both count down from its end and become ready in the same frame,
// kCooldown after it.
TEST_P(PairCycle, SharedCooldownFrozenThenReadyTogether) {
  const PairCase& pc = GetParam();
  ButtonWorld w;
  w.ReadyAll();
  AbstractButtonSkill& tapped = *(w.*pc.tapped);
  AbstractButtonSkill& twin = *(w.*pc.twin);

  tapped.UseSkill();
  for (AbstractButtonSkill* b : {&tapped, &twin}) {
    EXPECT_FLOAT_EQ(b->coolTime, kCooldown);
    EXPECT_FALSE(b->isActive);
    EXPECT_FLOAT_EQ(b->foreGround->fillAmount, 1);
  }

  w.world().Seconds(kCast * 0.9f);
  EXPECT_FLOAT_EQ(tapped.coolTime, kCooldown);
  EXPECT_FLOAT_EQ(twin.coolTime, kCooldown);
  EXPECT_FLOAT_EQ(twin.foreGround->fillAmount, 1);

  int frames = 0;
  while (!tapped.isActive && frames < 120) {
    w.world().Step(1);
    ++frames;
  }
  ASSERT_TRUE(twin.isActive);
  const int tappedFrames = w.FramesUntilReady(tapped);
  EXPECT_TRUE(twin.CanUseSkill());
  EXPECT_FLOAT_EQ(twin.coolTime, tapped.coolTime);
  EXPECT_NEAR(tappedFrames * kFrame, kCooldown, 2 * kFrame);
  EXPECT_FLOAT_EQ(tapped.foreGround->fillAmount, 0);
  EXPECT_FLOAT_EQ(twin.foreGround->fillAmount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairCycle,
    ::testing::Values(PairCase{"FirstLeft", &ButtonWorld::left1, &ButtonWorld::right1},
                      PairCase{"FirstRight", &ButtonWorld::right1, &ButtonWorld::left1},
                      PairCase{"SecondLeft", &ButtonWorld::left2, &ButtonWorld::right2},
                      PairCase{"SecondRight", &ButtonWorld::right2, &ButtonWorld::left2}),
    [](const auto& p) { return std::string(p.param.name); });

// The two-sided button has no twin: it alone goes on cooldown.
TEST(TwoSidedButton, CoolsAloneFromTheTechniqueEnd) {
  ButtonWorld w;
  w.ReadyAll();
  w.side->UseSkill();
  EXPECT_FLOAT_EQ(w.side->coolTime, kCooldown);
  EXPECT_FALSE(w.side->isActive);
  for (AbstractButtonSkill* b : {w.left1, w.right1, w.left2, w.right2}) {
    EXPECT_FLOAT_EQ(b->coolTime, -1);
    EXPECT_TRUE(b->isActive);
  }
  w.world().Seconds(kCast + 0.1f);
  EXPECT_TRUE(w.side->isActive);
  EXPECT_LT(w.side->coolTime, kCooldown);
}

// Slow motion slows cooldowns by the same factor: 2 s at 0.3 take 400 frames, 6.7 s.
TEST(Countdown, SlowMotionStretchesTheCooldownInRealTime) {
  ButtonWorld w;
  w.ReadyAll();
  w.left1->coolTime = kCooldown;
  w.f.skills->Slowmotion();
  const int frames = w.FramesUntilReady(*w.left1);
  EXPECT_GE(frames, 399);
  EXPECT_LE(frames, 401);
  EXPECT_NEAR(frames * kFrame, 6.67f, 0.03f);
}

// A button without an overlay counts down all the same.
TEST(Countdown, MissingOverlayIsTolerated) {
  ButtonWorld w;
  w.left2->foreGround = nullptr;
  w.world().Seconds(1);
  EXPECT_NEAR(w.left2->coolTime, kCooldown - 1, 2 * kFrame);
  EXPECT_NEAR(w.FramesUntilReady(*w.left2) * kFrame, 1, 2 * kFrame);
}

// Fire restarts only a cooldown that has run out past 0.
TEST(Fire, OnlyBelowZero) {
  struct Case {
    float coolTime;
    bool fires;
  };
  ButtonWorld w;
  for (const Case& c : {Case{0, false}, Case{0.5f, false}, Case{-0.01f, true}, Case{-1, true}}) {
    SCOPED_TRACE(c.coolTime);
    w.left1->coolTime = c.coolTime;
    EXPECT_EQ(w.left1->Fire(), c.fires);
    EXPECT_FLOAT_EQ(w.left1->coolTime, c.fires ? kCooldown : c.coolTime);
    w.right1->coolTime = c.coolTime;
    EXPECT_EQ(w.right1->IsUsedSkill(), c.fires);
    EXPECT_FLOAT_EQ(w.right1->coolTime, c.fires ? kCooldown : c.coolTime);
  }
}

// One mana item: it is spent, every listed button is ready with a clear overlay, and the one
// frozen by the running technique is ready the moment the technique ends. A second tap has
// nothing to spend: the click sound, the cooldowns as they were.
TEST(ManaItem, MakesEveryListedButtonReadyOnce) {
  ButtonWorld w({.manaItems = 1});
  w.ReadyAll();
  w.left2->UseSkill();
  w.world().Seconds(kCast / 2);
  ASSERT_FALSE(w.right2->isActive);
  w.left1->coolTime = 1.5f;  // cooling

  w.manaButton->Use();
  EXPECT_EQ(w.manaItem->currentNum, 0);
  EXPECT_EQ(w.world().store->GetInt("itemMana"), 0);
  EXPECT_EQ(w.f.PlaysOf("health"), 1);
  for (AbstractButtonSkill* b : w.Buttons()) {
    EXPECT_TRUE(b->CanUseSkill());
    EXPECT_FLOAT_EQ(b->foreGround->fillAmount, 0);
  }
  EXPECT_FALSE(w.left2->isActive);
  EXPECT_FALSE(w.right2->isActive);

  w.world().Seconds(kCast / 2 + 0.05f);
  ASSERT_TRUE(w.left2->isActive);
  EXPECT_TRUE(w.left2->CanUseSkill());
  EXPECT_TRUE(w.right2->CanUseSkill());
  EXPECT_FLOAT_EQ(w.right2->foreGround->fillAmount, 0);

  w.left1->UseSkill();
  ASSERT_FLOAT_EQ(w.left1->coolTime, kCooldown);
  std::vector<float> coolTimes;
  for (AbstractButtonSkill* b : w.Buttons()) coolTimes.push_back(b->coolTime);
  w.manaButton->Use();
  EXPECT_EQ(w.f.PlaysOf("click"), 1);
  EXPECT_EQ(w.f.PlaysOf("health"), 1);
  for (std::size_t i = 0; i < coolTimes.size(); ++i) {
    EXPECT_FLOAT_EQ(w.Buttons()[i]->coolTime, coolTimes[i]);
  }
}

// The boss form readies the buttons without an item; listed objects that carry no technique
// button (a script-style button, a plain object, an empty entry) are passed over untouched.
TEST(ManaItem, BossFormSpendsNothingAndSkipsOtherObjects) {
  ButtonWorld w({.manaItems = 2});
  SkillButton* scriptButton = nullptr;
  {
    Runtime::BuildScope scope(w.rt());
    scriptButton = &w.rt().CreateObject("script button").AddComponent<SkillButton2>();
    scriptButton->coolTimeMax = kCooldown;
    w.manaButton->buttons.insert(w.manaButton->buttons.begin(), &scriptButton->gameObject());
    w.manaButton->buttons.insert(w.manaButton->buttons.begin() + 1, &w.rt().CreateObject("plain"));
    w.manaButton->buttons.insert(w.manaButton->buttons.begin() + 2, nullptr);
  }
  w.world().Step(1);
  const float scriptCoolTime = scriptButton->coolTime;

  w.manaButton->UseWhenMeetBoss();
  EXPECT_EQ(w.manaItem->currentNum, 2);
  EXPECT_EQ(w.world().store->GetInt("itemMana"), 2);
  for (AbstractButtonSkill* b : w.Buttons()) {
    EXPECT_FLOAT_EQ(b->coolTime, -1);
    EXPECT_FLOAT_EQ(b->foreGround->fillAmount, 0);
  }
  EXPECT_FLOAT_EQ(scriptButton->coolTime, scriptCoolTime);
}

}  // namespace
}  // namespace dash::game::test
