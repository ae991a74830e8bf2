// The sweeps, combos and charges played in their fighters' real scenes: what each technique kills
// and leaves alone, how it ends, what it refuses, and that nothing stays stuck whatever cuts it
// short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/enemies/abstract_enemy.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/throw_script.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_manager_test.h"
#include "game/kits/big_hand.h"
#include "game/kits/brumm_effect_helper.h"
#include "game/kits/yenth64_combo.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

constexpr int kTorvin = 1, kYenth = 3, kFennick = 4, kBrumm = 10, kEbrim = 12, kGrelm = 15,
              kHollum = 19, kMurl = 25, kTolk = 36;

// Objects a technique of these kits shows; none may be left showing once its cast is over.
const char* const kTechniqueObjects[] = {"BigHandLeft", "BigHandRight", "HandBlast", "MurlSwordBox",
                                         "FennickDust", "ComboAura",    "ComboPalms"};
const char* const kButtons[] = {"ButtonSkill1Left", "ButtonSkill1Right", "ButtonSkill2Left",
                                "ButtonSkill2Right", "ButtonSkill2Side"};

class SweepKits : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::Instance()->gameState = GameState::NullState;
    EventTrace::SetSink([this](const std::string& line) { trace.push_back(line); });
    InstallGameScenes(world.rt());
  }
  void TearDown() override {
    EventTrace::SetSink({});
    Time::SetTimeScale(1);
  }
  // Fighter `id`'s scene with a quiet street, past the buttons' first cooldowns.
  void Play(int id) {
    world.Load(FighterSceneIndex(id));
    world.Step(2);
    Spawner::instance->set_enabled(false);
    for (GameObject* e : world.rt().FindGameObjectsWithTag("Enemy")) world.rt().Destroy(*e);
    world.Step(1);
    trace.clear();
  }
  AbstractButtonSkill* Button(const char* name) {
    GameObject* o = world.rt().Find(name);
    return o ? o->GetComponent<AbstractButtonSkill>() : nullptr;
  }
  // Taps a button made ready, as a player's finger would.
  void Cast(const char* button) {
    AbstractButtonSkill* b = Button(button);
    ASSERT_NE(b, nullptr) << button;
    // Both buttons of a pair ready, as after their first cooldown.
    for (const char* name : kButtons) {
      if (AbstractButtonSkill* other = Button(name)) other->coolTime = -1;
    }
    world.Click(b->gameObject());
  }
  float FighterX() { return AttackScript::Instance->transform().position().x; }
  // A walker standing still `dx` from the fighter, facing it.
  Ref<AbstractEnemy> Target(float dx) {
    Rotation facing = dx < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    GameObject& e =
        world.rt().Instantiate(EnemyTemplates()[0], {FighterX() + dx, -0.1f, 0}, facing);
    auto* enemy = e.GetComponent<AbstractEnemy>();
    enemy->IncreaseSpeed(0);
    return Ref<AbstractEnemy>(enemy);
  }
  static bool Killed(const Ref<AbstractEnemy>& e) { return !e || e->CompareTag("Dissapear"); }
  // Enemies left far behind by a charge leave the screen and are removed: only a technique's kill
  // counts here.
  bool KilledBySkill(int id) {
    const std::string who = "\"id\":" + std::to_string(id) + ",";
    for (const std::string& line : trace) {
      if (line.find("\"enemy_died\"") != std::string::npos &&
          line.find("\"how\":\"skill\"") != std::string::npos &&
          line.find(who) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  static int Id(const Ref<AbstractEnemy>& e) { return static_cast<int>(e->gameObject().id()); }
  bool Casting() { return ControllerUseSkill::Instance->IsUsingOneSkill(); }
  bool Free() {
    return !Casting() && AttackScript::Instance->canAttack && ThrowScript::Instance->canThrow;
  }
  std::string State() { return AttackScript::Instance->GetComponent<Animator>()->CurrentState(); }
  std::string Facing() {
    return AttackScript::Instance->GetComponent<DirectionControl>()->currentDirection;
  }
  int Count(const std::string& text) {
    int n = 0;
    for (const std::string& line : trace) n += line.find(text) != std::string::npos;
    return n;
  }
  int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& play : world.audio->Plays()) n += play.clipName == clip;
    return n;
  }
  bool AnyTechniqueObjectShown() {
    for (const char* name : kTechniqueObjects) {
      GameObject* o = world.rt().Find(name);
      if (o && o->activeSelf()) return true;
    }
    return false;
  }
  // Steps until `done`, at most `seconds`; false if it never held.
  bool StepUntil(const std::function<bool()>& done, float seconds = 4) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (done()) return true;
      world.Step(1);
    }
    return done();
  }

  test::SimWorld world{5};
  std::vector<std::string> trace;
};

