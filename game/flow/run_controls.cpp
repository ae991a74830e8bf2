#include "game/flow/run_controls.h"

#include <string_view>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/flow/shortcut_hint.h"

namespace dash::game {
namespace {

// Techniques on the number keys in the order of the button row; kunai on A and D either side of
// the home row; the items by their initials; P pauses and resumes. The arrows strike and R, S, T, Z
// and Space belong to the fighter and the kits. On a pad the shoulders and the d-pad's sides
// strike, X and Y cast the first and second technique toward the fighter's facing, A the two-sided
// one, the triggers throw, the d-pad's up and down use the items and Start pauses.
constexpr RunControl kRunControls[] = {
    {"ButtonSkill1Left", Key::Num1, PadButton::X, -1},
    {"ButtonSkill2Left", Key::Num2, PadButton::Y, -1},
    {"ButtonSkill2Side", Key::Num3, PadButton::A, 0},
    {"ButtonSkill2Right", Key::Num4, PadButton::Y, 1},
    {"ButtonSkill1Right", Key::Num5, PadButton::X, 1},
    {"KunaiLeft", Key::A, PadButton::LeftTrigger, 0},
    {"KunaiRight", Key::D, PadButton::RightTrigger, 0},
    {"HealthItemButton", Key::H, PadButton::DpadDown, 0},
    {"ManaItemButton", Key::M, PadButton::DpadUp, 0},
    {"Pause", Key::P, PadButton::Start, 0},
    // The key that paused resumes: the pause button is under the pause panel's veil by then.
    {"Resume", Key::P, PadButton::Start, 0},
};

bool FighterFaces(int side) {
  AttackScript* fighter = AttackScript::Instance.get();
  if (!fighter || !fighter->directionControl) return side > 0;
  return (fighter->directionControl->currentDirection == "left") == (side < 0);
}

Transform* FindDescendant(Transform& root, std::string_view name) {
  for (Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::span<const RunControl> RunControls() { return kRunControls; }

void BindRunControls(Transform& interfaceRoot) {
  Runtime& rt = interfaceRoot.gameObject().runtime();
  for (const RunControl& c : kRunControls) {
    Transform* found = FindDescendant(interfaceRoot, c.control);
    auto* button = found ? found->gameObject().GetComponent<Selectable>() : nullptr;
    if (!button) continue;
    Shortcut key;
    key.key = c.key;
    button->shortcuts.push_back(std::move(key));
    Shortcut pad;
    pad.pad = c.pad;
    if (c.padSide != 0) pad.when = [side = c.padSide] { return FighterFaces(side); };
    button->shortcuts.push_back(std::move(pad));
    // Over the control's top edge, clear of its face and of its neighbours.
    GameObject& hint = rt.CreateObject("KeyHint", found);
    hint.AddComponent<RectTransform>().Anchor({0.5f, 1}).At({0, 14}).Size({44, 30});
    hint.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto& label = hint.AddComponent<ShortcutHint>();
    label.key = c.key;
    label.pad = c.pad;
  }
}

}  // namespace dash::game
