#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// Brings out a technique's two scene objects at their anchors, and the two sounds its clip
// wants. Entry i of `skillObjects` goes to anchor i of `skillTransforms`.
class GenSkillObjectScript : public Behaviour {
 public:
  std::vector<GameObject*> skillObjects;
  std::vector<Transform*> skillTransforms;

  void ShowSkillObject1();
  void ShowSkillObject2();
  void MakeSealSound();
  void MakeThrowSound();

  DASH_MESSAGES()

 private:
  void ShowSkillObject(int i);
};

}  // namespace dash::game
