// The water caller and its shark in the real fighter scene: the call, the swim toward the fighter,
// a bite per contact, what cuts a shark, and that nothing leaves one swimming.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/font_library.h"
#include "engine/render/surface_render_backend.h"
#include "engine/view/render_system.h"
#include "game/art/shark_art.h"

#include "game/enemies/shark.h"
#include "game/enemies/shark_caller_enemy.h"
#include "game/fighter/box_point_left.h"
#include "game/fighter/box_point_right.h"
#include "game/fighter/kunai_button.h"
#include "game/flow/game_manager_test.h"
#include "game/scenes/walker_templates.h"
#include "tests/support/kit_scene.h"

namespace dash::game::test {
namespace {

class SharkStreet : public KitSceneTest {
 protected:
  // A caller `dx` from the fighter, facing him, at the first level's pace.
  Ref<SharkCallerEnemy> Caller(float dx) {
    Rotation facing = dx < 0 ? Rotation::Euler(0, 180, 0) : Rotation{};
    GameObject& e = world.rt().Instantiate(SharkCaller(), {FighterX() + dx, -0.1f, 0}, facing);
    auto* caller = e.GetComponent<SharkCallerEnemy>();
    caller->IncreaseSpeed(1);
    return Ref<SharkCallerEnemy>(caller);
  }
  Shark* SwimmingShark() {
    Shark* s = world.rt().FindObjectOfType<Shark>();
    return s && !s->IsGone() ? s : nullptr;
  }
  bool AnyShark() { return world.rt().FindObjectOfType<Shark>() != nullptr; }
  // Steps until the caller has let its shark go.
  Shark* Released(float seconds = 3) {
    if (!StepUntil([&] { return SwimmingShark() != nullptr; }, seconds)) return nullptr;
    return SwimmingShark();
  }
  static float X(const Behaviour& b) { return b.transform().position().x; }
  float Health() { return HealthBarScript::instance->current_Health; }
};

// From either side the caller stands still through its call, the shark leaves at the release
// between it and the fighter and swims at him; afterwards the caller walks in.
TEST_F(SharkStreet, TheCallerLetsASharkGoTowardTheFighterFromEachSide) {
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side > 0 ? "from the right" : "from the left");
    Play(0);
    Ref<SharkCallerEnemy> caller = Caller(5 * side);
    ASSERT_TRUE(StepUntil([&] { return caller->isCalling; }, 2));
    const float calledAt = X(*caller);
    EXPECT_LT(std::abs(calledAt - FighterX()), 5.0f) << "it calls from inside the street";
    Shark* shark = Released();
    ASSERT_NE(shark, nullptr);
    EXPECT_FLOAT_EQ(X(*caller), calledAt) << "it stands while it calls";
    EXPECT_EQ(Count("\"shark_released\""), 1);
    EXPECT_EQ(Count(side > 0 ? "\"toward\":\"left\"" : "\"toward\":\"right\""), 1);
    const float releasedAt = X(*shark);
    EXPECT_GT((calledAt - releasedAt) * side, 0) << "it rises in front of the caller";
    EXPECT_GT((releasedAt - FighterX()) * side, 0) << "and between him and the fighter";
    world.Seconds(0.3f);
    ASSERT_EQ(SwimmingShark(), shark);
    EXPECT_NEAR((releasedAt - X(*shark)) * side, shark->moveSpeed * 0.3f, 0.1f)
        << "it swims at the fighter";
    ASSERT_TRUE(StepUntil([&] { return !caller->isCalling; }, 2));
    world.Seconds(0.5f);
    EXPECT_GT((calledAt - X(*caller)) * side, 0.3f) << "then the caller walks in";
    EXPECT_TRUE(caller->hasCalled);
  }
}