struct KillCase {
  const char* name;
  int fighter;
  const char* button;
  const char* technique;  // the class the trace names
  std::vector<float> dies;
  std::vector<float> lives;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class SweepKills : public SweepKits, public ::testing::WithParamInterface<KillCase> {};

TEST_P(SweepKills, KillsItsLineLeavesTheRestAndHandsEverythingBackOnCooldown) {
  const KillCase& c = GetParam();
  Play(c.fighter);
  std::vector<int> doomed, spared;
  for (float dx : c.dies) doomed.push_back(Id(Target(dx)));
  for (float dx : c.lives) spared.push_back(Id(Target(dx)));
  Cast(c.button);
  ASSERT_TRUE(Casting());
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 6));
  world.Step(2);

  for (std::size_t i = 0; i < doomed.size(); ++i)
    EXPECT_TRUE(KilledBySkill(doomed[i])) << c.dies[i];
  for (std::size_t i = 0; i < spared.size(); ++i) {
    EXPECT_FALSE(KilledBySkill(spared[i])) << c.lives[i];
  }
  EXPECT_TRUE(Free());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(Health::Instance->isDie);
  EXPECT_TRUE(Health::Instance->canGetHit);
  EXPECT_EQ(AttackScript::Instance->tag(), "Player");
  const std::string technique = std::string("\"technique\":\"") + c.technique + "\"";
  EXPECT_EQ(Count("\"technique_started\""), 1);
  EXPECT_EQ(Count(technique), 2) << "started and finished name the class";
  EXPECT_EQ(Count("technique_kill"), static_cast<int>(c.dies.size()));
  // The tapped button and its twin count down together from the full cooldown.
  AbstractButtonSkill* b = Button(c.button);
  EXPECT_TRUE(b->isActive);
  EXPECT_GT(b->coolTime, 0);
  EXPECT_LT(b->coolTime, b->coolTimeMax);
  const std::string name = c.button;
  if (name.ends_with("Right") || name.ends_with("Left")) {
    const std::string twin = name.ends_with("Right") ? name.substr(0, name.size() - 5) + "Left"
                                                     : name.substr(0, name.size() - 4) + "Right";
    AbstractButtonSkill* other = Button(twin.c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isActive);
    EXPECT_NEAR(other->coolTime, b->coolTime, 1e-3f);
  }
  // A tap strikes again at once.
  world.TapAt(0.75f, 0.6f);
  EXPECT_FALSE(AttackScript::Instance->canAttack);
}

