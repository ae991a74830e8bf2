/*
 * Builds the clip, the aura and the screen pieces of a technique that slows time. The clip's
 * events drive the technique on the fighter, while the aura and the tint are created inactive and
 * wait to be shown. The technique and the countdown hold the same tint object, so either can
 * change what the other sees. The technique must exist before the countdown is built, since the
 * two are linked here.
 */
#include "game/scenes/kits/slow_time_pieces.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/slow_time_aura_art.h"
#include "game/art/technique_icons.h"
#include "game/fighter/counter_script.h"
#include "game/kits/veyl_skill.h"
#include "game/scenes/kits/countdown_display.h"

namespace dash::game {

void AddVeylState(AnimatorController& c) {
  c.State("Veyl", 0.9f)
      .Event(0.1f, "StartUseVeyl")
      .Event(0.3f, "VeylEffect")
      .Event(0.8f, "FinishVeyl");
}

GameObject& SlowTimeAura(Runtime& rt, GameObject& fighter, const char* name) {
  GameObject& aura = rt.CreateObject(name, &fighter.transform());
  AnimatorController c;
  art::AddSlowTimeAuraStates(c);
  aura.AddComponent<Animator>(std::move(c).Share());
  aura.AddComponent<art::SlowTimeAuraArt>();
  aura.SetActive(false);
  return aura;
}

GameObject& SlowTimeCountdown(Runtime& rt, Transform& root, VeylSkill& veyl, int countFrom) {
  GameObject& tint = rt.CreateObject("SlowTimeTint", &root);
  tint.AddComponent<RectTransform>().Stretch();
  Image& tintImage = tint.AddComponent<Image>();
  tintImage.sprite = art::SlowTimeTint();
  tintImage.preserveAspect = false;
  tintImage.raycastTarget = false;
  tint.transform().SetAsFirstSibling();  // under the rest of the interface
  tint.SetActive(false);
  // The countdown gets this same pointer below, so there is one tint, not one each.
  veyl.redBackground = &tint;

  CounterScript& count =
      CountdownDisplay(rt, root, "SlowTimeCountdown",
                       art::TechniqueIcon(art::TechniqueGlyph::kSlowTime), countFrom);
  count.redBackground = &tint;
  count.veylSkill = &veyl;
  return count.gameObject();
}

}  // namespace dash::game
