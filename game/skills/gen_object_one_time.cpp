/*
 * Answers two clip messages that carry an index, one making a fresh copy and one showing an
 * existing object. Both look up the anchor first and give up if it is missing, so nothing is ever
 * placed without a position.
 */
#include "game/skills/gen_object_one_time.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/skills/show_at.h"

namespace dash::game {

const MessageTable& GenObjectOneTime::Messages() {
  static const MessageTable table = MessageTable::Of<GenObjectOneTime>(
      &Behaviour::Messages(),
      {{"GenObject", &GenObjectOneTime::GenObject}, {"ShowObject", &GenObjectOneTime::ShowObject}});
  return table;
}

// A clip naming an entry the scene did not fill is a scene mistake: said once, then skipped.
Transform* GenObjectOneTime::Anchor(int i) const {
  if (i >= 0 && i < static_cast<int>(gameobjectTransforms.size()) && gameobjectTransforms[i]) {
    return gameobjectTransforms[i];
  }
  LogLine("GenObjectOneTime: no anchor " + std::to_string(i) + " on " + gameObject().name());
  return nullptr;
}

void GenObjectOneTime::GenObject(int i) {
  Transform* anchor = Anchor(i);
  if (!anchor) return;
  // Anchor has already refused a negative i, so only the upper end is tested here. The lists may
  // differ in length: with three anchors and two templates, i = 2 finds its anchor but is logged
  // and skipped here.
  if (i >= static_cast<int>(templates.size()) || !templates[i]) {
    LogLine("GenObjectOneTime: no template " + std::to_string(i) + " on " + gameObject().name());
    return;
  }
  runtime().Instantiate(templates[i], anchor->position(), anchor->rotation());
}

void GenObjectOneTime::ShowObject(int i) {
  Transform* anchor = Anchor(i);
  if (!anchor) return;
  if (i >= static_cast<int>(gameobjects.size()) || !gameobjects[i]) {
    LogLine("GenObjectOneTime: no object " + std::to_string(i) + " on " + gameObject().name());
    return;
  }
  ShowAt(*gameobjects[i], *anchor);
}

}  // namespace dash::game
