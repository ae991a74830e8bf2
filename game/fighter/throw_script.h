#pragma once

#include <string>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "game/fighter/abstract_action.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

class DirectionControl;

// The fighter's kunai throw: a button turns the fighter and plays the throw state (`nameState`),
// whose clip calls ThrowItem at the release. Costs one stored kunai per throw.
class ThrowScript : public AbstractAction {
 public:
  Prefab item;
  Transform* throwPoint = nullptr;
  DirectionControl* directionControl = nullptr;
  bool isUseSkill = false;
  // Techniques switch throwing off while they run.
  bool canThrow = true;
  static inline Ref<ThrowScript> Instance;
  float timeToReturnAfterThrow = 0.25f;

  void Awake() override;
  void Start() override;

  virtual bool ThrowLeft();
  virtual bool ThrowRight();
  // The release, called by the throw clip.
  virtual void ThrowItem();

  void SetIsUseSkill();
  void FinishUseSkill();

  DASH_MESSAGES()

 protected:
  bool StartThrow(const std::string& side);
};

}  // namespace dash::game
