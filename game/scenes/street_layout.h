#pragma once

namespace dash::game {

// Where things stand in every street scene, in world units. The street line (where feet stand)
// is at the spawner's ground height; the camera shows 6.3 units of height, with the street in the
// lowest fifth so the buttons there cover only the pavement.
struct StreetLayout {
  static constexpr float kGroundY = -0.1f;           // feet of the fighter and the walkers
  static constexpr float kCameraHalfHeight = 3.14f;  // 11.16 x 6.28 units visible
  static constexpr float kCameraY = 1.78f;
  static constexpr float kSpawnDistance = 7.0f;  // just outside the view's half width (5.6)
  static constexpr float kMidHeight = 2.5f;      // drop-in enemies start here
  // The wrap-around points: inside the view by more than an enemy's half width, so that an enemy
  // that passed the fighter touches one while still on screen and turns up at the other edge,
  // instead of leaving the screen and being removed. Spawns (at 7) are beyond them and enter
  // facing the fighter, which a point never turns.
  static constexpr float kWrapDistance = 5.0f;
  static constexpr float kDropSpeed = 6.0f;  // pickup icons rise 2 units in 0.3 s
};

}  // namespace dash::game