INSTANTIATE_TEST_SUITE_P(
    Kits, SweepKills,
    ::testing::Values(
        KillCase{"GrelmChargeRight",
                 kGrelm,
                 "ButtonSkill1Right",
                 "GrelmSkill2",
                 {1.5f, 2.5f, 3.5f, 4.5f},
                 {-3, 8}},
        KillCase{"GrelmChargeLeft", kGrelm, "ButtonSkill1Left", "GrelmSkill2", {-1.5f, -4.5f}, {3}},
        KillCase{
            "GrelmCutRight", kGrelm, "ButtonSkill2Right", "GrelmVortel", {1.5f, 4}, {-3, 6.5f}},
        KillCase{"GrelmCutLeft", kGrelm, "ButtonSkill2Left", "GrelmVortel", {-2, -4}, {3}},
        KillCase{
            "FennickChargeRight", kFennick, "ButtonSkill1Right", "FennickSkill2", {2, 4}, {-3, 9}},
        KillCase{"FennickChargeLeft", kFennick, "ButtonSkill1Left", "FennickSkill2", {-2, -4}, {3}},
        KillCase{
            "EbrimSkarnRight", kEbrim, "ButtonSkill2Right", "EbrimSkill", {1.5f, 3, 6}, {-3, 9.5f}},
        KillCase{"EbrimSkarnLeft", kEbrim, "ButtonSkill2Left", "EbrimSkill", {-3, -6}, {3}},
        KillCase{"YenthRingRight",
                 kYenth,
                 "ButtonSkill1Right",
                 "YenthSkill",
                 {-1.6f, 1.6f},
                 {-3.5f, 3.5f}},
        KillCase{"YenthRingLeft", kYenth, "ButtonSkill1Left", "YenthSkill", {-1.2f, 1.2f}, {4}},
        KillCase{
            "YenthCombo", kYenth, "ButtonSkill2Side", "Yenth64Combo", {1.5f, 2.6f}, {-2, 4.5f}},
        KillCase{
            "HollumBarrageRight", kHollum, "ButtonSkill1Right", "HollumSkill", {1.5f, 3}, {-2, 5}},
        KillCase{"HollumBarrageLeft", kHollum, "ButtonSkill1Left", "HollumSkill", {-3}, {2}},
        KillCase{
            "TorvinBlastRight", kTorvin, "ButtonSkill1Right", "TorvinSkill", {2, 4.2f}, {-2, 6}},
        KillCase{"TorvinBlastLeft", kTorvin, "ButtonSkill1Left", "TorvinSkill", {-3}, {2}},
        KillCase{"TorvinGuard",
                 kTorvin,
                 "ButtonSkill2Side",
                 "TorvinDefend",
                 {-1.5f, 1.5f},
                 {-3.5f, 3.5f}},
        KillCase{"BrummChargeRight",
                 kBrumm,
                 "ButtonSkill1Right",
                 "BrummScrollSkill",
                 {2, 4, 6},
                 {-3, 9.5f}},
        KillCase{"BrummChargeLeft", kBrumm, "ButtonSkill1Left", "BrummScrollSkill", {-3}, {3}},
        KillCase{"BrummHands", kBrumm, "ButtonSkill2Side", "BrummHands", {-2.4f, 2.4f}, {-6, 6}},
        KillCase{"MurlChargeRight", kMurl, "ButtonSkill1Right", "MurlSkill1", {2, 5}, {-3, 10}},
        KillCase{"MurlChargeLeft", kMurl, "ButtonSkill1Left", "MurlSkill1", {-4}, {3}},
        KillCase{
            "MurlBlades", kMurl, "ButtonSkill2Side", "MurlSkillCenter", {-1.5f, 1.5f}, {-4, 4}},
        KillCase{
            "TolkSpinRight", kTolk, "ButtonSkill2Right", "TolkDoubleHeadSkill", {2, 6, 10}, {-3}},
        KillCase{"TolkSpinLeft", kTolk, "ButtonSkill2Left", "TolkDoubleHeadSkill", {-2, -8}, {3}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SweepKits, AChargeOfFourUnitsAtEightPerSecondArrivesInHalfASecondAndStaysThere) {
  Play(kGrelm);
  const float start = FighterX();
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Health::Instance->isDie; }, 1));
  world.Seconds(0.5f + 1.0f / 60);
  EXPECT_NEAR(FighterX(), start + 4, 1e-4f);
  world.Seconds(0.3f);
  EXPECT_FLOAT_EQ(FighterX(), start + 4);
}

TEST_F(SweepKits, TheSkarnChargeStopsByItselfAtItsEndPoint) {
  Play(kEbrim);
  const float start = FighterX();
  Cast("ButtonSkill2Left");
  ASSERT_TRUE(StepUntil([&] { return State() == "EndSkill"; }, 2));
  EXPECT_FLOAT_EQ(FighterX(), start - 5.5f);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(FighterX(), start - 5.5f);
  EXPECT_EQ(Plays("skarn"), 1);
}

TEST_F(SweepKits, AnEnemyWalkingIntoAChargeMidwayDiesAndBlowsDoNotHurtTheChargingFighter) {
  Play(kBrumm);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return FighterX() > 1.5f; }, 1));
  Ref<AbstractEnemy> late = Target(1.2f);
  const float health = HealthBarScript::instance->current_Health;
  Health::Instance->Dying("right");
  world.Step(2);
  EXPECT_TRUE(Killed(late));
  EXPECT_FLOAT_EQ(HealthBarScript::instance->current_Health, health);
}

TEST_F(SweepKits, TheCentredRingKillsBothSidesInTheSameFrame) {
  Play(kYenth);
  Ref<AbstractEnemy> left = Target(-1.5f), right = Target(1.5f);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Killed(left) || Killed(right); }, 1));
  EXPECT_TRUE(Killed(left));
  EXPECT_TRUE(Killed(right));
  EXPECT_FALSE(Health::Instance->canGetHit);
}

TEST_F(SweepKits, TheComboTurnsToATappedHalfButNotOnTheMiddleNorOnTheButtonStrip) {
  Play(kYenth);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return State() == "64Start"; }, 1));
  world.Step(4);
  ASSERT_EQ(Facing(), "right");
  world.Tap({world.width() / 2, world.height() * 0.6f});
  EXPECT_EQ(Facing(), "right");
  world.TapAt(0.2f, 0.1f);
  EXPECT_EQ(Facing(), "right");
  Ref<AbstractEnemy> behind = Target(-2);
  world.Step(3);
  EXPECT_FALSE(Killed(behind));
  world.TapAt(0.2f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  world.Step(1);
  EXPECT_TRUE(Killed(behind));
}

