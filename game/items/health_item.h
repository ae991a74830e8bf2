#pragma once

#include "engine/core/game_object.h"
#include "game/items/item.h"

namespace dash {
class Text;
}  // namespace dash

namespace dash::game {

class Health;

// Health items held by the fighter, kept in the store under "itemHealth".
class HealthItem : public Item {
 public:
  Health* healthScript = nullptr;
  Text* txt_numHealth = nullptr;
  GameObject* effect = nullptr;

  void Start() override;

  void AddItem() override;
  // Spends one to heal one point; refused (click only) without items or at full health.
  void UseItem() override;
  void SaveData(int num) override;

  void SetTxtNumHealth(int health);

  DASH_MESSAGES()

 private:
  bool FighterIsHurt() const;
};

}  // namespace dash::game
