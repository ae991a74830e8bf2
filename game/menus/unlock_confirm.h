#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace dash {
class Image;
class Text;
}  // namespace dash

namespace dash::game {

class CharIcon;

// Asks once before a locked fighter is bought, naming the fighter and its price: a tap on a
// locked tile is easily a tap meant for another, and an unlock cannot be taken back. Lives on the
// confirmation window's veil; hidden while nothing is asked.
class UnlockConfirm : public Behaviour {
 public:
  DASH_MESSAGES()

  Text* question = nullptr;  // "Unlock NAME for PRICE coins?"
  Image* figure = nullptr;   // the fighter's picture

  // Shows the question for `icon`'s fighter.
  void Ask(CharIcon& icon);
  // Buys the fighter asked about (the tile's own unlock), says so, and closes.
  void Yes();
  // Closes and buys nothing.
  void No();
  bool asking() const;
  // The fighter asked about, or -1.
  int askedId() const;

 private:
  Ref<CharIcon> asked_;
};

}  // namespace dash::game