TEST_F(SweepKits, TheComboSoundComesAtATenthAndThenEverySixthAndAHalfUntilTheEnd) {
  Play(kYenth);
  Cast("ButtonSkill2Side");
  ASSERT_TRUE(StepUntil([&] { return State() == "64Start"; }, 1));
  const int before = Plays("miss");
  world.Step(5);
  EXPECT_EQ(Plays("miss"), before) << "nothing before a tenth of a second";
  ASSERT_TRUE(StepUntil([&] { return Plays("miss") > before; }, 0.2f));
  // Every 0.15 s as the frames fall: six or seven more in the next second.
  world.Seconds(0.97f);
  EXPECT_GE(Plays("miss") - before, 6);
  EXPECT_LE(Plays("miss") - before, 7);
  ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 3));
  const int atEnd = Plays("miss");
  world.Seconds(1);
  EXPECT_EQ(Plays("miss"), atEnd);
  auto* combo = AttackScript::Instance->GetComponent<Yenth64Combo>();
  EXPECT_FALSE(combo->comboEffect->activeSelf());
  EXPECT_FALSE(combo->effect->activeSelf());
}

TEST_F(SweepKits, TheBarrageAllButStopsTheWorldForItsSummonThenTurnsToTaps) {
  Play(kHollum);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() < 1; }, 1));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
  ASSERT_TRUE(StepUntil([&] { return Time::timeScale() == 1; }, 2));
  world.Seconds(0.2f);
  Ref<AbstractEnemy> behind = Target(-2);
  world.TapAt(0.25f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  world.Step(1);
  EXPECT_TRUE(Killed(behind));
}

TEST_F(SweepKits, TheSpinTurnsToATapAndSpinsOnThatWay) {
  Play(kTolk);
  Cast("ButtonSkill2Right");
  ASSERT_TRUE(StepUntil([&] { return State() == "TolkSpin"; }, 1));
  world.Step(10);
  world.TapAt(0.5f, 0.1f);  // the button strip: nothing
  EXPECT_EQ(Facing(), "right");
  world.TapAt(0.2f, 0.6f);
  EXPECT_EQ(Facing(), "left");
  const float at = FighterX();
  world.Step(10);
  EXPECT_LT(FighterX(), at - 0.5f);
  EXPECT_TRUE(Health::Instance->isDie);  // dead to enemies while spinning
}

TEST_F(SweepKits, AGiantHandBlastsOnlyOnTheGroundAndFallsFromItsStartEveryTime) {
  Play(kBrumm);
  GameObject* hand = AttackScript::Instance->GetComponent<BrummEffectHelper>()->handRight;
  GameObject* blast = hand->GetComponent<BigHand>()->groundExplosionEffect;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Cast("ButtonSkill2Side");
    ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 1));
    const Transform* start = hand->GetComponent<BigHand>()->origionalPosision;
    EXPECT_NEAR(hand->transform().position().y, start->position().y, 0.5f);
    EXPECT_FALSE(blast->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return blast->activeSelf(); }, 2));
    EXPECT_LT(hand->transform().position().y, AttackScript::Instance->transform().position().y + 1);
    ASSERT_TRUE(
        StepUntil([&] { return !Casting() && !hand->activeSelf() && !blast->activeSelf(); }));
    world.Seconds(0.5f);
  }
}

TEST_F(SweepKits, ATechniqueIsRefusedWhileAnotherRunsAndTheChargeDuringTheFastStance) {
  Play(kGrelm);
  Cast("ButtonSkill1Right");
  ASSERT_TRUE(Casting());
  AbstractButtonSkill* second = Button("ButtonSkill2Left");
  second->coolTime = -1;
  world.Click(second->gameObject());
  EXPECT_FLOAT_EQ(second->coolTime, -1);
  EXPECT_EQ(Count("\"why\":\"busy\""), 1);

  Play(kFennick);
  AttackScript::Instance->GetComponent<Animator>()->Play("FastMove");
  world.Step(1);
  AbstractButtonSkill* charge = Button("ButtonSkill1Right");
  charge->coolTime = -1;
  world.Click(charge->gameObject());
  EXPECT_FLOAT_EQ(charge->coolTime, -1);
  EXPECT_FALSE(Casting());
}

