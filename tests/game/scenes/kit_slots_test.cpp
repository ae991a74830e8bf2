// A kit replaces the fighter's components and the panel's buttons through its slots alone: the
// fighter scene builder puts each slot's class where the base one stood, with the row's values.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/kits/gavrel_attack.h"
#include "game/kits/gavrel_kunai_button.h"
#include "game/kits/gavrel_move.h"
#include "game/scenes/fighter_description.h"
#include "game/scenes/fighter_scene.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/skills/button_skill_1_left.h"
#include "game/skills/button_skill_1_right.h"
#include "game/skills/skill_button.h"
#include "tests/support/sim_world.h"

namespace dash::game {
namespace {

// Builds a fighter scene from a row whose kit fills its slots with recognisable classes, then
// looks the components up by those exact types. The empty subclasses add no behaviour, so finding
// one shows that its slot was used. EverySlotKit goes into the row, the row into a scene builder,
// and loading that scene runs the builder. The script button's hook reports back through the
// wiredButtons counter.
class SturdyHealth : public Health {};
class DoubleThrow : public ThrowScript {};
// The first technique's own pair of buttons: each side's class is the other's base.
class OwnButtonLeft : public ButtonSkill1Right {};
// The crossed bases show that position in the pair decides the side: OwnButtonLeft is a
// ButtonSkill1Right, yet it must land on the object ButtonSkill1Left.
class OwnButtonRight : public ButtonSkill1Left {};

// Lives outside the test because the hook captures nothing, and is set to zero before the scene
// loads.
int wiredButtons = 0;

KitParts EverySlotKit() {
  KitParts kit;
  kit.strike = Use<GavrelAttack>();
  kit.dash = Use<GavrelMove>();
  kit.health = Use<SturdyHealth>();
  kit.throwing = Use<DoubleThrow>();
  kit.kunaiButton = Use<GavrelKunaiButton>();
  // Skill1 brings its own pair of classes, while the two-side entry names none and is checked only
  // through AbstractButtonSkill. The second technique has no entry, which is why its button must
  // be absent.
  kit.buttons = {{TechniqueSlot::kSkill1, {}, UsePair<OwnButtonLeft, OwnButtonRight>()},
                 {TechniqueSlot::kTwoSide, {}}};
  // The checks inside run only if the builder calls the hook, so the test also requires the count
  // to be exactly 1.
  kit.scriptButton = ScriptButton{{}, [](SkillButton& button, GameObject& fighter) {
                                    ++wiredButtons;
                                    EXPECT_EQ(fighter.tag(), "Player");
                                    EXPECT_NE(button.GetComponent<Button>(), nullptr);
                                  }};
  return kit;
}

// Gives null both when the object is absent and when it lacks the component.
template <class T>
T* On(Runtime& rt, const char* name) {
  GameObject* o = rt.Find(name);
  return o ? o->GetComponent<T>() : nullptr;
}

TEST(KitSlots, EachSlotsClassStandsInTheBasesPlaceWithTheRowsValues) {
  test::SimWorld world;
  GameManager::Instance()->gameState = GameState::NullState;
  FighterDescription row;
  row.name = "Slotted";
  row.kit = EverySlotKit;
  row.distanceMove = 1.5f;
  // The three cooldowns differ so that a value given to the wrong button shows up: 4 for both
  // sides of the first technique, 11 for the two-sided one, 7 for the script button.
  row.cooldowns.skill1 = 4;
  row.cooldowns.twoSide = 11;
  row.cooldowns.script = 7;
  wiredButtons = 0;
  // The lambda copies the row, so every field must be set before this line; later changes would
  // not reach the scene.
  world.rt().scenes().Set(1, row.name, [row](Runtime& rt) { BuildFighterScene(rt, row); });
  world.Load(1);
  world.Step(1);

  GameObject* fighter = world.rt().FindWithTag("Player");
  ASSERT_NE(fighter, nullptr);
  EXPECT_NE(fighter->GetComponent<GavrelAttack>(), nullptr);
  ASSERT_NE(fighter->GetComponent<GavrelMove>(), nullptr);
  EXPECT_FLOAT_EQ(fighter->GetComponent<GavrelMove>()->distanceMove, 1.5f);
  ASSERT_NE(fighter->GetComponent<SturdyHealth>(), nullptr);
  EXPECT_EQ(fighter->GetComponent<SturdyHealth>()->nameState, "Die");
  ASSERT_NE(fighter->GetComponent<DoubleThrow>(), nullptr);
  EXPECT_EQ(fighter->GetComponent<DoubleThrow>()->nameState, "Throw");
  EXPECT_EQ(fighter->GetComponents<AttackScript>().size(), 1u);
  // SturdyHealth is itself a Health, so a count of one means it replaced the base component and
  // does not stand beside it.
  EXPECT_EQ(fighter->GetComponents<Health>().size(), 1u);

  EXPECT_NE(On<GavrelKunaiButton>(world.rt(), "KunaiLeft"), nullptr);
  EXPECT_NE(On<GavrelKunaiButton>(world.rt(), "KunaiRight"), nullptr);
  auto* left = On<OwnButtonLeft>(world.rt(), "ButtonSkill1Left");
  auto* right = On<OwnButtonRight>(world.rt(), "ButtonSkill1Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_FLOAT_EQ(left->coolTimeMax, 4);
  EXPECT_FLOAT_EQ(right->coolTimeMax, 4);
  auto* twoSide = On<AbstractButtonSkill>(world.rt(), "ButtonSkill2Side");
  ASSERT_NE(twoSide, nullptr);
  EXPECT_FLOAT_EQ(twoSide->coolTimeMax, 11);
  EXPECT_EQ(world.rt().Find("ButtonSkill2Left"), nullptr);  // no second technique: no button

  auto* script = On<SkillButton>(world.rt(), "ScriptSkillButton");
  ASSERT_NE(script, nullptr);
  EXPECT_FLOAT_EQ(script->coolTimeMax, 7);
  EXPECT_EQ(wiredButtons, 1);
}

}  // namespace
}  // namespace dash::game
