/*
 * Draws frames through an SDL renderer inside a letterboxed viewport. BeginFrame resets the
 * frame's state and clears; with a software renderer on a window the clear is held back in
 * clearPending_, so that a picture's opaque columns can stand in for it. Drawing paths settle that
 * clear before they put anything down, and EndFrame settles what is left. Meshes go out as cached
 * pictures, as one blended layer or as triangles, and text as cached textures. Culling, clearing
 * and direct surface blits share view_ and the clip, and the blits add the viewport's offset
 * themselves.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/render/null_render_backend.h"
#include "engine/render/picture_raster.h"
#include "engine/render/triangle_runs.h"

namespace dash {
namespace {

SDL_Color ToSdl(Color color) { return {color.R8(), color.G8(), color.B8(), color.A8()}; }

// Puts the four channels in one word, alpha highest, so that a colour can be part of a styled
// text's cache key.
std::uint32_t Packed(Color color) {
  return static_cast<std::uint32_t>(color.A8()) << 24 | static_cast<std::uint32_t>(color.R8()) << 16 |
         static_cast<std::uint32_t>(color.G8()) << 8 | color.B8();
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  SDL_SetRenderDrawColor(renderer, color.R8(), color.G8(), color.B8(), color.A8());
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts,
                                   bool presents)
    : renderer_(renderer), fonts_(std::move(fonts)), presents_(presents), pictures_(renderer) {
  RefreshOutputSize();
}

SdlRenderBackend::~SdlRenderBackend() {
  ReleaseTextures();
  // The layer's renderer draws into the surface layer_ owns, so it goes here, before the members
  // are destroyed and the surface with them.
  if (layerRenderer_) SDL_DestroyRenderer(layerRenderer_);
}

void SdlRenderBackend::SetFonts(std::shared_ptr<FontLibrary> fonts) {
  // Entries are looked up by text, size and weight, not by font library, so pictures made with the
  // old fonts would be found for the new ones.
  textCache_.Clear();
  fonts_ = std::move(fonts);
}

void SdlRenderBackend::RefreshOutputSize() {
  int width = 0;
  int height = 0;
  // When the query fails the last known size stays, and view_ is still recomputed, which picks up
  // a changed letterbox aspect.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
    outputWidth_ = width;
    outputHeight_ = height;
  }
  view_ = View();
}

bool SdlRenderBackend::CanDraw() const {
  if (!renderer_ || view_.w <= 0 || view_.h <= 0) return false;
  // An empty clip stops drawing here because ApplyClip does not hand it to SDL, where drawing
  // would go on unclipped.
  return !clipOn_ || (clip_.w > 0 && clip_.h > 0);
}

void SdlRenderBackend::BeginFrame(Color clear) {
  stats_ = {};
  inFrame_ = true;
  pictures_.NextFrame();
  clipOn_ = false;
  clearPending_ = false;
  columnsDone_.clear();
  if (!renderer_) return;
  RefreshOutputSize();
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Clearing must replace pixels: with blending on, a translucent clear colour would let the
  // previous frame show through.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  ClearBars();
  if (view_.w > 0 && view_.h > 0) {
    const SDL_Rect viewport{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    clearColor_ = clear;
    if (SoftwareOutput()) {
      // Filling the whole window in software costs time for every pixel, so the clear waits until
      // a drawing needs it. DrawOverClear can then leave out the columns a backdrop covers.
      clearPending_ = true;
    } else {
      SetDrawColor(renderer_, clear);
      SDL_RenderFillRect(renderer_, nullptr);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::ClearBars() {
  SetDrawColor(renderer_, Color::Black());
  // Without a viewport the whole output counts as bar.
  if (view_.w <= 0 || view_.h <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  const int right = view_.x + view_.w;
  const int bottom = view_.y + view_.h;
  // For a 1000 x 600 output with a 1000 x 500 view at y = 50, the top bar is 50 high, the bottom
  // one runs from 550 to 600, and both side bars have no width and are skipped below.
  const SDL_Rect bars[] = {{0, 0, outputWidth_, view_.y},
                           {0, bottom, outputWidth_, outputHeight_ - bottom},
                           {0, view_.y, view_.x, view_.h},
                           {right, view_.y, outputWidth_ - right, view_.h}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
}

void SdlRenderBackend::ClearColumns(int left, int right) {
  left = std::max(left, 0);
  right = std::min(right, view_.w);
  if (left >= right) return;
  // The gaps between the columns already done, within [left, right); the list stays sorted.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // Columns are recorded as done for their full height, so the fill must ignore the current clip;
  // otherwise rows outside it would count as cleared while still holding old pixels. ApplyClip
  // puts the clip back afterwards.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetDrawColor(renderer_, clearColor_);
  int x = left;
  auto clear = [&](int to) {
    const SDL_Rect gap{x, 0, to - x, view_.h};
    if (gap.w > 0) SDL_RenderFillRect(renderer_, &gap);
  };
  // With [10, 20) and [30, 40) done, a call for 0 to 35 fills 0 to 10 and 20 to 30. x then stands
  // at 40, so the last gap has a negative width and is not drawn. This relies on the spans being
  // sorted and apart, as MarkColumnsDone leaves them.
  for (const auto& [from, to] : columnsDone_) {
    if (from >= right) break;
    if (to <= x) continue;
    clear(from);
    x = std::max(x, to);
  }
  clear(right);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  ApplyClip();
  MarkColumnsDone(left, right);
}

void SdlRenderBackend::MarkColumnsDone(int left, int right) {
  columnsDone_.emplace_back(left, right);
  std::sort(columnsDone_.begin(), columnsDone_.end());
  std::size_t kept = 0;
  for (std::size_t i = 1; i < columnsDone_.size(); ++i) {
    // Spans that only touch are joined too: [0, 10) and [10, 20) become [0, 20). kept is the index
    // of the last merged span, and the list holds at least the span just added.
    if (columnsDone_[i].first <= columnsDone_[kept].second) {
      columnsDone_[kept].second = std::max(columnsDone_[kept].second, columnsDone_[i].second);
    } else {
      columnsDone_[++kept] = columnsDone_[i];
    }
  }
  columnsDone_.resize(kept + 1);
}

// Fills the columns nothing has settled yet and ends the held-back state. It must come before a
// drawing is queued, since a later fill would cover that drawing; columns already done keep the
// pictures blitted there.
void SdlRenderBackend::FinishClear() {
  if (!clearPending_) return;
  ClearColumns(0, view_.w);
  clearPending_ = false;
  columnsDone_.clear();
}

// Returns true when the picture can be drawn without any further clearing, which includes a
// picture wholly outside the visible area, and false when the caller must finish the clear first.
bool SdlRenderBackend::DrawOverClear(const PictureRuns& picture, const SDL_Rect& target) {
  const SDL_Rect area = clipOn_ ? clip_ : SDL_Rect{0, 0, view_.w, view_.h};
  SDL_Rect visible;
  if (!SDL_IntersectRect(&target, &area, &visible)) return true;  // draws nothing
  const PictureRuns::Box& solid = picture.Solid();
  const SDL_Rect box{target.x + solid.x, target.y + solid.y, solid.w, solid.h};
  SDL_Rect cover;
  // Clearing is tracked by whole columns, so the opaque block has to reach from the viewport's top
  // to its bottom. A clip that leaves out rows at either end therefore always ends here.
  if (!SDL_IntersectRect(&box, &visible, &cover) || cover.y > 0 || cover.y + cover.h < view_.h) {
    return false;
  }
  // Only the opaque columns may skip the clear; what the picture blends elsewhere needs it.
  ClearColumns(visible.x, cover.x);
  ClearColumns(cover.x + cover.w, visible.x + visible.w);
  // These columns were not filled, but the blit that follows writes every pixel of them. Marking
  // them keeps a later clear from wiping the picture out. With 0 to 800 visible and 100 to 700
  // opaque, only the outer 100 columns on each side are filled.
  MarkColumnsDone(cover.x, cover.x + cover.w);
  return true;
}

void SdlRenderBackend::DoDrawMesh(const Mesh& mesh, const Affine2D& to_pixels, Color tint) {
  // Written as a negated comparison so that a NaN alpha is turned away as well.
  if (mesh.Empty() || !CanDraw() || !(tint.a > 0.0f)) return;

  // Skip meshes whose transformed bounds miss the visible area entirely.
  MeshBounds box;
  if (!PictureCache::PixelBounds(mesh, to_pixels, box)) return;
  const SDL_Rect area = clipOn_ ? clip_ : SDL_Rect{0, 0, view_.w, view_.h};
  if (box.max_x < area.x || box.max_y < area.y || box.min_x > area.x + area.w ||
      box.min_y > area.y + area.h) {
    ++stats_.culled_meshes;
    return;
  }

  // A faded mesh blends each of its triangles on its own, where a faded picture would blend the
  // whole once: only fully opaque drawings come from pictures.
  if (mesh.TriangleCount() >= static_cast<std::size_t>(PictureCache::kMinTriangles) &&
      tint.A8() == 255) {
    // When no picture is found the mesh is drawn as triangles below, so a miss costs speed, not
    // content.
    if (PictureCache::Picture* picture = pictures_.Find(mesh, to_pixels)) {
      DrawPicture(*picture, to_pixels, tint);
      return;
    }
  }

  // Placed after the culling and the picture path, because a culled mesh needs no clear and
  // DrawPicture settles its own.
  FinishClear();
  const std::vector<MeshVertex>& vertices = mesh.Vertices();
  scratchXy_.resize(vertices.size() * 2);
  scratchColors_.resize(vertices.size());
  const bool tinted = !(tint == Color::White());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point p = to_pixels.Apply({vertices[i].x, vertices[i].y});
    scratchXy_[2 * i] = p.x;
    scratchXy_[2 * i + 1] = p.y;
    scratchColors_[i] = ToSdl(tinted ? vertices[i].color * tint : vertices[i].color);
  }
  // Triangles in the layer replace one another instead of blending, so only a mesh marked disjoint
  // may go that way. DrawInOneBlend shifts scratchXy_ only once it can no longer return false, so
  // the fallback still gets unshifted positions.
  if (!mesh.Disjoint() || !DrawInOneBlend(box, mesh.Indices())) {
    RenderTriangles(renderer_, scratchXy_, scratchColors_, mesh.Indices());
  }
  ++stats_.meshes;
  stats_.triangles += static_cast<int>(mesh.TriangleCount());
}

bool SdlRenderBackend::DrawInOneBlend(const MeshBounds& box,
                                      const std::vector<std::uint32_t>& indices) {
  SDL_Surface* output = SoftwareOutput();
  // SDL cuts positions to whole pixels toward zero, so the layer must not move a position across
  // zero: a mesh reaching past the viewport's left or top edge is drawn as usual.
  if (!output || box.min_x < 0 || box.min_y < 0) return false;
  // The layer's top-left is the mesh's top-left pixel; what is drawn of it lies in the viewport
  // and the clip.
  const SDL_Rect area = clipOn_ ? clip_ : SDL_Rect{0, 0, view_.w, view_.h};
  const int left = static_cast<int>(std::floor(box.min_x));
  const int top = static_cast<int>(std::floor(box.min_y));
  // The extra pixel keeps the far edge inside: a box from 10.2 to 20.5 gives left 10 and width 21
  // - 10 + 1 = 12, columns 10 to 21.
  const SDL_Rect bounds{left, top, static_cast<int>(std::ceil(box.max_x)) - left + 1,
                        static_cast<int>(std::ceil(box.max_y)) - top + 1};
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&bounds, &area, &drawn)) return true;
  // The visible part keeps its offset within the mesh: with the mesh's left at 10 and the area
  // starting at 50, part.x is 40. The layer must then be 40 columns wider than what is drawn,
  // though only the part is cleared and blitted.
  const SDL_Rect part{drawn.x - left, drawn.y - top, drawn.w, drawn.h};
  const int width = part.x + part.w;
  const int height = part.y + part.h;
  if (!layer_ || layer_->w < width || layer_->h < height) {
    // The renderer points at the old surface, so it is destroyed before that surface is replaced.
    // The new layer takes the larger of old and needed size in each direction, so alternating wide
    // and tall meshes do not reallocate it each time.
    if (layerRenderer_) SDL_DestroyRenderer(layerRenderer_);
    layerRenderer_ = nullptr;
    layer_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, layer_ ? layer_->w : 0),
                                                std::max(height, layer_ ? layer_->h : 0), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    if (!layer_) return false;
    layerRenderer_ = SDL_CreateSoftwareRenderer(layer_.get());
    if (!layerRenderer_) return false;
    SDL_SetSurfaceBlendMode(layer_.get(), SDL_BLENDMODE_BLEND);
  }
  // The layer's renderer left its clip on the surface, which SDL_FillRect would keep to.
  SDL_SetClipRect(layer_.get(), nullptr);
  SDL_FillRect(layer_.get(), &part, 0);
  for (std::size_t i = 0; i < scratchXy_.size(); i += 2) {
    scratchXy_[i] -= static_cast<float>(left);
    scratchXy_[i + 1] -= static_cast<float>(top);
  }
  SDL_RenderSetClipRect(layerRenderer_, &part);
  // Pixels are stored in the layer with their own alpha, unblended; the one blend with the output
  // happens in the surface blit below.
  SDL_SetRenderDrawBlendMode(layerRenderer_, SDL_BLENDMODE_NONE);
  SDL_RenderGeometryRaw(layerRenderer_, nullptr, scratchXy_.data(), 2 * sizeof(float),
                        scratchColors_.data(), sizeof(SDL_Color), nullptr, 0,
                        static_cast<int>(scratchColors_.size()), indices.data(),
                        static_cast<int>(indices.size()), sizeof(std::uint32_t));
  // SDL only queues geometry, so the triangles have to be carried out before the blit reads the
  // layer's pixels.
  SDL_RenderFlush(layerRenderer_);
  // What the renderer has queued lies underneath.
  SDL_RenderFlush(renderer_);
  // A surface blit knows nothing of the renderer's viewport, so its offset is added here.
  SDL_Rect target{view_.x + drawn.x, view_.y + drawn.y, drawn.w, drawn.h};
  SDL_BlitSurface(layer_.get(), &part, output, &target);
  return true;
}

void SdlRenderBackend::DrawPicture(PictureCache::Picture& picture, const Affine2D& to_pixels,
                                   Color tint) {
  // Whole pixels: the picture was rasterised with the mesh origin on a pixel corner.
  const SDL_Rect target{static_cast<int>(std::lround(to_pixels.tx())) + picture.left,
                        static_cast<int>(std::lround(to_pixels.ty())) + picture.top,
                        picture.width, picture.height};
  const bool tinted = tint.R8() != 255 || tint.G8() != 255 || tint.B8() != 255;
  // Runs hold finished colours that a blit cannot tint, so a tinted picture takes the texture
  // path. Only opaque tints reach this method, which is why alpha is not looked at.
  SDL_Surface* output = picture.runs && !tinted ? SoftwareOutput() : nullptr;
  if (output && PictureRuns::CanBlitOnto(*output)) {
    // DrawOverClear queues its fills with the renderer, and BlitPicture flushes them before
    // writing to the surface, so the picture lands on top of them.
    if (clearPending_ && !DrawOverClear(*picture.runs, target)) FinishClear();
    BlitPicture(*picture.runs, target, *output);
    ++stats_.pictures;
    return;
  }
  SDL_Texture* texture = pictures_.TextureOf(picture);
  if (!texture) return;
  // Done only once there is a texture: a picture that cannot be drawn leaves the clear pending for
  // the next drawing.
  FinishClear();
  SDL_SetTextureColorMod(texture, tint.R8(), tint.G8(), tint.B8());
  // An opaque picture replaces what lies beneath, so a plain copy gives the same result without
  // blending.
  SDL_SetTextureBlendMode(texture, picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
  ++stats_.pictures;
}

SDL_Surface* SdlRenderBackend::SoftwareOutput() const {
  // A null result sends callers down the ordinary renderer path; it is also what a software
  // renderer without a window gets.
  if (!pictures_.Software()) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderBackend::BlitPicture(const PictureRuns& picture, const SDL_Rect& target,
                                   SDL_Surface& output) {
  // What the renderer has queued lies underneath.
  SDL_RenderFlush(renderer_);
  // The renderer's viewport and clip, which it keeps relative to the viewport.
  SDL_Rect area{view_.x, view_.y, view_.w, view_.h};
  if (clipOn_) {
    const SDL_Rect clip{view_.x + clip_.x, view_.y + clip_.y, clip_.w, clip_.h};
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
  }
  picture.Blit(output, view_.x + target.x, view_.y + target.y, area);
}

void SdlRenderBackend::DrawRect(const Rect& rect, Color color) {
  // The checks for finite values stop NaN and infinite coordinates, and the negated comparisons
  // also reject sizes that are zero, negative or NaN.
  if (!CanDraw() || !(color.a > 0.0f) || !std::isfinite(rect.x) || !std::isfinite(rect.y) ||
      !(rect.w > 0.0f) || !(rect.h > 0.0f) || !std::isfinite(rect.w) || !std::isfinite(rect.h)) {
    return;
  }
  FinishClear();
  SetDrawColor(renderer_, color);
  const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &area);
  ++stats_.rects;
}

const TextTexture* SdlRenderBackend::LineTexture(std::string_view line, int pixel_size,
                                                 FontWeight weight) {
  if (const TextTexture* cached = textCache_.Find(line, pixel_size, weight)) return cached;
  TTF_Font* font = fonts_->Get(pixel_size, weight);
  if (!font) return nullptr;
  // SDL_ttf needs a terminated string, which a view into a longer text is not. The line is
  // rendered in white so that colour modulation can give the one cached texture any colour.
  scratchLine_.assign(line);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, scratchLine_.c_str(), {255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const TextTexture entry{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return textCache_.Insert(line, pixel_size, weight, entry);
}

// Tells whether a line would draw nothing, so that LayOutLines can skip it before a texture is
// rendered for it.
bool SdlRenderBackend::LineMissesArea(TTF_Font* font, std::string_view line, float x, int top,
                                      TextAlign align) {
  const SDL_Rect area = clipOn_ ? clip_ : SDL_Rect{0, 0, view_.w, view_.h};
  if (top >= area.y + area.h || top + TTF_FontHeight(font) <= area.y) return true;
  // Whatever the alignment, the line touches its anchor, so an anchor within the area's width
  // needs no measuring.
  if (x >= static_cast<float>(area.x) && x <= static_cast<float>(area.x + area.w)) return false;
  // Anchored beside the area: whether it reaches in depends on its width, which needs no picture.
  scratchLine_.assign(line);
  int width = 0;
  int height = 0;
  // When measuring fails the line counts as visible, so it is attempted and not silently dropped.
  if (TTF_SizeUTF8(font, scratchLine_.c_str(), &width, &height) != 0) return false;
  float left = x;
  if (align == TextAlign::Center) left -= static_cast<float>(width) / 2;
  if (align == TextAlign::Right) left -= static_cast<float>(width);
  // For centred text at x = -50 and an area starting at 0, a width of 80 spans -90 to -10 and
  // misses, while a width of 120 spans -110 to 10 and reaches in.
  const int from = static_cast<int>(std::lround(left));
  return from >= area.x + area.w || from + width <= area.x;
}

// Appends to `out` without clearing it, so DoDrawStyledText can gather several layers in one list.
// False means there is no font; lines that are empty, out of sight or fail to render are just left
// out.
bool SdlRenderBackend::LayOutLines(std::string_view utf8, float x, float y, int pixel_size,
                                   Color color, TextAlign align, VerticalAlign vertical,
                                   FontWeight weight, std::vector<PlacedLine>& out) {
  TTF_Font* font = fonts_->Get(pixel_size, weight);
  if (!font) return false;
  const std::vector<std::string_view> lines = FontLibrary::SplitLines(utf8);
  const int line_skip = TTF_FontLineSkip(font);
  const float total_height =
      static_cast<float>(TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * line_skip);
  float top = y;
  if (vertical == VerticalAlign::Middle) top -= total_height / 2;
  if (vertical == VerticalAlign::Bottom) top -= total_height;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The top is rounded once and whole line skips are added, which keeps the spacing even. With
    // height 20, skip 24 and three lines, the total is 68; centred on y = 100 the lines start at
    // 66, 90 and 114.
    const int lineTop = static_cast<int>(std::lround(top)) + static_cast<int>(i) * line_skip;
    if (LineMissesArea(font, lines[i], x, lineTop, align)) continue;
    const TextTexture* line = LineTexture(lines[i], pixel_size, weight);
    if (!line) continue;
    float left = x;
    if (align == TextAlign::Center) left -= static_cast<float>(line->width) / 2;
    if (align == TextAlign::Right) left -= static_cast<float>(line->width);
    // Whole pixels keep glyphs crisp.
    const SDL_Rect target{static_cast<int>(std::lround(left)), lineTop, line->width, line->height};
    out.push_back({lines[i], line, target, color});
  }
  return true;
}

void SdlRenderBackend::DoDrawText(std::string_view utf8, float x, float y, float pixel_size,
                                  Color color, TextAlign align, VerticalAlign vertical,
                                  FontWeight weight) {
  if (utf8.empty() || !fonts_ || !CanDraw() || !(color.a > 0.0f) || !std::isfinite(x) ||
      !std::isfinite(y)) {
    return;
  }
  scratchPlaced_.clear();
  // Layout comes before the clear, so text with nothing to show does not force one.
  if (!LayOutLines(utf8, x, y, FontLibrary::PixelSizeFor(pixel_size), color, align, vertical,
                   weight, scratchPlaced_) ||
      scratchPlaced_.empty()) {
    return;
  }
  FinishClear();
  for (const PlacedLine& line : scratchPlaced_) {
    // One cached texture serves every colour and keeps the last modulation set on it, so both are
    // set anew for each line.
    SDL_SetTextureColorMod(line.texture->texture, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(line.texture->texture, color.A8());
    SDL_RenderCopy(renderer_, line.texture->texture, nullptr, &line.target);
  }
  ++stats_.texts;
}

void SdlRenderBackend::DoDrawStyledText(std::string_view utf8, float x, float y,
                                        float pixel_size, const TextStyle& style, TextAlign align,
                                        VerticalAlign vertical, FontWeight weight) {
  if (utf8.empty() || !fonts_ || !CanDraw() || !std::isfinite(x) || !std::isfinite(y)) return;
  // A fading text has new colours every frame, and each layer fades on its own.
  if (style.fill.A8() != 255) {
    RenderBackend::DoDrawStyledText(utf8, x, y, pixel_size, style, align, vertical, weight);
    return;
  }
  const int size = FontLibrary::PixelSizeFor(pixel_size);
  const TextStyle::Passes layers = style.Layers();
  scratchPlaced_.clear();
  for (int i = 0; i < layers.count; ++i) {
    const TextStyle::Pass& pass = layers.pass[i];
    if (!LayOutLines(utf8, x + pass.dx, y + pass.dy, size, pass.color, align, vertical, weight,
                     scratchPlaced_)) {
      return;
    }
  }
  if (scratchPlaced_.empty()) return;
  SDL_Rect box = scratchPlaced_.front().target;
  for (const PlacedLine& line : scratchPlaced_) SDL_UnionRect(&box, &line.target, &box);
  // The picture is known by the colours of its layers and where each line lies in it.
  scratchStyle_.clear();
  for (const PlacedLine& line : scratchPlaced_) {
    // Positions are taken relative to the box, so text that moves by whole pixels finds the same
    // picture: a line at 102 in a box starting at 100 is stored as 2 wherever the box goes.
    const std::uint32_t fields[] = {Packed(line.color),
                                    static_cast<std::uint32_t>(line.target.x - box.x),
                                    static_cast<std::uint32_t>(line.target.y - box.y)};
    scratchStyle_.append(reinterpret_cast<const char*>(fields), sizeof fields);
  }
  const TextTexture* picture = textCache_.Find(utf8, size, weight, scratchStyle_);
  if (!picture) {
    const TextTexture drawn = DrawLayers(scratchPlaced_, box, size, weight);
    if (!drawn.texture) return;
    picture = textCache_.Insert(utf8, size, weight, drawn, scratchStyle_);
  }
  FinishClear();
  const SDL_Rect target{box.x, box.y, picture->width, picture->height};
  SDL_RenderCopy(renderer_, picture->texture, nullptr, &target);
  ++stats_.texts;
}

// Builds one texture of all layers by blending them on a clear canvas in the order placed. Returns
// an empty entry if any step fails, and the caller then draws nothing.
TextTexture SdlRenderBackend::DrawLayers(const std::vector<PlacedLine>& placed,
                                         const SDL_Rect& box, int pixel_size, FontWeight weight) {
  TTF_Font* font = fonts_->Get(pixel_size, weight);
  SdlSurfacePtr canvas(
      SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!font || !canvas) return {};
  // Each line rendered once in white, then tinted and blended layer by layer as the renderer
  // blends a line texture.
  std::vector<std::pair<std::string_view, SdlSurfacePtr>> glyphs;
  for (const PlacedLine& line : placed) {
    // Layers repeat the same lines at other offsets, so a line's text is enough to find the glyphs
    // rendered for an earlier layer.
    auto it = std::find_if(glyphs.begin(), glyphs.end(),
                           [&line](const auto& g) { return g.first == line.text; });
    if (it == glyphs.end()) {
      scratchLine_.assign(line.text);
      glyphs.emplace_back(line.text, SdlSurfacePtr(TTF_RenderUTF8_Blended(
                                         font, scratchLine_.c_str(), {255, 255, 255, 255})));
      it = std::prev(glyphs.end());
    }
    SDL_Surface* glyph = it->second.get();
    if (!glyph) return {};
    // The glyph surface is shared between layers, so its colour and alpha are set again before
    // every blit.
    SDL_SetSurfaceColorMod(glyph, line.color.R8(), line.color.G8(), line.color.B8());
    SDL_SetSurfaceAlphaMod(glyph, line.color.A8());
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
    SDL_Rect at{line.target.x - box.x, line.target.y - box.y, line.target.w, line.target.h};
    SDL_BlitSurface(glyph, nullptr, canvas.get(), &at);
  }
  // Must come after the last blit and before the texture is made. Blending onto the clear canvas
  // leaves colours already multiplied by coverage, and the texture's own blending multiplies
  // again, which would darken soft edges.
  PictureRaster::StraightenAlpha(*canvas);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas.get());
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {texture, box.w, box.h};
}

TextSize SdlRenderBackend::DoMeasureText(std::string_view utf8, float pixel_size,
                                         FontWeight weight) {
  if (!fonts_) return NullRenderBackend::EstimateText(utf8, pixel_size, weight);
  return fonts_->Measure(utf8, pixel_size, weight);
}

void SdlRenderBackend::UseWholeOutput() {
  if (!renderer_ || !inFrame_) return;
  // The pending clear is measured by view_ and drawn in the current viewport, so it has to be
  // settled before either changes. The next BeginFrame brings the letterboxed view back.
  FinishClear();
  clipOn_ = false;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The bars count as drawable from here on: the viewport is the output.
  view_ = {0, 0, outputWidth_, outputHeight_};
}

void SdlRenderBackend::SetClip(const Rect& rect) {
  // A rectangle with a value that is not finite is ignored, and the clip set before stays in
  // force.
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.w) ||
      !std::isfinite(rect.h)) {
    return;
  }
  // Cover every pixel the rectangle touches, then keep inside the viewport.
  const int left = std::max(0, static_cast<int>(std::floor(rect.x)));
  const int top = std::max(0, static_cast<int>(std::floor(rect.y)));
  const int right = std::min(view_.w, static_cast<int>(std::ceil(rect.x + std::max(rect.w, 0.f))));
  const int bottom = std::min(view_.h, static_cast<int>(std::ceil(rect.y + std::max(rect.h, 0.f))));
  // An x of 10.3 and a width of 5 reach 15.3, giving columns 10 to 15 and a width of 6. A
  // rectangle outside the viewport ends with a zero size, which makes CanDraw refuse drawing.
  clip_ = {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  clipOn_ = true;
  ApplyClip();
}

void SdlRenderBackend::ClearClip() {
  clipOn_ = false;
  ApplyClip();
}

void SdlRenderBackend::ApplyClip() {
  if (!renderer_) return;
  // An empty clip is enforced by CanDraw; SDL treats a zero-sized rectangle inconsistently.
  const bool usable = clipOn_ && clip_.w > 0 && clip_.h > 0;
  SDL_RenderSetClipRect(renderer_, usable ? &clip_ : nullptr);
}

void SdlRenderBackend::EndFrame() {
  if (!renderer_) return;
  // A frame in which nothing was drawn still has to show its clear colour.
  FinishClear();
  if (presents_) {
    if (retainLastFrame_) {
      std::string ignored;
      // Read before presenting, because SDL does not promise the back buffer's contents
      // afterwards. A failed read leaves no retained frame, not the previous one.
      retainedFrame_ = ReadOutput(&ignored);
    }
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
  inFrame_ = false;
}

SdlSurfacePtr SdlRenderBackend::ReadOutput(std::string* error) {
  if (!renderer_ || outputWidth_ <= 0 || outputHeight_ <= 0) {
    if (error) *error = "no screenshot: the output is empty";
    return nullptr;
  }
  SdlSurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (!frame) {
    if (error) *error = std::string("no screenshot: ") + SDL_GetError();
    return nullptr;
  }
  // Lets a capture in mid-frame include the background; drawing may go on afterwards, since the
  // viewport and clip are restored below.
  FinishClear();
  // Reading is relative to the viewport, so widen it to the whole output for the read.
  SDL_RenderSetViewport(renderer_, nullptr);
  const int status = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          frame->pixels, frame->pitch);
  if (view_.w > 0 && view_.h > 0) {
    const SDL_Rect viewport{view_.x, view_.y, view_.w, view_.h};
    SDL_RenderSetViewport(renderer_, &viewport);
  }
  ApplyClip();
  if (status != 0) {
    if (error) *error = std::string("no screenshot: cannot read the frame: ") + SDL_GetError();
    return nullptr;
  }
  return frame;
}

SdlSurfacePtr SdlRenderBackend::CaptureFrame(std::string* error) {
  // During a frame, or when the backend does not present, the output can be read directly. After
  // presenting, only a retained frame can answer.
  if (presents_ && !inFrame_) {
    if (retainedFrame_) {
      // The caller gets a copy, so the retained frame stays available for further captures.
      SdlSurfacePtr copy(SDL_DuplicateSurface(retainedFrame_.get()));
      if (!copy && error) *error = std::string("no screenshot: ") + SDL_GetError();
      return copy;
    }
    if (error) {
      *error =
          "no screenshot: the last frame was already presented (take it before EndFrame, "
          "or turn on SetRetainLastFrame)";
    }
    return nullptr;
  }
  return ReadOutput(error);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "no screenshot: empty file name";
    return false;
  }
  SdlSurfacePtr frame = CaptureFrame(error);
  if (!frame) return false;
  // Write beside the target and rename, so a failed write never leaves a broken file behind.
  const std::string partial = path + ".partial";
  std::error_code ec;
  if (IMG_SavePNG(frame.get(), partial.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    std::filesystem::remove(partial, ec);
    return false;
  }
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    // The message is built before the cleanup, because removing the partial file overwrites ec.
    if (error) *error = "cannot write " + path + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace dash
