#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// Places a technique's objects at anchors when its clip asks: a scene object shown at anchor i
// (ShowObject), or a fresh copy of template i made there (GenObject). Entry i of `gameobjects`
// and of `templates` goes to anchor i of `gameobjectTransforms`.
class GenObjectOneTime : public Behaviour {
 public:
  std::vector<GameObject*> gameobjects;
  std::vector<Prefab> templates;
  std::vector<Transform*> gameobjectTransforms;

  // A copy of template i at anchor i.
  void GenObject(int i);
  // Object i moved to anchor i and shown.
  void ShowObject(int i);

  DASH_MESSAGES()

 private:
  Transform* Anchor(int i) const;
};

}  // namespace dash::game