// Each pass through the fighter costs him one blow, even with his guard down the whole time;
// a second shark is a second contact. A shark that passed him dives at the far edge of the street
// and is never seen beyond it.
TEST_F(SharkStreet, EachContactCostsOneBlowThenTheSharkDivesAtTheFarEdge) {
  struct Case {
    const char* name;
    float side;
  };
  for (const Case& c : {Case{"from the right", 1}, Case{"from the left", -1}}) {
    SCOPED_TRACE(c.name);
    Play(0);
    const float before = Health();
    for (int pass = 1; pass <= 2; ++pass) {
      Ref<SharkCallerEnemy> caller = Caller(4.6f * c.side);
      Shark* shark = Released();
      ASSERT_NE(shark, nullptr);
      // Only the shark comes at him: its caller would walk in and strike.
      world.rt().Destroy(caller->gameObject());
      const int id = static_cast<int>(shark->gameObject().id());
      const Ref<Shark> alive(shark);
      bool outside = false;
      int frames = 0;
      // Until it is gone, the fighter stays open to blows: only the contact limits them.
      while (alive && !alive->IsGone()) {
        Health::Instance->canGetHit = true;
        const float x = X(*alive);
        outside |= x < BoxPointLeft::instance->transform().position().x - 1e-3f ||
                   x > BoxPointRight::instance->transform().position().x + 1e-3f;
        world.Step(1);
        ASSERT_LT(++frames, 10 * 60) << "shark " << id << " never left";
      }
      EXPECT_FALSE(outside);
      EXPECT_EQ(Count("\"shark_bite\""), pass);
      EXPECT_EQ(Count("\"fighter_hit\""), pass);
      EXPECT_FLOAT_EQ(Health(), before - static_cast<float>(pass));
      EXPECT_EQ(Count("\"why\":\"street\""), pass);
      world.Seconds(1);
      EXPECT_FALSE(AnyShark()) << "its dive ends in its removal";
    }
  }
}

// What a player would try: a tap toward it, a kunai, a technique. Each cuts the shark at once, the
// fighter unhurt, and a cut shark is not one of the wave's kills.
TEST_F(SharkStreet, AStrikeAKunaiOrATechniqueCutsTheShark) {
  enum class Counter { kTap, kKunai, kBeam };
  struct Case {
    const char* name;
    float side;
    Counter counter;
    const char* how;
  };
  const Case cases[] = {
      {"a tap to the right", 1, Counter::kTap, "blow"},
      {"a tap to the left", -1, Counter::kTap, "blow"},
      {"a kunai", 1, Counter::kKunai, "blow"},
      {"the two-sided beam", -1, Counter::kBeam, "skill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(0);
    world.Seconds(0.5f);  // past the taps ignored at the start of a run
    trace.clear();
    const float before = Health();
    Caller(4.6f * c.side);
    Shark* shark = Released();
    ASSERT_NE(shark, nullptr);
    // Within a dash of the fighter.
    ASSERT_TRUE(StepUntil([&] { return std::abs(X(*shark) - FighterX()) < 2.3f; }, 2));
    switch (c.counter) {
      case Counter::kTap:
        world.TapAt(c.side > 0 ? 0.75f : 0.25f, 0.6f);
        break;
      case Counter::kKunai:
        // Ready, as after its first cooldown.
        world.rt().Find(c.side > 0 ? "KunaiRight" : "KunaiLeft")->GetComponent<KunaiButton>()->coolTime = -1;
        world.Click(*world.rt().Find(c.side > 0 ? "KunaiRight" : "KunaiLeft"));
        break;
      case Counter::kBeam:
        Cast("ButtonSkill2Side");
        break;
    }
    ASSERT_TRUE(StepUntil([&] { return Count("\"shark_cut\"") > 0; }, 1.5f));
    EXPECT_EQ(Count(std::string("\"how\":\"") + c.how + "\""), 1) << trace.back();
    EXPECT_EQ(Count("\"shark_bite\""), 0);
    EXPECT_FLOAT_EQ(Health(), before);
    EXPECT_EQ(Count("\"kind\":\"SharkEnemy\""), 0) << "not a death of the wave";
    world.Seconds(1);
    EXPECT_FALSE(AnyShark());
  }
}

// Whatever comes while a caller calls or its shark swims, no shark is left in the water, and a
// call cut short lets none go: a boss's arrival, the fighter's fall, a scene load. A pause only
// holds the shark where it is.
TEST_F(SharkStreet, NothingLeavesASharkSwimming) {
  enum class Cut { kBoss, kDeath, kLoad, kPause };
  struct Case {
    const char* name;
    Cut cut;
  };
  for (const Case& c : {Case{"boss", Cut::kBoss}, Case{"death", Cut::kDeath},
                        Case{"load", Cut::kLoad}, Case{"pause", Cut::kPause}}) {
    for (bool swimming : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (swimming ? ", shark swimming" : ", during the call"));
      GameManager::Instance()->gameState = GameState::NullState;
      Play(0);
      Ref<SharkCallerEnemy> caller = Caller(4.6f);
      if (swimming) {
        ASSERT_NE(Released(), nullptr);
      } else {
        ASSERT_TRUE(StepUntil([&] { return caller->isCalling; }, 2));
      }
      const int released = Count("\"shark_released\"");
      switch (c.cut) {
        case Cut::kBoss:
          Spawner::instance->GenEnemy(Spawner::BOSS_TYPE);
          break;
        case Cut::kDeath:
          HealthBarScript::instance->current_Health = 1;
          Health::Instance->Dying("right");
          ASSERT_TRUE(Health::Instance->isDie);
          break;
        case Cut::kLoad:
          world.Load(FighterSceneIndex(0));
          break;
        case Cut::kPause: {
          const Shark* shark = SwimmingShark();
          const float x = shark ? X(*shark) : 0;
          GameManagerTest::instance->Pause();
          world.Step(30);
          if (shark) {
            EXPECT_FLOAT_EQ(X(*shark), x) << "held still while paused";
          }
          GameManagerTest::instance->Resume();
          Health::Instance->canGetHit = false;  // a bite is not what this case is about
          Health::Instance->invisibleTime = 100;
          break;
        }
      }
      world.Seconds(c.cut == Cut::kPause ? 6 : 1);
      EXPECT_FALSE(AnyShark());
      if (c.cut != Cut::kPause) {
        EXPECT_EQ(Count("\"shark_released\""), released) << "a call cut short lets none go";
      }
    }
  }
}

