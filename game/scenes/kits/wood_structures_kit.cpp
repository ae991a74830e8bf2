// Obran's wood: stakes burst out of the street on the cast side (and close a wound), great trunks
// rise farther out, and a cage of roots closes round him, killing on both sides.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/wood_technique_icons.h"
#include "game/kits/sumon_wood_defend.h"
#include "game/kits/sumon_wood_skill1.h"
#include "game/kits/sumon_wood_skill2.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/wood_objects.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  c.State("ObranStakes", 0.9f)
      .Event(0.05f, "MakeSealSound")
      .Event(0.2f, "InitWood")
      .Event(0.3f, "MakeSkill1Sound")
      .Event(0.85f, "FinishSkillAttack1");
  c.State("ObranTrunks", 1.2f)
      .Event(0.05f, "MakeHandSealSound2")
      .Event(0.3f, "InitWoodTwo")
      .Event(0.35f, "MakeSealSound2")
      .Event(1.15f, "FinishSkillAttack2");
  // The cage ends the technique itself when its clip is over.
  c.State("ObranCage", 1.8f)
      .Event(0.05f, "MakeFennickSound1")
      .Event(0.15f, "SumonWithPosition")
      .Event(0.15f, "Sumon");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("ObranStakes", art::Motion::kPalmBlast);
  rig.SetMotion("ObranTrunks", art::Motion::kSeal);
  rig.SetMotion("ObranCage", art::Motion::kSpread);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  auto& stakes = f.AddComponent<SumonWoodSkill1>();
  stakes.nameState = "ObranStakes";
  stakes.delayToReturnIdle = 0.15f;
  stakes.pointRight = &KitAnchor(rt, f, "WoodPointRight", {0, 0, 0});
  stakes.woodJustsu = &WoodSummonObject(rt, {"WoodStakes", "WoodSpikes", {2.4f, 1.4f}, {1.5f, 0.7f}});

  auto& trunks = f.AddComponent<SumonWoodSkill2>();
  trunks.nameState = "ObranTrunks";
  trunks.delayToReturnIdle = 0.15f;
  trunks.pointRight = stakes.pointRight;
  trunks.woodJustsu =
      &WoodSummonObject(rt, {"WoodTrunks", "WoodPillars", {3.0f, 2.4f}, {2.9f, 1.2f}});

  auto& cage = f.AddComponent<SumonWoodDefend>();
  cage.nameState = "ObranCage";
  cage.delayToReturnIdle = 0.15f;
  // Placed under the street beneath the fighter: the roots rise from there.
  cage.woodJustsu = &WoodSummonObject(
      rt, {"WoodCage", "WoodDome", {4.2f, 2.0f}, {0, 1.9f}, {{1, "FinishSkill"}}, 0.9f});
}

}  // namespace

KitParts WoodStructuresKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buttons = {{TechniqueSlot::kSkill1, art::WoodSpikesIcon},
                 {TechniqueSlot::kSkill2, art::WoodPillarsIcon},
                 {TechniqueSlot::kTwoSide, art::WoodDomeIcon}};
  return kit;
}

}  // namespace dash::game