// Everything that can cut a cast short, at several moments of every technique of these kits.
enum class Cut { kBoss, kDeath, kPause, kMana };

struct StuckCase {
  const char* name;
  int fighter;
  const char* button;
  Cut cut;
};

void PrintTo(const StuckCase& c, std::ostream* os) { *os << c.name; }

class NothingStuck : public SweepKits, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(NothingStuck, AtAnyMomentOfTheCast) {
  const StuckCase& c = GetParam();
  for (int frames : {3, 20, 45, 90, 150}) {
    SCOPED_TRACE(testing::Message() << "cut after " << frames << " frames");
    world.store->SetInt("itemMana", 5);
    Play(c.fighter);
    Target(2.5f);
    Target(-2.5f);
    Cast(c.button);
    ASSERT_TRUE(Casting());
    world.Step(frames);
    bool died = false;
    switch (c.cut) {
      case Cut::kBoss:
        ControllerUseSkill::Instance->CancelSkill();
        break;
      case Cut::kDeath:
        HealthBarScript::instance->current_Health = 1;
        Health::Instance->Dying("right");
        died = HealthBarScript::instance->current_Health <= 0;
        break;
      case Cut::kPause:
        GameManagerTest::instance->Pause();
        world.Step(20);
        GameManagerTest::instance->Resume();
        break;
      case Cut::kMana:
        world.Click(*world.rt().Find("ManaItemButton"));
        break;
    }
    // Long enough for any clip to have ended; the death's game-over offer comes after a second.
    world.Seconds(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AnyTechniqueObjectShown());
    if (died) {
      EXPECT_EQ(State(), "Die");
      const float x = FighterX();
      world.Seconds(0.5f);
      EXPECT_FLOAT_EQ(FighterX(), x) << "nothing carries a fallen fighter on";
      // Continuing reloads the scene: the techniques work there as ever.
      GameManager::Instance()->gameState = GameState::NullState;
      Play(c.fighter);
      Cast(c.button);
      EXPECT_TRUE(Casting());
      continue;
    }
    EXPECT_TRUE(Free());
    EXPECT_FALSE(Health::Instance->isDie);
    EXPECT_EQ(AttackScript::Instance->tag(), "Player");
    for (const char* name : kButtons) {
      if (AbstractButtonSkill* b = Button(name)) {
        EXPECT_TRUE(b->isActive) << name;
      }
    }
    if (c.cut == Cut::kMana) {
      EXPECT_TRUE(Button(c.button)->CanUseSkill()) << "ready as soon as the cast ended";
    }
    // Cast again: the button counts down, then the technique starts as before.
    Cast(c.button);
    EXPECT_TRUE(Casting());
    ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 6));
  }
}

std::vector<StuckCase> StuckCases() {
  struct Technique {
    const char* name;
    int fighter;
    const char* button;
  };
  const Technique techniques[] = {
      {"GrelmCharge", kGrelm, "ButtonSkill1Right"},    {"GrelmCut", kGrelm, "ButtonSkill2Left"},
      {"FennickCharge", kFennick, "ButtonSkill1Left"}, {"EbrimSkarn", kEbrim, "ButtonSkill2Right"},
      {"YenthRing", kYenth, "ButtonSkill1Right"},      {"YenthCombo", kYenth, "ButtonSkill2Side"},
      {"HollumBarrage", kHollum, "ButtonSkill1Right"}, {"TorvinBlast", kTorvin, "ButtonSkill1Left"},
      {"TorvinGuard", kTorvin, "ButtonSkill2Side"},    {"BrummCharge", kBrumm, "ButtonSkill1Right"},
      {"BrummHands", kBrumm, "ButtonSkill2Side"},      {"MurlCharge", kMurl, "ButtonSkill1Left"},
      {"MurlBlades", kMurl, "ButtonSkill2Side"},       {"TolkSpin", kTolk, "ButtonSkill2Right"},
  };
  const std::pair<Cut, const char*> cuts[] = {
      {Cut::kBoss, "Boss"}, {Cut::kDeath, "Death"}, {Cut::kPause, "Pause"}, {Cut::kMana, "Mana"}};
  std::vector<StuckCase> out;
  static std::vector<std::string> names;
  names.reserve(std::size(techniques) * std::size(cuts));
  for (const Technique& t : techniques) {
    for (const auto& [cut, cutName] : cuts) {
      names.push_back(std::string(t.name) + cutName);
      out.push_back({names.back().c_str(), t.fighter, t.button, cut});
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Kits, NothingStuck, ::testing::ValuesIn(StuckCases()),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dash::game
