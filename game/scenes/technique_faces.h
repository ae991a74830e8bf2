#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/view/sprite.h"
#include "game/scenes/kits/kit_parts.h"

namespace dash::game {

// How a technique's button looks, so the selection grid shows what a fighter brings the way its
// run's control panel shows it.
struct TechniqueFace {
  Sprite icon;
  Color body;
};

// The button face of a technique slot (the two-sided one stands out) and of a script-style one.
Color TechniqueFaceColor(TechniqueSlot slot);
Color ScriptTechniqueFaceColor();

// A kit's techniques: first, second, two-sided, then the script-style one; none for the base kit.
std::vector<TechniqueFace> TechniqueFacesOf(const KitParts& kit);

}  // namespace dash::game
