#pragma once

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// Moves a technique object to an anchor's position and rotation and shows it; the way most
// technique clips bring out an object that lives in the scene.
void ShowAt(GameObject& object, const Transform& anchor);

}  // namespace dash::game
