#include "game/kits/smoke.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace dash::game {

const MessageTable& Smoke::Messages() {
  static const MessageTable table = MessageTable::Of<Smoke>(
      &WaterDragon::Messages(), {{"InitClone", &Smoke::InitClone}, {"Destroy", &Smoke::Destroy}});
  return table;
}

void Smoke::InitClone() {
  if (!clone_) return;
  if (auto* item = clone_->GetComponent<ItemScript>()) {
    item->direction = direction == "left" ? "left" : "right";
  }
  // The clone stays where the puff let it out: it must not fly on or vanish with the puff.
  clone_->transform().SetParent(nullptr, true);
  clone_->SetActive(true);
  clone_ = nullptr;
}

void Smoke::Destroy() { runtime().Destroy(gameObject()); }

}  // namespace dash::game
