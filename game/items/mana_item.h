#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/items/item.h"

namespace dash {
class Text;
}  // namespace dash

namespace dash::game {

// Mana items held by the fighter, kept in the store under "itemMana".
class ManaItem : public Item {
 public:
  Text* txt_numMana = nullptr;
  static inline Ref<ManaItem> Instance;
  GameObject* effect = nullptr;

  void Awake() override;
  void Start() override;

  void AddItem() override;
  // Spends one (the button makes the techniques ready); click only when there is none.
  void UseItem() override;
  void SaveData(int num) override;

  void SetTxtNumHealth(int mana);
  bool CanUseMana() const;

  DASH_MESSAGES()
};

}  // namespace dash::game
