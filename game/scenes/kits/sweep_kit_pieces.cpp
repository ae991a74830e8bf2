/*
 * Supplies the shared parts of sweeping techniques: the charge clip, the pictures that go with a
 * clip, a burst that strikes both sides and a cloud on the ground. Bursts and clouds start
 * inactive and call Hide when their own clip ends, so they can be used again. The sweep pictures
 * are separate children of the fighter, tied to a state name instead.
 */
#include "game/scenes/kits/sweep_kit_pieces.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "game/art/ground_blast_art.h"
#include "game/scenes/kits/kit_objects.h"
#include "game/skills/one_time_effect.h"
#include "game/skills/skill_object_one_piece.h"

namespace dash::game {

art::SweepAuraArt& SweepAura(Runtime& rt, GameObject& fighter, const std::string& name) {
  GameObject& aura = rt.CreateObject(name, &fighter.transform());
  auto& art = aura.AddComponent<art::SweepAuraArt>();
  // In front of the fighter's figure.
  art.sortingOrder = 6;
  return art;
}

// With buttonSwitches, the button goes off at 0.01, before the charge starts, and comes back at
// 0.95, before the finish at 1.0. Without it, the clip leaves the button alone.
void AddPloughingChargeState(AnimatorController& c, const std::string& state, bool buttonSwitches) {
  auto s = c.State(state, 1.0f);
  if (buttonSwitches) s.Event(0.01f, "DeActiveSkillButton");
  s.Event(0.02f, "StartSkarn")
      .Event(0.06f, "MakeHandSealSkillSound")
      .Event(0.15f, "ChangeToSkillMove")
      .Event(0.2f, "MakeKunaiSound")
      .Event(0.85f, "SetNormal");
  if (buttonSwitches) s.Event(0.95f, "ActiveSkillButton");
  s.Event(1.0f, "FinishSkillAttack1");
}

GameObject& BurstBothWays(Runtime& rt, GameObject& fighter, const std::string& name,
                          const std::string& state, float reach, float seconds,
                          art::SweepLook look) {
  GameObject& burst = rt.CreateObject(name, &fighter.transform());
  AnimatorController c;
  c.State("Burst", seconds);
  EventAtEnd(c, "Burst", "Hide");
  burst.AddComponent<Animator>(std::move(c).Share());
  burst.AddComponent<OneTimeEffect>();
  auto& line = burst.AddComponent<SkillObjectOnePiece>();
  // One ray covers both sides: with a reach of 3 it starts at -3 and runs 6, ending at 3,
  // whichever way the fighter faces.
  line.rayOrighinal = &KitAnchor(rt, burst, name + "Start", {-reach, 1.0f, 0});
  line.rayLength = 2 * reach;
  line.isAttacking = true;
  burst.SetActive(false);
  SweepAura(rt, fighter, name + "Ahead").Show(state, look, reach);
  art::SweepAuraArt& behind = SweepAura(rt, fighter, name + "Behind");
  // Half a turn about the vertical axis mirrors the picture, so the same look covers the side
  // behind.
  behind.transform().SetLocalRotation(Rotation::Euler(0, 180, 0));
  behind.Show(state, look, reach);
  return burst;
}

// Unlike the burst, the cloud has no parent, so it stays where it is put when the fighter moves
// on.
GameObject& GroundCloud(Runtime& rt, const std::string& name, float scale) {
  GameObject& cloud = rt.CreateObject(name);
  cloud.transform().SetLocalScale({scale, scale, 1});
  AnimatorController c;
  art::AddGroundBlastStates(c);
  EventAtEnd(c, "Blast", "Hide");
  cloud.AddComponent<Animator>(std::move(c).Share());
  cloud.AddComponent<art::GroundBlastArt>();
  cloud.AddComponent<OneTimeEffect>();
  cloud.SetActive(false);
  return cloud;
}

}  // namespace dash::game
