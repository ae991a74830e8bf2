#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace dash {

// Every input event with the frame it came before, one line of text each, so that a seeded run
// can be played again exactly: a bug a player saw, a failure the monkey test found.
//
//   # dashblade input 1
//   <frames run> down|up|move <x> <y>     the pointer, in game-view pixels
//   <frames run> key-down|key-up <key>    a key, by its number
//   <frames run> pad-down|pad-up <button> a gamepad button, by its number
//   <frames run> focus-lost|focus-gained  the window lost or won back the player
//   <frames run> view-covered|view-uncovered  a notice of the host's came over the view or went
//   <frames run> next                     the rest of this tap comes a frame later
//   <frames run> screen <width> <height>  the game view changed size
class InputRecorder {
 public:
  InputRecorder() = default;
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Starts the file; false with `error` set when it cannot be written.
  bool Open(const std::string& path, std::string* error);
  // Records what reaches `input` from now on; `framesRun` stamps each event.
  void Attach(Input& input, std::function<uint64_t()> framesRun);
  // Ends the file; false with `error` set when any line failed to reach it.
  bool Close(std::string* error);

  // The line of one event (also what the monkey test keeps of a failing run).
  static std::string Line(uint64_t frame, const Input::Event& event);
  static std::string ScreenLine(uint64_t frame, int width, int height);

 private:
  void Write(const std::string& line);

  std::FILE* file_ = nullptr;
  std::string path_;
  bool failed_ = false;
};

// Plays a recording back into an input queue, frame by frame.
class InputReplay {
 public:
  // Reads the whole recording; false with `error` naming the first bad line.
  bool Load(const std::string& path, std::string* error);
  // The same from text already in memory.
  bool Parse(const std::string& text, std::string* error);
  // Queues every event recorded before frame `framesRun` + 1 (and not queued yet).
  void Feed(Input& input, uint64_t framesRun);
  bool finished() const { return next_ >= steps_.size(); }

 private:
  struct Step {
    uint64_t frame = 0;
    bool screen = false;
    Input::Event event{Input::EventKind::NextFrame};
    int width = 0, height = 0;
  };
  std::vector<Step> steps_;
  size_t next_ = 0;
};

}  // namespace dash
