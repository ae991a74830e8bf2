#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/picture_cache.h"
#include "engine/render/render_backend.h"
#include "engine/render/sdl_surface_ptr.h"
#include "engine/render/text_texture_cache.h"

namespace dash {

// Draws through an SDL_Renderer: meshes drawn the same way again and again as one copy of the
// picture they were rasterised into (see PictureCache), other meshes with SDL_RenderGeometry,
// text from cached line textures. Text needs a FontLibrary; without one text is skipped and
// measured by estimate.
class SdlRenderBackend : public RenderBackend {
 public:
  // `renderer` is not owned and must outlive this backend. `presents`: EndFrame shows the frame
  // (a window); otherwise it only flushes (a surface).
  SdlRenderBackend(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, bool presents);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void BeginFrame(Color clear) override;
  void DrawRect(const Rect& rect, Color color) override;
  void UseWholeOutput() override;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  void EndFrame() override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  // As of the last BeginFrame (or construction).
  int Width() const override { return outputWidth_; }
  int Height() const override { return outputHeight_; }

  // The whole output as ARGB8888. A presented window frame is gone, so for windows this works
  // between BeginFrame and EndFrame, or after EndFrame when SetRetainLastFrame(true) is on.
  SdlSurfacePtr CaptureFrame(std::string* error);
  // Copies every windowed frame before presenting it, so screenshots can be taken afterwards.
  void SetRetainLastFrame(bool retain) { retainLastFrame_ = retain; }

  SDL_Renderer* Renderer() const { return renderer_; }
  FontLibrary* Fonts() const { return fonts_.get(); }
  void SetFonts(std::shared_ptr<FontLibrary> fonts);
  TextTextureCache& TextCache() { return textCache_; }
  const PictureCache& Pictures() const { return pictures_; }
  // See PictureCache::RasteriseInBackground.
  void RasterisePicturesInBackground() { pictures_.RasteriseInBackground(); }
  void AwaitBackgroundPictures() { pictures_.AwaitBackground(); }

 protected:
  // The surface a software renderer draws into (null for other renderers): pictures kept as
  // surfaces are blitted straight onto it.
  virtual SDL_Surface* SoftwareOutput() const;
  // Derived classes that own the renderer call this before destroying it.
  void ReleaseTextures() {
    textCache_.Clear();
    pictures_.Clear();
  }

 private:
  void DoDrawMesh(const Mesh& mesh, const Affine2D& to_pixels, Color tint) override;
  void DoDrawText(std::string_view utf8, float x, float y, float pixel_size, Color color,
                  TextAlign align, VerticalAlign vertical, FontWeight weight) override;
  TextSize DoMeasureText(std::string_view utf8, float pixel_size, FontWeight weight) override;
  // The layers are drawn once into one picture in their colours, kept while the text, its style
  // and the way its layers fall on whole pixels stay the same: a copy instead of ten.
  void DoDrawStyledText(std::string_view utf8, float x, float y, float pixel_size,
                        const TextStyle& style, TextAlign align, VerticalAlign vertical,
                        FontWeight weight) override;

  void DrawPicture(PictureCache::Picture& picture, const Affine2D& to_pixels, Color tint);
  // A disjoint mesh drawn unblended into a layer, then the layer blended once: SDL's software
  // renderer blends each blended triangle through a surface of its own, which costs many times
  // its pixels. Scratch* hold the mesh in pixels; false when there is no surface to draw on.
  bool DrawInOneBlend(const MeshBounds& box, const std::vector<std::uint32_t>& indices);
  // Copies a picture kept as a surface straight into the surface the software renderer draws on.
  void BlitPicture(const PictureRuns& picture, const SDL_Rect& target, SDL_Surface& output);
  // Black bars around the viewport (none when it fills the output).
  void ClearBars();
  // The viewport's clear, put off on a software surface until something is drawn that lies on
  // it: a backdrop's opaque picture often covers every pixel, and a cleared screen costs as
  // much as a copied one. Clears the columns in [left, right) not yet drawn over or cleared.
  void ClearColumns(int left, int right);
  void MarkColumnsDone(int left, int right);
  // Clears what is left of the viewport, before any drawing that may lie on it.
  void FinishClear();
  // Marks the columns an opaque picture covers from the viewport's top to its bottom as drawn
  // over, and clears its other columns; false (nothing done) when it covers none that way.
  bool DrawOverClear(const PictureRuns& picture, const SDL_Rect& target);
  void RefreshOutputSize();
  void ApplyClip();
  bool CanDraw() const;
  const TextTexture* LineTexture(std::string_view line, int pixel_size, FontWeight weight);
  // A line of text wholly outside the drawable area (a panel waiting off screen): drawing it
  // would make its texture for nothing.
  bool LineMissesArea(TTF_Font* font, std::string_view line, float x, int top, TextAlign align);
  struct PlacedLine {
    std::string_view text;
    const TextTexture* texture;
    SDL_Rect target;
    Color color;
  };
  // Appends the lines of `utf8` anchored at (x, y) where DrawText puts them, in `color`; false
  // when there is no such font.
  bool LayOutLines(std::string_view utf8, float x, float y, int pixel_size, Color color,
                   TextAlign align, VerticalAlign vertical, FontWeight weight,
                   std::vector<PlacedLine>& out);
  // The layers of `placed` blended in order into one texture covering `box`.
  TextTexture DrawLayers(const std::vector<PlacedLine>& placed, const SDL_Rect& box,
                         int pixel_size, FontWeight weight);
  SdlSurfacePtr ReadOutput(std::string* error);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontLibrary> fonts_;
  bool presents_;
  bool retainLastFrame_ = false;
  bool inFrame_ = false;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  Viewport view_;
  bool clipOn_ = false;
  bool clearPending_ = false;
  Color clearColor_ = Color::Black();
  // Columns [first, second) of the viewport drawn over or cleared while the clear is pending.
  std::vector<std::pair<int, int>> columnsDone_;
  SDL_Rect clip_{};
  TextTextureCache textCache_;
  PictureCache pictures_;
  SdlSurfacePtr retainedFrame_;
  // What DrawInOneBlend draws into, grown to the largest mesh so far.
  SdlSurfacePtr layer_;
  SDL_Renderer* layerRenderer_ = nullptr;
  // Reused between draws so a mesh costs no allocation.
  std::vector<float> scratchXy_;
  std::vector<SDL_Color> scratchColors_;
  std::string scratchLine_;
  std::vector<PlacedLine> scratchPlaced_;
  std::string scratchStyle_;
};

}  // namespace dash
