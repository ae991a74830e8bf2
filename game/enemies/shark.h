#pragma once

#include "engine/core/ref.h"
#include "game/items/item_script.h"

namespace dash::game {

class Health;

// A shark aimed at the fighter: once let go it swims backwards along its own x (toward him) and
// every time it reaches him it costs him a blow. It stays on the street: past the far wrap-around
// point, at a boss's arrival or once the fighter has fallen it dives and is gone; a blow, a kunai
// or a technique cuts it (through the shark's enemy kind, SharkEnemy).
class Shark : public ItemScript {
 public:
  // Its jaws close this long (scaled seconds) after it reaches the fighter: a blow already on its
  // way lands first and cuts it, as a player who struck in time expects.
  static constexpr float kBiteDelay = 0.15f;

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
  // Why no shark may swim now ("run_over": the fighter fell; "boss": a duel is on), or null.
  static const char* Barred();

  DASH_MESSAGES()

 private:
  bool gone_ = false;
  // The fighter it reached, until its jaws close on him.
  Ref<Health> biting_;
  float biteIn_ = 0;

  void Bite();

  // Leaves the street: stops, drops the enemy tag, plays `state`, which removes it at its end.
  void Leave(const char* state);
};

}  // namespace dash::game
