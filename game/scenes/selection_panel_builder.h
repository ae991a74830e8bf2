#pragma once

namespace dash {
class GameObject;
class Runtime;
class Transform;
}  // namespace dash

namespace dash::game {

// Builds the fighter-selection panel (icon grid, large picture of the pick, name, price and lock
// of each fighter of the catalogue, Play and close buttons) under `parent`, a canvas-rooted widget,
// and returns it hidden. The panel's own CharacterSelection answers Play; the menu shows the panel.
GameObject& BuildCharacterSelectionPanel(Runtime& rt, Transform& parent);

}  // namespace dash::game
