#include "game/scenes/app_icon.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/view/camera.h"
#include "game/art/fighter_rig.h"
#include "game/art/ui_style.h"
#include "game/scenes/fighter_catalogue.h"

namespace dash::game {
namespace {

constexpr float kSide = 256;  // canvas units; the icon scales to whatever size is rendered

void Picture(Runtime& rt, Transform& parent, const char* name, Sprite sprite, Vec2 at, Vec2 size) {
  GameObject& o = rt.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Anchor({0.5f, 0.5f}).At(at).Size(size);
  Image& image = o.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;
}

}  // namespace

void BuildAppIcon(Runtime& rt) {
  // Nothing of a world behind it: the camera only clears to a transparent ground.
  rt.CreateObject("IconCamera").AddComponent<Camera>().backgroundColor = Color::Transparent();
  GameObject& canvas = rt.CreateObject("AppIcon");
  canvas.AddComponent<Canvas>().referenceResolution = {kSide, kSide};
  canvas.AddComponent<RectTransform>();
  Picture(rt, canvas.transform(), "Badge", art::UiStyle::RoundButton(kSide, art::UiStyle::kRed),
          {0, 0}, {kSide, kSide});
  art::FighterRig rig(art::FighterLook::Preset(FighterCatalogue().front().lookIndex));
  // Mid-swing, blade out: the game's one move in a picture.
  Picture(rt, canvas.transform(), "Fighter", MakeSprite(rig.PoseMesh("Attack1", 0.45f)), {0, 4},
          {kSide * 0.78f, kSide * 0.78f});
}

}  // namespace dash::game
