#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace dash {

class Behaviour;

using RoutineId = uint64_t;

// Runs every timed routine of the runtime. A routine belongs to the component that started it:
// stopping that component's routines (by name, by id, or all) or destroying the component ends it.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starts `routine` on `owner` and runs it synchronously up to its first wait.
  RoutineId Start(Behaviour& owner, std::string name, Routine routine, uint64_t frame);

  void Stop(RoutineId id);
  void Stop(const Behaviour& owner, std::string_view name);
  void StopAll(const Behaviour& owner);
  bool IsRunning(const Behaviour& owner, std::string_view name) const;
  bool IsRunning(RoutineId id) const;

  // The routine step of a frame: resumes routines whose scaled wait ran out or that waited a frame.
  void Tick(uint64_t frame, float scaledDelta);
  // The end-of-frame step: resumes routines that wait for the end of the frame.
  void TickEndOfFrame(uint64_t frame);
  // Drops finished and stopped routines.
  void Compact();

  size_t live_count() const;

 private:
  struct Entry {
    Behaviour* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    std::string name;
    RoutineId id = 0;
    Routine::Handle root;
    bool stopped = false;
    bool finished = false;
    bool running = false;
  };

  void Resume(Entry& e, uint64_t frame);
  static Routine::Handle Leaf(Routine::Handle h);
  static void DestroyChain(Routine::Handle root);
  void Release(Entry& e);
  bool Live(const Entry& e) const { return !e.stopped && !e.finished && e.ownerLife->alive; }

  std::vector<std::unique_ptr<Entry>> entries_;
  RoutineId nextId_ = 1;
};

}  // namespace dash
