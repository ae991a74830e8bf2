/*
 * Shows a figure and takes it away through its Animator. Appear activates the object and restarts
 * its clip, while Dissappear only starts the closing clip; the object stays active until Hide is
 * called.
 */
#include "game/kits/mid_object.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace dash::game {

const MessageTable& MidObject::Messages() {
  static const MessageTable table = MessageTable::Of<MidObject>(
      &Behaviour::Messages(), {{"Appear", &MidObject::Appear},
                               {"Dissappear", &MidObject::Dissappear},
                               {"Hide", &MidObject::Hide}});
  return table;
}

void MidObject::Appear() {
  gameObject().SetActive(true);
  if (auto* animator = GetComponent<Animator>()) animator->PlayFromStart("Appear");
}

void MidObject::Dissappear() {
  // A figure that is already hidden has no closing clip to play.
  if (!gameObject().activeSelf()) return;
  if (auto* animator = GetComponent<Animator>()) animator->PlayFromStart("Dissappear");
}

void MidObject::Hide() { gameObject().SetActive(false); }

}  // namespace dash::game
