/*
 * Opens one reusable rift object at the fighter's front and later sends it across. InitRiftra
 * places and activates the rift during a cast; both side changes go through MoveTo, which either
 * records the new side and hides the rift without removing it, or refuses with a sound and a trace
 * event.
 */
#include "game/kits/pernek_riftra.h"

#include "engine/core/game_object.h"
#include "game/kits/riftra.h"
#include "game/services/event_trace.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& PernekRiftra::Messages() {
  static const MessageTable table = MessageTable::Of<PernekRiftra>(
      &UmbrixSkill::Messages(),
      {{"InitRiftra", &PernekRiftra::InitRiftra},
       {"ChangePositionRiftraLeft", &PernekRiftra::ChangePositionRiftraLeft},
       {"ChangePositionRiftraRight", &PernekRiftra::ChangePositionRiftraRight}});
  return table;
}

Riftra* PernekRiftra::RiftraObject() const {
  return umbrixFire ? umbrixFire->GetComponent<Riftra>() : nullptr;
}

bool PernekRiftra::RiftStands() const {
  const Riftra* rift = RiftraObject();
  return rift && rift->gameObject().activeInHierarchy();
}

std::string PernekRiftra::GetSide() const {
  // A half-turn about the vertical axis is the quaternion (0, 1, 0, 0), so y is 1 when he faces
  // left and 0 when he is unturned.
  return transform().rotation().quaternion().y == 1 ? "left" : "right";
}

void PernekRiftra::InitRiftra() {
  Riftra* rift = RiftraObject();
  if (!IsCasting() || !rift) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeFireSound();
  PlaceAtFront(rift->gameObject());
  // The side is set before activation, so code that runs on enabling already sees it.
  rift->sideRiftra = GetSide();
  rift->gameObject().SetActive(true);
}

void PernekRiftra::MoveTo(const char* to, bool standsOnOtherSide) {
  Riftra* rift = RiftraObject();
  if (!rift || !standsOnOtherSide) {
    EventTrace::Emit("riftra_move_refused", {{"to", to}});
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return;
  }
  rift->sideRiftra = to;
  rift->HideWithoutRemove();
  EventTrace::Emit("riftra_moved", {{"to", to}});
}

void PernekRiftra::ChangePositionRiftraLeft() {
  Riftra* rift = RiftraObject();
  // Only a rift active on the right can go left; with no rift, or one already on the left, the
  // flag is false and MoveTo refuses.
  MoveTo("left", rift && rift->IsActiveOnRight());
}

void PernekRiftra::ChangePositionRiftraRight() {
  Riftra* rift = RiftraObject();
  MoveTo("right", rift && rift->IsActiveOnLeft());
}

}  // namespace dash::game
