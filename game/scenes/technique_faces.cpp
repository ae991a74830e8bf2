/*
 * Turns a fighter's kit into a list of icon and colour pairs, its buttons in slot order and the
 * script button, if there is one, last.
 */
#include "game/scenes/technique_faces.h"

#include <algorithm>

#include "game/art/ui_style.h"

namespace dash::game {

Color TechniqueFaceColor(TechniqueSlot slot) {
  return slot == TechniqueSlot::kTwoSide ? art::UiStyle::kViolet : art::UiStyle::kBlue;
}

Color ScriptTechniqueFaceColor() { return art::UiStyle::kGold; }

std::vector<TechniqueFace> TechniqueFacesOf(const KitParts& kit) {
  std::vector<const KitButton*> buttons;
  for (const KitButton& b : kit.buttons) buttons.push_back(&b);
  // Sorting pointers leaves the kit itself untouched, and the stable sort keeps buttons of equal
  // slot in kit order.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const KitButton* a, const KitButton* b) { return a->slot < b->slot; });
  std::vector<TechniqueFace> faces;
  for (const KitButton* b : buttons) {
    // A button without an icon function still gets a face, with an empty sprite.
    faces.push_back({b->icon ? b->icon() : Sprite{}, TechniqueFaceColor(b->slot)});
  }
  if (kit.scriptButton) {
    const ScriptButton& s = *kit.scriptButton;
    faces.push_back({s.icon ? s.icon() : Sprite{}, ScriptTechniqueFaceColor()});
  }
  return faces;
}

}  // namespace dash::game
