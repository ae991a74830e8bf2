#pragma once

// The fixture of the kit tests: a fighter's real scene with a quiet street, walkers placed where a
// test wants them, taps on the real technique buttons, and the two checks every kit gets: what a
// technique kills and hands back, and that nothing stays stuck whatever cuts a cast short.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <span>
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
#include "game/scenes/enemy_templates.h"
#include "game/scenes/game_scenes.h"
#include "game/services/event_trace.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/controller_use_skill.h"
#include "game/waves/spawner.h"
#include "tests/support/sim_world.h"

namespace dash::game::test {

inline const char* const kTechniqueButtons[] = {"ButtonSkill1Left", "ButtonSkill1Right",
                                                "ButtonSkill2Left", "ButtonSkill2Right",
                                                "ButtonSkill2Side"};

struct KitKillCase {
  const char* name;
  int fighter;
  const char* button;
  const char* technique;  // the class the trace names
  std::vector<float> dies;
  std::vector<float> lives;
};
inline void PrintTo(const KitKillCase& c, std::ostream* os) { *os << c.name; }

// Everything that can cut a cast short.
enum class CastCut { kBoss, kDeath, kPause, kMana };

struct KitStuckCase {
  const char* name;
  int fighter;
  const char* button;
  CastCut cut;
};
inline void PrintTo(const KitStuckCase& c, std::ostream* os) { *os << c.name; }

struct KitTechnique {
  const char* name;
  int fighter;
  const char* button;
};

// Every technique with every cut, named technique + cut.
inline std::vector<KitStuckCase> StuckCasesFor(std::span<const KitTechnique> techniques) {
  const std::pair<CastCut, const char*> cuts[] = {{CastCut::kBoss, "Boss"},
                                                  {CastCut::kDeath, "Death"},
                                                  {CastCut::kPause, "Pause"},
                                                  {CastCut::kMana, "Mana"}};
  // The names outlive the cases: gtest reads them when it names the tests.
  static std::vector<std::unique_ptr<std::string>> names;
  std::vector<KitStuckCase> out;
  for (const KitTechnique& t : techniques) {
    for (const auto& [cut, cutName] : cuts) {
      names.push_back(std::make_unique<std::string>(std::string(t.name) + cutName));
      out.push_back({names.back()->c_str(), t.fighter, t.button, cut});
    }
  }
  return out;
}

class KitSceneTest : public ::testing::Test {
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
    for (const char* name : kTechniqueButtons) {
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
  // Whether any of the named scene objects is showing.
  bool AnyShown(std::span<const char* const> objects) {
    for (const char* name : objects) {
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

  // Casts `c.button` with walkers standing at the given distances: the ones in `dies` are killed
  // by the technique, the others are not, and the fighter gets strike, throw and buttons back.
  void ExpectKillCase(const KitKillCase& c) {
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

  // Cuts a cast of `c.button` short at several moments; afterwards none of `objects` shows and
  // the fighter, the buttons and the time scale are as before the cast.
  // `settle`: seconds after the cut by which every clip and timed state has ended.
  void ExpectNothingStuck(const KitStuckCase& c, std::span<const char* const> objects,
                          float settle = 4) {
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
        case CastCut::kBoss:
          ControllerUseSkill::Instance->CancelSkill();
          break;
        case CastCut::kDeath:
          HealthBarScript::instance->current_Health = 1;
          Health::Instance->Dying("right");
          died = HealthBarScript::instance->current_Health <= 0;
          break;
        case CastCut::kPause:
          GameManagerTest::instance->Pause();
          world.Step(20);
          GameManagerTest::instance->Resume();
          break;
        case CastCut::kMana:
          world.Click(*world.rt().Find("ManaItemButton"));
          break;
      }
      // Long enough for any clip to have ended; the death's game-over offer comes after a second.
      world.Seconds(settle);
      EXPECT_FLOAT_EQ(Time::timeScale(), 1);
      EXPECT_FALSE(AnyShown(objects));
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
      for (const char* name : kTechniqueButtons) {
        if (AbstractButtonSkill* b = Button(name)) {
          EXPECT_TRUE(b->isActive) << name;
        }
      }
      if (c.cut == CastCut::kMana) {
        EXPECT_TRUE(Button(c.button)->CanUseSkill()) << "ready as soon as the cast ended";
      }
      // Cast again: the button counts down, then the technique starts as before.
      Cast(c.button);
      EXPECT_TRUE(Casting());
      ASSERT_TRUE(StepUntil([&] { return !Casting(); }, 6));
    }
  }

  dash::test::SimWorld world{5};
  std::vector<std::string> trace;
};

}  // namespace dash::game::test
