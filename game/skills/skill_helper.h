#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// Utilities a technique's clip calls: show a scene object or create a copy of a template at an
// anchor, switch the fighter's invulnerability, and a deeper slow motion. Entry i of
// `objects` (scene objects) or of `templates` (for the copies) goes to anchor i of `transforms`.
class SkillHelper : public Behaviour {
 public:
  static constexpr float kSlowTimeScale = 0.2f;

  std::vector<GameObject*> objects;
  std::vector<Prefab> templates;
  std::vector<Transform*> transforms;

  // Moves object i to anchor i and shows it.
  void SumonObject(int i);
  // Creates a copy of template i at anchor i.
  void SumonDestroyableObject(int i);
  // A shadow kunai already out explodes now; otherwise it is placed at anchor i and shown.
  void SumonShadowKunai(int i);
  // The fighter ignores enemy blows until SetBinhThuong.
  void SetBatTu();
  void SetBinhThuong();
  void SlowTimeScale();
  void NormalTimeScale();

  DASH_MESSAGES()

 private:
  Transform* Anchor(int i) const;
  GameObject* Object(int i) const;
};

}  // namespace dash::game
