/*
 * Keeps textures in a list ordered by last use beside a hash index of list iterators, so neither a
 * lookup nor a reordering walks the list. Hits move to the front and evictions take from the back;
 * list and index must change together. Pointers handed out stay good until their entry is replaced
 * or evicted.
 */
#include "engine/render/text_texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

namespace dash {

std::size_t TextTextureCache::KeyHash::operator()(const Key& key) const {
  const std::size_t text_hash =
      std::hash<std::string>{}(key.text) ^ (std::hash<std::string>{}(key.style) << 1);
  // Folds size and weight into one number: 24 regular gives 48, 24 bold gives 49.
  const auto extra =
      static_cast<std::size_t>(key.pixel_size) * 2 + (key.weight == FontWeight::Bold ? 1 : 0);
  return text_hash ^ (extra + 0x9e3779b97f4a7c15ULL + (text_hash << 6) + (text_hash >> 2));
}

TextTextureCache::TextTextureCache(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)) {}

TextTextureCache::~TextTextureCache() { Clear(); }

const TextTexture* TextTextureCache::Find(std::string_view text, int pixel_size,
                                          FontWeight weight, std::string_view style) {
  const auto it = index_.find(Key{std::string(text), pixel_size, weight, std::string(style)});
  if (it == index_.end()) return nullptr;
  // Splicing relinks the node without moving it, so the iterator in the index stays valid.
  entries_.splice(entries_.begin(), entries_, it->second);
  return &it->second->texture;
}

const TextTexture* TextTextureCache::Insert(std::string_view text, int pixel_size,
                                            FontWeight weight, TextTexture entry,
                                            std::string_view style) {
  Key key{std::string(text), pixel_size, weight, std::string(style)};
  if (auto it = index_.find(key); it != index_.end()) {
    // Inserting the texture already held must not destroy it, since the new entry goes on using
    // it.
    if (it->second->texture.texture != entry.texture)
      SDL_DestroyTexture(it->second->texture.texture);
    entries_.erase(it->second);
    index_.erase(it);
  }
  // Makes room before adding, so the new entry is not the one evicted. Capacity is at least 1, so
  // the subtraction cannot wrap.
  EvictBeyond(capacity_ - 1);
  entries_.push_front(Entry{key, entry});
  index_.emplace(std::move(key), entries_.begin());
  return &entries_.front().texture;
}

void TextTextureCache::Clear() { EvictBeyond(0); }

void TextTextureCache::SetCapacity(std::size_t capacity) {
  capacity_ = std::max<std::size_t>(capacity, 1);
  EvictBeyond(capacity_);
}

void TextTextureCache::EvictBeyond(std::size_t limit) {
  while (entries_.size() > limit) {
    Entry& oldest = entries_.back();
    if (oldest.texture.texture) SDL_DestroyTexture(oldest.texture.texture);
    // The key is a reference into the list node, so the index entry goes before the node does.
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace dash
