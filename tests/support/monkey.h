#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/random.h"

namespace dash {
class KeyValueStore;
class SdlInputBridge;
}  // namespace dash

namespace dash::test {

class SimWorld;

// A hostile player: seeded random input through the host's own input path (the SDL event bridge)
// over the real scenes on a real save file, with checks after each segment that the game is still
// playable. A failing segment is kept as an input recording.
class Monkey {
 public:
  struct Options {
    uint64_t seed = 1;
    std::filesystem::path saveFolder;  // the save file lives here across relaunches
    int segmentFrames = 600;           // frames between two checks
    std::filesystem::path recordings;  // where failing segments are written ("" = nowhere)
  };
  explicit Monkey(Options options);
  ~Monkey();

  // Plays `segments` segments starting in `scene` (later ones wander where the input leads, and
  // now and then quit and relaunch). Returns the failures found, one line each.
  std::vector<std::string> Play(int scene, int segments);
  uint64_t framesRun() const { return frames_; }

 private:
  void Launch(int scene);
  void Relaunch();
  void Frame();
  void RandomInput();
  void ReleaseGestures();
  void Check(std::vector<std::string>& failures, int segment);
  void CheckBackKey(std::vector<std::string>& failures);
  void CheckPanelsClose(std::vector<std::string>& failures);
  void Fail(std::vector<std::string>& failures, int segment, const std::string& what);

  Options options_;
  Random random_;
  std::shared_ptr<KeyValueStore> store_;
  std::unique_ptr<SimWorld> world_;
  std::unique_ptr<SdlInputBridge> bridge_;
  std::string recording_;  // this segment's input, as an input recording
  uint64_t frames_ = 0;
  uint64_t segmentStart_ = 0;
  int loadedScene_ = -1;
  int width_ = 1280, height_ = 720;
  // A gesture spread over frames: a hold, a drag, a second finger.
  int heldFrames_ = 0;
  bool dragging_ = false;
  bool secondFinger_ = false;
  std::string relaunchProblem_;
};

}  // namespace dash::test
