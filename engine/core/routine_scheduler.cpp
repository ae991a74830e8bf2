/*
 * Keeps each started routine as a chain of coroutine frames, from the root down to the innermost
 * nested routine, and resumes only that innermost one. Start runs a routine to its first wait, the
 * two tick methods pick it up again when that wait is over, and Compact erases ended entries.
 * Stopping only flags a routine that is executing at that moment; Resume frees its frames once
 * control is back.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/behaviour.h"

namespace dash {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) Release(*e);
}

Routine::Handle RoutineScheduler::Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}

// Frees the innermost frame first; a parent holds its child as a plain handle, so destroying the
// parent alone would leak the child.
void RoutineScheduler::DestroyChain(Routine::Handle root) {
  if (!root) return;
  Routine::Handle child = root.promise().child;
  DestroyChain(child);
  root.destroy();
}

void RoutineScheduler::Release(Entry& e) {
  // A coroutine frame must not be destroyed while it executes, as when a routine stops itself;
  // Resume calls this again after clearing running.
  if (e.running || !e.root) return;
  DestroyChain(e.root);
  e.root = {};
}

RoutineId RoutineScheduler::Start(Behaviour& owner, std::string name, Routine routine,
                                  uint64_t frame) {
  if (!routine.valid()) return 0;
  auto entry = std::make_unique<Entry>();
  entry->owner = &owner;
  entry->ownerLife = owner.lifeToken();
  entry->name = std::move(name);
  entry->id = nextId_++;
  entry->root = routine.Release();
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  RoutineId id = e.id;
  // The entry is on the heap, so e stays valid even if the routine starts others and entries_
  // reallocates.
  Resume(e, frame);
  return id;
}

// Resumes the innermost awaited routine; a finished nested routine hands control straight back to
// its parent, and a newly awaited one runs at once up to its first wait.
void RoutineScheduler::Resume(Entry& e, uint64_t frame) {
  e.running = true;
  Routine::Handle h = Leaf(e.root);
  while (true) {
    h.resume();
    if (e.stopped || !e.ownerLife->alive) break;
    auto& p = h.promise();
    if (!h.done()) {
      if (p.wait == WaitKind::Child && p.child) {
        h = p.child;  // run the nested routine up to its first wait
        continue;
      }
      // Tick uses the stamp to skip a wait in the frame it began: a NextFrame wait stamped 10
      // resumes in frame 11.
      p.waitFrame = frame;
      p.waitStamped = true;
      break;
    }
    if (h == e.root) {
      e.finished = true;
      break;
    }
    // A nested routine ended: find its parent and continue it.
    Routine::Handle parent = e.root;
    while (parent.promise().child != h) parent = parent.promise().child;
    h.destroy();
    parent.promise().child = {};
    parent.promise().wait = WaitKind::None;
    h = parent;
  }
  e.running = false;
  if (e.stopped || e.finished || !e.ownerLife->alive) Release(e);
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) {
      e->stopped = true;
      Release(*e);
    }
  }
}

void RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
  for (auto& e : entries_) {
    if (e->owner == &owner && e->name == name && !e->stopped) {
      e->stopped = true;
      Release(*e);
    }
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& e : entries_) {
    if (e->owner == &owner && !e->stopped) {
      e->stopped = true;
      Release(*e);
    }
  }
}

bool RoutineScheduler::IsRunning(const Behaviour& owner, std::string_view name) const {
  for (const auto& e : entries_) {
    if (e->owner == &owner && e->name == name && Live(*e)) return true;
  }
  return false;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (const auto& e : entries_) {
    if (e->id == id) return Live(*e);
  }
  return false;
}

void RoutineScheduler::Tick(uint64_t frame, float scaledDelta) {
  size_t count = entries_.size();  // routines started during this step wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (!Live(e) || e.running) continue;
    auto& p = Leaf(e.root).promise();
    if (!p.waitStamped || p.waitFrame >= frame) continue;
    if (p.wait == WaitKind::Seconds) {
      // Seconds count from the frame after the wait began: 0.5 at 0.25 per frame, begun in frame
      // 10, resumes in frame 12.
      p.remaining -= scaledDelta;
      if (p.remaining > 0) continue;
    } else if (p.wait != WaitKind::NextFrame) {
      continue;
    }
    Resume(e, frame);
  }
}

void RoutineScheduler::TickEndOfFrame(uint64_t frame) {
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (!Live(e) || e.running) continue;
    auto& p = Leaf(e.root).promise();
    // Unlike Tick, this accepts a wait stamped in the same frame; an entry is visited once per
    // call, so waiting again here lasts until the next frame.
    if (p.wait == WaitKind::EndOfFrame && p.waitStamped && p.waitFrame <= frame) Resume(e, frame);
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
    if (e->running || Live(*e)) return false;
    Release(*e);
    return true;
  });
}

size_t RoutineScheduler::live_count() const {
  size_t n = 0;
  for (const auto& e : entries_) n += Live(*e) ? 1 : 0;
  return n;
}

}  // namespace dash
