#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/store/save_status.h"

namespace dash {
class Text;
}

namespace dash::game {

// A small line at the top of the screen, in the menu and in a run, that tells the player when
// their progress is not reaching the save file. It lives across scene loads like the store.
class SaveNotice : public Behaviour {
 public:
  static inline Ref<SaveNotice> Instance;

  Text* label = nullptr;  // hidden while everything is saved

  // The line for a store status; "" when there is nothing to say.
  static std::string LineFor(SaveStatus status);
  // A busy save file is only worth a word once it has stayed busy this long.
  static constexpr int kBusyFramesBeforeNotice = 120;

  void Awake() override;
  void Update() override;

 private:
  int busyFrames_ = 0;
};

}  // namespace dash::game