// The call and the shark mid-swim in the real street, at a desktop window's size and at a phone's
// (saved for a look): the shark takes a fair patch of the screen at both.
TEST_F(SharkStreet, TheCallAndTheSwimReadOnADesktopAndOnAPhone) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1280, 720}, Size{780, 360}}) {
    const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
    SCOPED_TRACE(tag);
    std::string error;
    auto backend = SurfaceRenderBackend::Create(
        size.w, size.h, FontLibrary::Create(FontSearchPaths::FromEnvironment(), &error), &error);
    ASSERT_TRUE(backend) << error;
    world.rt().input().SetScreenSize(size.w, size.h);
    Play(0);
    Health::Instance->canGetHit = false;
    Health::Instance->invisibleTime = 100;
    Ref<SharkCallerEnemy> caller = Caller(4.6f);
    auto shoot = [&](const std::string& name) {
      world.rt().System<RenderSystem>().SetBackend(backend.get());
      world.Step(1);
      world.rt().System<RenderSystem>().SetBackend(world.render.get());
      const auto dir = std::filesystem::temp_directory_path() / "dashblade-art";
      std::filesystem::create_directories(dir);
      EXPECT_TRUE(backend->SaveScreenshot((dir / (name + "-" + tag + ".png")).string(), &error));
      SDL_Surface* pixels = backend->Surface();
      return std::vector<Uint8>(static_cast<const Uint8*>(pixels->pixels),
                                static_cast<const Uint8*>(pixels->pixels) + pixels->pitch * size.h);
    };
    ASSERT_TRUE(StepUntil([&] { return caller->isCalling; }, 2));
    world.Seconds(0.6f);  // the seal, just before the shark leaves
    shoot("shark-call");
    Shark* shark = Released();
    ASSERT_NE(shark, nullptr);
    world.Seconds(0.35f);
    // The same moment with and without the shark: the street stands still in between.
    Time::SetTimeScale(0);
    const std::vector<Uint8> with = shoot("shark-swim");
    shark->GetComponent<art::SharkArt>()->set_enabled(false);
    const std::vector<Uint8> without = shoot("shark-hidden");
    Time::SetTimeScale(1);
    int changed = 0;
    for (std::size_t i = 0; i + 3 < with.size(); i += 4) {
      changed += std::memcmp(&with[i], &without[i], 4) != 0;
    }
    EXPECT_GT(changed, size.w * size.h / 100) << "the shark covers at least a hundredth of it";
  }
}

}  // namespace
}  // namespace dash::game::test
