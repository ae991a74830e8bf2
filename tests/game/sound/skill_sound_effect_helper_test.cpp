/*
 * Sends animation event names to an object holding SkillSoundEffectHelper and checks which clip
 * and volume reach the recorded audio. The table lists the expected result of each event, and the
 * placeholder clips named after the manager's fields make the clip recognisable. The fixture
 * creates the technique object but no manager, so a test decides when, and whether, one exists.
 */
#include "game/sound/skill_sound_effect_helper.h"

#include <gtest/gtest.h>

#include "game/sound/sound_manager.h"
#include "tests/game/sound/manager_fields.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

struct Forward {
  const char* operation;
  const char* clip;
  float volume;
};

// What each animation event on a technique object must play through the manager.
const Forward kForwards[] = {
    {"MakeGorvashAttackSound", "skill", 1},
    {"MakeFennickSkillSound", "fennickSkill", 1},
    {"MakeMirethSound", "mirethSound", 1},
    {"MakeMirethSound2", "mirethSound2", 1},
    {"MakeElkinSound", "elkinVeylEffect", 1},
    {"MakeFireSound", "fire", 0.5f},
    {"MakeWaterSound", "waterSound", 1},
    {"MakeHitSound", "hit1", 1},
    {"MakeShadowCloneSound", "torvinShadowClone", 1},
    {"MakeWindSound", "miss", 1},
    {"MakeExplosionSound", "bombSound", 1},
    {"MakeEbrimVeylSound", "umbrix", 1},
    {"MakeStartJustuSound", "sealSound", 1},
    {"MakeKunaiSound", "kunai", 1},
};

class SkillSoundEffectHelperTest : public testing::Test {
 protected:
  SkillSoundEffectHelperTest() {
    effectObject = &world.rt().CreateObject("Technique");
    effectObject->AddComponent<SkillSoundEffectHelper>();
  }
  // Kept out of the constructor so that events can also be sent before there is a manager.
  SoundManager& MakeManager() {
    SoundManager& m = world.rt().CreateObject("SoundManager").AddComponent<SoundManager>();
    test::FillWithNamedClips(m);
    return m;
  }
  test::SimWorld world;
  GameObject* effectObject = nullptr;
};

TEST_F(SkillSoundEffectHelperTest, EachEventPlaysItsClipThroughTheManager) {
  MakeManager();
  for (const Forward& f : kForwards) {
    SCOPED_TRACE(f.operation);
    // Cleared for each event, so a count of one belongs to this event alone.
    world.audio->ClearPlays();
    ASSERT_EQ(effectObject->SendMessage(f.operation), 1);
    ASSERT_EQ(world.audio->Plays().size(), 1u);
    EXPECT_EQ(world.audio->Plays()[0].clipName, f.clip);
    EXPECT_FLOAT_EQ(world.audio->Plays()[0].volume, f.volume);
  }
}

TEST_F(SkillSoundEffectHelperTest, SilentWhenEffectsAreOffOrThereIsNoManager) {
  // No manager exists yet here, so the events must pass without a sound or a crash.
  for (const Forward& f : kForwards) effectObject->SendMessage(f.operation);
  EXPECT_TRUE(world.audio->Plays().empty());

  // With a manager present and its clips filled, only the switch can keep the events silent.
  MakeManager().isSoundEnable = false;
  for (const Forward& f : kForwards) effectObject->SendMessage(f.operation);
  EXPECT_TRUE(world.audio->Plays().empty());
}

}  // namespace
}  // namespace dash::game
