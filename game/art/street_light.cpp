#include "game/art/street_light.h"

#include "game/art/street_theme.h"

namespace dash::game::art {

Color StreetLight::EnemyRimOn(int index) {
  const int theme = ((index % kStreetThemeCount) + kStreetThemeCount) % kStreetThemeCount;
  // Behind the figures the dusk village's houses, the harbour at night, the temple's pagoda and
  // the neon city are dark; a moonlit cream reads on all of them without looking like a glow. The
  // bamboo, the desert and the snow are light enough for the dark outline alone.
  switch (theme) {
    case 0:
    case 2:
    case 3:
    case 6:
      return Color::Hex(0xD9D2EA).WithAlpha(0.85f);
    default:
      return Color::Transparent();
  }
}

Color StreetLight::EnemyRim() {
  StreetLight* light = instance.get();
  return light && light->theme ? EnemyRimOn(light->theme()) : Color::Transparent();
}

void StreetLight::Awake() { instance = this; }

void StreetLight::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

}  // namespace dash::game::art
