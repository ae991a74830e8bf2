// Yorrel's shadow binding, played in his real scene.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/fighter/health.h"
#include "game/kits/long_shadow.h"
#include "game/kits/shadow_kunai.h"
#include "game/skills/skill1.h"
#include "game/skills/skill2.h"
#include "game/skills/skill_helper.h"
#include "tests/support/kit_play.h"

namespace dash::game::test {
namespace {

constexpr int kYorrel = 9;

class ShadowBinding : public KitPlayTest {
 protected:
  // The scene objects the fighter's clip shows (hidden ones cannot be found by name).
  GameObject& Shown(int i) { return *Skill1::Instance->GetComponent<SkillHelper>()->objects[i]; }
  LongShadow& Shadow() { return *Shown(0).GetComponent<LongShadow>(); }
  GameObject& Kunai() { return Shown(1); }
};

TEST_F(ShadowBinding, TheShadowHoldsWhatItReachesThenTheSpikesKillItOnEitherSide) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kYorrel);
    Ref<AbstractEnemy> held = Walker(right ? 4.0f : -4.0f);
    Ref<AbstractEnemy> behind = Walker(right ? -3.0f : 3.0f);
    Cast(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    // Growing: the enemy in reach is held, not yet killed.
    world.Seconds(0.75f);
    ASSERT_TRUE(Active("LongShadow"));
    EXPECT_TRUE(held->isStun);
    EXPECT_FALSE(Killed(held));
    world.Seconds(2);
    EXPECT_TRUE(Killed(held));
    EXPECT_FALSE(Killed(behind));  // the shadow runs to one side only
    EXPECT_FALSE(behind->isStun);
    EXPECT_FALSE(Active("LongShadow"));
    EXPECT_EQ(Count("ShadowAttack"), 0);
    EXPECT_TRUE(Free());
    AbstractButtonSkill* b = Button(right ? "ButtonSkill1Right" : "ButtonSkill1Left");
    EXPECT_TRUE(b->isActive);
    EXPECT_GT(b->coolTime, 0);
    EXPECT_EQ(Lines("technique_started").size(), 1u);
    EXPECT_EQ(Lines("technique_finished").size(), 1u);
    EXPECT_FALSE(Lines("technique_kill").empty());
    EXPECT_FALSE(Lines("technique_stun").empty());
    // The shadow is back at rest for the next cast.
    EXPECT_FLOAT_EQ(Shadow().currentSize, Shadow().startWidth);
    EXPECT_FALSE(Shadow().hasTouchEnemy);
  }
}

TEST_F(ShadowBinding, TheShadowGrowsByFramesAndSlowsWithTheWorld) {
  Play(kYorrel);
  Cast("ButtonSkill1Right");
  world.Step(12);  // the clip shows the shadow
  ASSERT_TRUE(Active("LongShadow"));
  LongShadow& shadow = Shadow();
  const float before = shadow.currentSize;
  world.Step(4);
  const float normal = shadow.currentSize - before;
  EXPECT_NEAR(normal, 4 * shadow.speed, 1e-4f);
  Time::SetTimeScale(0.5f);
  world.Step(4);
  EXPECT_NEAR(shadow.currentSize - before - normal, 2 * shadow.speed, 1e-4f);
  Time::SetTimeScale(0);
  world.Step(4);
  EXPECT_NEAR(shadow.currentSize - before - normal, 2 * shadow.speed, 1e-4f);
  Time::SetTimeScale(1);
}

TEST_F(ShadowBinding, AnEnemyWalkingOntoTheFullShadowIsHeldAndTheSpikeThereStillKillsIt) {
  Play(kYorrel);
  Cast("ButtonSkill1Right");
  world.Seconds(1.5f);  // full length, the near spikes up already
  ASSERT_TRUE(Shadow().hasTouchEnemy);
  Ref<AbstractEnemy> late = Walker(1.2f);
  world.Step(2);
  EXPECT_TRUE(late->isStun || Killed(late));
  world.Seconds(1);
  EXPECT_TRUE(Killed(late));
  EXPECT_TRUE(Free());
}

TEST_F(ShadowBinding, TheJumpHangsThrowsAKunaiThatHoldsThenExplodesAndOnlyThenCoolsDown) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    Play(kYorrel);
    const float ground = FighterY();
    Cast(right ? "ButtonSkill2Right" : "ButtonSkill2Left");
    world.Seconds(0.45f);
    EXPECT_GT(FighterY(), ground + 1);  // hanging
    EXPECT_FALSE(Health::Instance->canGetHit);
    // The kunai lands about three units out; an enemy there is held, then blown up.
    world.Seconds(0.5f);
    ASSERT_TRUE(Kunai().activeSelf());
    ShadowKunai& kunai = *Kunai().GetComponent<ShadowKunai>();
    ASSERT_TRUE(kunai.isOnGround);
    const float landed = Kunai().transform().position().x - FighterX();
    EXPECT_GT(right ? landed : -landed, 1.5f);
    Ref<AbstractEnemy> near = Walker(landed);
    Ref<AbstractEnemy> far = Walker(right ? -5.0f : 5.0f);
    world.Step(2);
    EXPECT_TRUE(near->isStun);
    EXPECT_FALSE(Killed(near));
    // The fighter is back on the street and free, but the buttons wait for the kunai.
    world.Seconds(0.5f);
    EXPECT_NEAR(FighterY(), ground, 0.05f);
    EXPECT_TRUE(Free());
    EXPECT_TRUE(Health::Instance->canGetHit);
    EXPECT_FALSE(Button("ButtonSkill2Right")->isActive);
    world.Seconds(1.5f);
    EXPECT_TRUE(Killed(near));
    EXPECT_FALSE(Killed(far));
    EXPECT_FALSE(Kunai().activeSelf());
    EXPECT_TRUE(Button("ButtonSkill2Right")->isActive);
    EXPECT_TRUE(Button("ButtonSkill2Left")->isActive);
    EXPECT_EQ(Lines("shadow_kunai_landed").size(), 1u);
    EXPECT_EQ(Lines("shadow_kunai_exploded").size(), 1u);
  }
}

TEST_F(ShadowBinding, AStartIsRefusedWhileTheOtherTechniqueRuns) {
  Play(kYorrel);
  Cast("ButtonSkill1Right");
  world.Step(3);
  Cast("ButtonSkill2Left");
  world.Step(2);
  EXPECT_FLOAT_EQ(Button("ButtonSkill2Left")->coolTime, -1);
  EXPECT_EQ(Lines("technique_refused").size(), 1u);
}

}  // namespace
}  // namespace dash::game::test
