#pragma once

#include "engine/core/runtime_system.h"

namespace dash {

class Runtime;

// Keeps the save file moving without the game asking: once a frame it lets the store retry what
// the disk refused, and a scene load (a quiet moment) folds the store's log into its file.
class SaveUpkeep final : public RuntimeSystem {
 public:
  explicit SaveUpkeep(Runtime& runtime) : runtime_(runtime) {}
  void AfterRender() override;
  void OnSceneUnloaded() override;

 private:
  Runtime& runtime_;
};

}  // namespace dash
