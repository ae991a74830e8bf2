#pragma once

#include <functional>
#include <vector>

#include "engine/view/sprite.h"
#include "game/scenes/fighter_description.h"

namespace dash {
struct AnimatorController;
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {
namespace art {
class FighterRig;
}  // namespace art

// The technique buttons of the control panel. The first and second techniques have one button per
// side; the two-sided technique has one.
enum class TechniqueSlot { kSkill1, kSkill2, kTwoSide };

struct KitButton {
  TechniqueSlot slot;
  std::function<Sprite()> icon;
};

// What one kit adds to the fighter scene, at each step of the fighter's build.
struct KitParts {
  // The states its techniques play, added to the fighter's controller before it is shared.
  std::function<void(AnimatorController&)> addStates;
  // Movements for those states on the fighter's figure.
  std::function<void(art::FighterRig&)> setMotions;
  // Its casting components (replacing the plain ones for its slots) and the objects they show.
  std::function<void(Runtime&, GameObject& fighter, const FighterDescription&)> build;
  // What it shows on the in-run interface (under `root`, the canvas), once that is built.
  std::function<void(Runtime&, GameObject& fighter, Transform& root)> buildInterface;
  std::vector<KitButton> buttons;
  // The strike, dash and kunai buttons are the teleport-strike variants.
  bool teleportStrike = false;
};

const KitParts& KitFor(KitId id);

// One builder per kit, in its own file.
KitParts StarterKit();
KitParts VortelDashKit();
KitParts VanishKickKit();
KitParts TeleportStrikeKit();
KitParts SlowTimeKit();

}  // namespace dash::game
