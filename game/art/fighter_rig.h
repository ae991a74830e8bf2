#pragma once

#include "engine/view/sprite.h"
#include "game/art/fighter_look.h"
#include "game/art/figure_rig.h"

namespace dash {
class GameObject;
}

namespace dash::game::art {

// The player's fighter, facing +x when unturned. States: "Idle", "Move", "Attack1".."Attack4"
// (higher numbers repeat the four strikes), "Die", "Throw", "FastMove", "Defend", "Appear",
// "Dissappear", "Skill3JumpOut" (lands from above), other "Skill..." names (a cast); other names
// show "Idle" unless given a movement with SetMotion.
class FighterRig : public FigureRig {
 public:
  FighterRig();
  explicit FighterRig(const FighterLook& look);

  const FighterLook& look() const { return look_; }
  void SetLook(const FighterLook& look);

 protected:
  MotionChoice DefaultMotion(std::string_view state) const override;

 private:
  FighterLook look_;
};

// Adds a FighterRig drawing `look` to `obj` (give the object an Animator with
// FighterControllers::Make as well).
FighterRig& MakeFighterRig(GameObject& obj, const FighterLook& look);
// The fighter standing ready, as one picture (selection icons, menus), feet at y = 0.
Sprite FighterPortrait(const FighterLook& look);

}  // namespace dash::game::art
