#include "game/flow/move_to_first_script.h"

#include "engine/core/transform.h"

namespace dash::game {

// Siblings draw in order, so the last one is drawn over the others.
void MoveToFirstScript::OnEnable() { transform().SetAsLastSibling(); }

}  // namespace dash::game
