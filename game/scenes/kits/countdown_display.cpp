/*
 * Builds the two hidden objects of a timed stance: a countdown panel in the interface and a glow
 * parented to the fighter. Each is switched off once complete and returned by reference, so the
 * calling kit can still link panel, glow and technique before anything shows.
 */
#include "game/scenes/kits/countdown_display.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/slow_time_aura_art.h"
#include "game/art/ui_style.h"
#include "game/fighter/counter_script.h"
#include "game/kits/fennick_effect.h"
#include "game/kits/fennick_open_gate_effect.h"

namespace dash::game {

CounterScript& CountdownDisplay(Runtime& rt, Transform& root, const char* name, Sprite icon,
                                int countFrom,
                                const std::function<CounterScript&(GameObject&)>& addCounter) {
  GameObject& counter = rt.CreateObject(name, &root);
  counter.AddComponent<RectTransform>().Anchor({0.5f, 1}).At({0, -150}).Size({220, 90});
  GameObject& glass = rt.CreateObject("Hourglass", &counter.transform());
  glass.AddComponent<RectTransform>().Anchor({0, 0.5f}).At({10, 0}).Size({64, 64});
  Image& glassImage = glass.AddComponent<Image>();
  glassImage.sprite = std::move(icon);
  glassImage.raycastTarget = false;
  GameObject& number = rt.CreateObject("Seconds", &counter.transform());
  number.AddComponent<RectTransform>().Anchor({0.5f, 0.5f}).At({30, 0}).Size({140, 90});
  Text& text = number.AddComponent<Text>(std::to_string(countFrom), 72);
  text.bold = true;
  text.color = art::UiStyle::kCream;
  text.shadow = Color::Black().WithAlpha(0.55f);

  // An empty function gives a plain CounterScript; a filled one must add its component to this
  // object and return it, since the fields below are set through that reference.
  CounterScript& count = addCounter ? addCounter(counter) : counter.AddComponent<CounterScript>();
  count.time = &text;
  count.duration = countFrom;
  // A default the caller may replace: the gate stance puts its glow here instead of the hourglass.
  count.effect = &glass;
  // Only the parent is switched off, so activating it brings both children back.
  counter.SetActive(false);
  return count;
}

GameObject& StanceAura(Runtime& rt, GameObject& fighter, const char* name) {
  GameObject& aura = rt.CreateObject(name, &fighter.transform());
  AnimatorController c;
  art::AddSlowTimeAuraStates(c);
  aura.AddComponent<Animator>(std::move(c).Share());
  aura.AddComponent<art::SlowTimeAuraArt>();
  aura.AddComponent<FennickEffect>();
  aura.AddComponent<FennickOpenGateEffect>();
  aura.SetActive(false);
  return aura;
}

}  // namespace dash::game
