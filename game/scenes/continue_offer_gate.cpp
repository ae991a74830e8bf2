/*
 * Samples the life count once per enabling; zero lives or no DataScript disables yes.
 */
#include "game/scenes/continue_offer_gate.h"

#include "engine/ui/button.h"
#include "game/data/data_script.h"

namespace dash::game {

void ContinueOfferGate::OnEnable() {
  if (!yes) return;
  yes->interactable = DataScript::Instance && DataScript::Instance->GetLife() > 0;
}

}  // namespace dash::game
