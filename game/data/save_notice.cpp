/*
 * Shows the store's save status as a line of text, polled each frame. A single instance survives
 * scene loads, and a busy save file must persist before it is mentioned, while other problems show
 * at once.
 */
#include "game/data/save_notice.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/services/platform.h"

namespace dash::game {

std::string SaveNotice::LineFor(SaveStatus status) {
  switch (status) {
    case SaveStatus::kSaved:
      return "";
    case SaveStatus::kWaiting:
      return "Save file busy: progress not saved yet";
    case SaveStatus::kDiskFull:
      return "Disk full: progress not saved yet";
    case SaveStatus::kReadOnly:
      return "Cannot save progress: the save file is read-only";
    case SaveStatus::kInMemory:
      return "In-memory save: progress is lost when the game closes";
  }
  return "";
}

void SaveNotice::Awake() {
  if (!Instance) {
    Instance = this;
    runtime().DontDestroyOnLoad(gameObject());
  } else if (Instance.get() != this) {
    runtime().Destroy(gameObject());
  }
}

void SaveNotice::Update() {
  if (!label) return;
  const SaveStatus status = GameStore().status();
  // Counts consecutive waiting frames; any other status resets it. Frames 1 to 119 stay silent and
  // the 120th shows the line.
  busyFrames_ = status == SaveStatus::kWaiting ? busyFrames_ + 1 : 0;
  const bool briefly_busy = status == SaveStatus::kWaiting && busyFrames_ < kBusyFramesBeforeNotice;
  const std::string line = briefly_busy ? "" : LineFor(status);
  if (label->text != line) label->text = line;
  // The label sits on its strip; both come and go together.
  GameObject& shown = label->gameObject().transform().parent()->gameObject();
  // The two are equal only when the strip's state is wrong (shown with no text, or hidden with
  // some), so SetActive runs only on a change.
  if (shown.activeSelf() == line.empty()) shown.SetActive(!line.empty());
}

}  // namespace dash::game
