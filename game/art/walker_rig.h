#pragma once

#include "engine/view/sprite.h"
#include "game/art/figure_rig.h"
#include "game/art/walker_look.h"

namespace dash {
class GameObject;
}

namespace dash::game::art {

// A walking enemy, facing -x when unturned. States: "Running", "Idle", "Attack", "Defend",
// "Dying", "Stun", and for the variants "Stop", "PrepareAttack", "Teleport", "Appear",
// "SkillAttack", "Damaged", "GetHit", "Dissappear", "Fly", "Explosion", and for the named kinds
// and bosses "BossSkill" (wind-up, then a thrust), "Enter" (steps out of smoke), "Jump" (springs
// up), "RealAttack" (in the air, shoots down and forward) and "Rush" (a head-down charge); other
// names show "Idle". ApplyKindMotions (enemy_kind_rig.h) fits some of them to a kind.
class WalkerRig : public FigureRig {
 public:
  WalkerRig();
  explicit WalkerRig(const WalkerLook& look);

  const WalkerLook& look() const { return look_; }
  void SetLook(const WalkerLook& look);

  // Puts on the rim the scene's street asks of its enemies (StreetLight), before the first frame.
  void Start() override;

 protected:
  MotionChoice DefaultMotion(std::string_view state) const override;

 private:
  WalkerLook look_;
  Color rim_ = Color::Transparent();
};

// Adds a WalkerRig drawing `look` to `obj` (give the object an Animator with
// WalkerControllers::Make as well).
WalkerRig& MakeWalkerRig(GameObject& obj, const WalkerLook& look);
// The same for enemy type code 1 to 10.
WalkerRig& MakeWalkerRig(GameObject& obj, int typeCode);
// The enemy standing ready, facing -x, as one picture (tutorial pages, menus), feet at y = 0.
Sprite WalkerPortrait(const WalkerLook& look);

}  // namespace dash::game::art
