#pragma once

// A kit is everything one fighter adds to the shared fighter builder. A kit file (see
// vortel_dash_kit.cpp) defines one function `KitParts MyKit()`; the fighter's catalogue row names
// it with DASH_KIT(MyKit), so no header lists the kits. Every field below is optional: what a kit
// leaves alone is the base.
//
// The component slots add one component to the fighter (or to a control panel button) and hand
// it back as its base class, so the builders set the shared values (the row's reach, cooldowns,
// state names) without knowing the variant. A kit fills a slot with Use<Variant>():
//   kit.strike = Use<GavrelAttack>();
//   kit.kunaiButton = Use<GavrelKunaiButton>();
//   kit.buttons = {{TechniqueSlot::kSkill1, icon, UsePair<MyButtonLeft, MyButtonRight>()}};

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/view/sprite.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/fighter/kunai_button.h"
#include "game/fighter/move_script.h"
#include "game/fighter/throw_script.h"
#include "game/scenes/fighter_description.h"
#include "game/skills/abstract_button_skill.h"
#include "game/skills/skill_button.h"

namespace dash {
struct AnimatorController;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {
namespace art {
class FighterRig;
}  // namespace art

// Adds a component of some class derived from `Base` to an object and returns it.
template <class Base>
using ComponentSlot = std::function<Base&(GameObject&)>;

// The slot filler for component class `T`.
template <class T>
auto Use() {
  return [](GameObject& o) -> T& { return o.AddComponent<T>(); };
}

// The technique buttons of the control panel. The first and second techniques have one button per
// side; the two-sided technique has one.
enum class TechniqueSlot { kSkill1, kSkill2, kTwoSide };

// Which side a technique button casts to: left, both (the two-sided button) or right.
enum class ButtonSide { kLeft, kBoth, kRight };

// Adds a technique button's component for one side of its slot.
using TechniqueButtonSlot = std::function<AbstractButtonSkill&(GameObject&, ButtonSide)>;

// The slot filler for a kit's own pair of technique buttons, one class per side.
template <class Left, class Right>
TechniqueButtonSlot UsePair() {
  return [](GameObject& o, ButtonSide side) -> AbstractButtonSkill& {
    if (side == ButtonSide::kRight) return o.AddComponent<Right>();
    return o.AddComponent<Left>();
  };
}

struct KitButton {
  TechniqueSlot slot;
  std::function<Sprite()> icon;
  // The button classes; empty: the base buttons of the slot (ButtonSkill1Left/Right, ...).
  TechniqueButtonSlot buttons = {};
};

// The cooldown button of a script-style technique (a SkillScript), placed after the technique
// buttons with the row's script cooldown. `wire` hands the built button to the kit, which links it
// with its technique on the fighter and gives it its tap.
struct ScriptButton {
  std::function<Sprite()> icon;
  std::function<void(SkillButton&, GameObject& fighter)> wire;
};

// What a technique is good for, as the game's own player (the bot) weighs it before a cast. A kit
// that says nothing gets the slot's usual: a side technique kills every enemy on its side within a
// few units, the two-sided one and a script technique every enemy close round the fighter, none
// of them keeps the fighter out of reach, and each is worth its cooldown for two enemies.
struct TechniqueUse {
  float reach = 0;  // how far from the fighter it kills; 0: the slot's usual
  int kills = 0;    // the most enemies one cast kills (a bomb that bursts on the first); 0: all
  int crowd = 0;    // the enemies in reach that make a cast worth it; 0: the usual two
  bool guarded = false;    // the fighter cannot be hurt while it plays
  bool bothSides = false;  // a side technique that also kills behind the fighter
};
struct TechniqueUses {
  TechniqueUse skill1, skill2, twoSide, script;
  // The kunai buttons are a strike at a distance (a teleport, say), worth pressing for any enemy
  // beyond the dash; a thrown kunai is kept for a shot in flight or a second front.
  bool kunaiStrikes = false;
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
  // Its technique buttons, in any order: the panel lays them out.
  std::vector<KitButton> buttons;
  std::optional<ScriptButton> scriptButton;
  // What each of its techniques is good for.
  TechniqueUses uses;

  // The fighter's own components, each the base unless the kit brings a variant.
  ComponentSlot<AttackScript> strike = Use<AttackScript>();
  ComponentSlot<MoveScript> dash = Use<MoveScript>();
  ComponentSlot<Health> health = Use<Health>();
  ComponentSlot<ThrowScript> throwing = Use<ThrowScript>();
  // Both kunai buttons of the control panel.
  ComponentSlot<KunaiButton> kunaiButton = Use<KunaiButton>();
};

}  // namespace dash::game
