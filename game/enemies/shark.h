#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A shark aimed at the fighter: once let go it swims backwards along its own x (toward him) and
// every time it touches him it costs him a blow. It stays on the street: past the far wrap-around
// point, at a boss's arrival or once the fighter has fallen it dives and is gone; a blow, a kunai
// or a technique cuts it (through the shark's enemy kind, SharkEnemy).
class Shark : public ItemScript {
 public:
  bool isMoving = false;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void StartMove();
  void Remove();
  void DeActive();

  // Cut in two by a blow or a technique (`how` names which); it sinks and is gone.
  void Cut(const char* how);
  // Dives out of the street for good (`why`: "street", "boss" or "run_over").
  void Dive(const char* why);
  // Cut or dived: harmless from then on.
  bool IsGone() const { return gone_; }

  DASH_MESSAGES()

 private:
  bool gone_ = false;

  // Leaves the street: stops, drops the enemy tag, plays `state`, which removes it at its end.
  void Leave(const char* state);
};

}  // namespace dash::game
