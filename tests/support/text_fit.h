#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/render_backend.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace dash::test {

// A text whose laid-out width (in canvas units, measured with the game's font) passes its box.
struct TextOverflow {
  std::string object;
  std::string text;
  float width = 0;
  float box = 0;
};

inline std::string Describe(const std::vector<TextOverflow>& overflows) {
  std::string out;
  for (const TextOverflow& o : overflows) {
    out += "\n  " + o.object + " \"" + o.text + "\": " + std::to_string(static_cast<int>(o.width)) +
           " wide in a box of " + std::to_string(static_cast<int>(o.box));
  }
  return out;
}

// Every text on screen now that is wider than its box. `measure` lays text out at one pixel per
// canvas unit, as the interface does at its reference resolution.
inline std::vector<TextOverflow> OverflowingTexts(Runtime& rt, RenderBackend& measure) {
  std::vector<TextOverflow> out;
  rt.ForEachActiveComponent([&](Behaviour& c) {
    auto* text = dynamic_cast<Text*>(&c);
    if (!text || text->text.empty() || text->color.a <= 0) return;
    auto* rect = text->GetComponent<RectTransform>();
    if (!rect) return;
    const float box = rect->WorldRect().w;
    const float width =
        measure
            .MeasureText(text->text, text->fontSize,
                         text->bold ? FontWeight::Bold : FontWeight::Regular)
            .width;
    if (width > box + 0.5f) out.push_back({text->gameObject().name(), text->text, width, box});
  });
  return out;
}

}  // namespace dash::test
