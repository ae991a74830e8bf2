#pragma once

#include <vector>

#include "game/fighter/throw_script.h"

namespace dash::game {

class KunaiButton;

// Orvist's throw: a volley that costs two kunai (nothing when only one is left); what flies is
// the throw clip's own. Both kunai buttons start their cooldown again at the release.
class OrvistThrow : public ThrowScript {
 public:
  std::vector<KunaiButton*> kunaiButtons;

  void ThrowItem() override;
};

}  // namespace dash::game
