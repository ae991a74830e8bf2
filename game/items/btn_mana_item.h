#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash::game {

class ManaItem;

// The mana-item button: a tap spends a mana item and makes every listed technique button ready.
class Btn_ManaItem : public Behaviour {
 public:
  // The technique buttons, each carrying a technique-button component.
  std::vector<GameObject*> buttons;
  ManaItem* manaItem = nullptr;
  static inline Ref<Btn_ManaItem> instance;

  void Start() override;

  void Use();
  // Readies the techniques without spending an item.
  void UseWhenMeetBoss();

  DASH_MESSAGES()
};

}  // namespace dash::game
