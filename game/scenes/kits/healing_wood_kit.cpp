// Wenla's wood heals: stakes burst out on the cast side (ready from the first moment of a run), a
// tree in blossom grows there while she cannot be hurt and mends her, and green roots rise from
// under the street round her, killing on both sides.
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/fighter_rig.h"
#include "game/art/wood_technique_icons.h"
#include "game/kits/sumon_wood_defend.h"
#include "game/kits/sumon_wood_skill1.h"
#include "game/kits/wenla_health.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/scenes/kits/kit_parts.h"
#include "game/scenes/kits/wood_objects.h"
#include "game/skills/button_skill_1_right.h"

namespace dash::game {
namespace {

void AddStates(AnimatorController& c) {
  c.State("WenlaStakes", 0.8f)
      .Event(0.05f, "MakeFennickSound")
      .Event(0.15f, "InitWood")
      .Event(0.25f, "MakeSkill1Sound")
      .Event(0.75f, "FinishSkillAttack1");
  c.State("WenlaBlossom", 1.3f)
      .Event(0.02f, "SetBatTu")
      .Event(0.05f, "MakeHandSealSound2")
      .Event(0.2f, "MakeSumonSmokeSound")
      .Event(0.25f, "InitWoodTwo")
      .Event(0.55f, "BuffHealth")
      .Event(1.1f, "SetBinhThuong")
      .Event(1.25f, "FinishSkillAttack2");
  // The roots end the technique themselves when their clip is over.
  c.State("WenlaRoots", 1.7f).Event(0.05f, "MakeFennickSound1").Event(0.15f, "SumonWenlaEffect");
}

void SetMotions(art::FighterRig& rig) {
  rig.SetMotion("WenlaStakes", art::Motion::kCast);
  rig.SetMotion("WenlaBlossom", art::Motion::kBarrage);
  rig.SetMotion("WenlaRoots", art::Motion::kSeal);
}

void Build(Runtime& rt, GameObject& f, const FighterDescription&) {
  // The stakes of the other wood kit, a little closer in.
  auto& stakes = f.AddComponent<SumonWoodSkill1>();
  stakes.nameState = "WenlaStakes";
  stakes.delayToReturnIdle = 0.15f;
  stakes.pointRight = &KitAnchor(rt, f, "WoodPointRight", {-0.15f, 0, 0});
  stakes.woodJustsu = &WoodSummonObject(rt, {"WoodStakes", "WoodSpikes", {2.4f, 1.4f}, {1.5f, 0.7f}});

  auto& blossom = f.AddComponent<WenlaHealth>();
  blossom.nameState = "WenlaBlossom";
  blossom.delayToReturnIdle = 0.15f;
  blossom.pointRight = stakes.pointRight;
  blossom.woodJustsu =
      &WoodSummonObject(rt, {"BlossomTree", "BlossomTree", {2.0f, 2.2f}, {1.75f, 1.1f}});

  auto& roots = f.AddComponent<SumonWoodDefend>();
  roots.nameState = "WenlaRoots";
  roots.delayToReturnIdle = 0.15f;
  roots.woodJustsu = &WoodSummonObject(
      rt, {"HealingRoots", "HealingRoots", {3.6f, 2.0f}, {0, 1.9f}, {{1, "FinishSkill"}}, 0.9f});
}

// The right-hand stakes are ready the moment the run starts.
void BuildInterface(Runtime& rt, GameObject&, Transform&) {
  GameObject* button = rt.Find("ButtonSkill1Right");
  if (auto* right = button ? button->GetComponent<ButtonSkill1Right>() : nullptr) {
    right->isWenla = true;
  }
}

}  // namespace

KitParts HealingWoodKit() {
  KitParts kit;
  kit.addStates = AddStates;
  kit.setMotions = SetMotions;
  kit.build = Build;
  kit.buildInterface = BuildInterface;
  kit.buttons = {{TechniqueSlot::kSkill1, art::WoodSpikesIcon},
                 {TechniqueSlot::kSkill2, art::BlossomTreeIcon},
                 {TechniqueSlot::kTwoSide, art::HealingRootsIcon}};
  kit.uses.skill2.guarded = true;  // the tree keeps her from harm
  // Short cooldowns: each is worth casting for a lone enemy.
  kit.uses.skill1.crowd = kit.uses.skill2.crowd = kit.uses.twoSide.crowd = 1;
  return kit;
}

}  // namespace dash::game
