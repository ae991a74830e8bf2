#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dash {

// Dense storage addressed by generation-tagged ids: lookups are an index and a compare, and a
// stale id (its slot freed, maybe reused) is detected instead of reaching the new occupant.
// The id packs the generation (never 0) in the high 32 bits and the slot in the low 32 bits.
template <typename Record>
class SlotTable {
 public:
  std::uint64_t Insert(Record record) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[slot];
    s.record = std::move(record);
    s.live = true;
    ++liveCount_;
    return IdAtSlot(slot);
  }

  Record* Find(std::uint64_t id) {
    std::uint32_t slot = SlotOf(id);
    if (slot >= slots_.size()) return nullptr;
    Slot& s = slots_[slot];
    if (!s.live || s.generation != GenerationOf(id)) return nullptr;
    return &s.record;
  }
  const Record* Find(std::uint64_t id) const { return const_cast<SlotTable*>(this)->Find(id); }

  bool Erase(std::uint64_t id) {
    if (Find(id) == nullptr) return false;
    std::uint32_t slot = SlotOf(id);
    Slot& s = slots_[slot];
    s.record = Record{};
    s.live = false;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 is reserved for "no id"
    free_.push_back(slot);
    --liveCount_;
    return true;
  }

  // For slots taken from a live record (for instance a Box2D fixture's user data).
  Record& AtSlot(std::uint32_t slot) { return slots_[slot].record; }
  const Record& AtSlot(std::uint32_t slot) const { return slots_[slot].record; }
  std::uint64_t IdAtSlot(std::uint32_t slot) const {
    return (static_cast<std::uint64_t>(slots_[slot].generation) << 32) | slot;
  }

  static std::uint32_t SlotOf(std::uint64_t id) { return static_cast<std::uint32_t>(id); }

  std::size_t Size() const { return liveCount_; }

  // fn(id, record) for every live record, in slot order.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot].live) fn(IdAtSlot(slot), slots_[slot].record);
    }
  }

 private:
  struct Slot {
    Record record{};
    std::uint32_t generation = 1;
    bool live = false;
  };

  static std::uint32_t GenerationOf(std::uint64_t id) {
    return static_cast<std::uint32_t>(id >> 32);
  }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t liveCount_ = 0;
};

}  // namespace dash
