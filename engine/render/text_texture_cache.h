#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/render_types.h"

struct SDL_Texture;

namespace dash {

// A rendered line of white text, the colour applied when it is drawn; or a whole styled text
// in its colours (see SdlRenderBackend::DrawStyledText).
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Owns text textures keyed by (text, pixel size, weight, style) and frees the least recently
// used beyond `capacity`, so a score that changes every frame cannot pile up textures. `style`
// is empty for a plain white line and otherwise says how the text was dressed and laid out.
class TextTextureCache {
 public:
  explicit TextTextureCache(std::size_t capacity = 256);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // Marks the entry as just used. Null when absent.
  const TextTexture* Find(std::string_view text, int pixel_size, FontWeight weight,
                          std::string_view style = {});
  // Takes ownership of `entry.texture`, replacing any entry under the same key.
  const TextTexture* Insert(std::string_view text, int pixel_size, FontWeight weight,
                            TextTexture entry, std::string_view style = {});
  void Clear();

  std::size_t Size() const { return entries_.size(); }
  std::size_t Capacity() const { return capacity_; }
  // Shrinking frees the oldest entries at once.
  void SetCapacity(std::size_t capacity);

 private:
  struct Key {
    std::string text;
    int pixel_size;
    FontWeight weight;
    std::string style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key key;
    TextTexture texture;
  };
  using Order = std::list<Entry>;  // most recent first

  void EvictBeyond(std::size_t limit);

  std::size_t capacity_;
  Order entries_;
  std::unordered_map<Key, Order::iterator, KeyHash> index_;
};

}  // namespace dash
