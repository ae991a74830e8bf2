/*
 * Switches a slowed-time state on and off and keeps each start paired with one end. VeylEffect and
 * DisableVeylEffect hand the parts gathered by Parts to BeginDilation and EndDilation, with
 * dilating_ blocking a second start or end. ResumeWhenVeyl runs the pair back to back to apply the
 * slowdown afresh.
 */
#include "game/fighter/mediator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/fighter/dilation_compensation.h"
#include "game/services/event_trace.h"
#include "game/waves/spawner.h"

namespace dash::game {

const MessageTable& Mediator::Messages() {
  static const MessageTable table = MessageTable::Of<Mediator>(
      &Behaviour::Messages(), {{"VeylEffect", &Mediator::VeylEffect},
                               {"DisableVeylEffect", &Mediator::DisableVeylEffect},
                               {"ResumeWhenVeyl", &Mediator::ResumeWhenVeyl}});
  return table;
}

void Mediator::Start() { spawner = Spawner::instance.get(); }

void Mediator::OnDestroy() {
  if (dilating_) Time::SetTimeScale(1);
}

DilationParts Mediator::Parts() {
  DilationParts p;
  p.fighter = &gameObject();
  p.attackScript = attackScript;
  p.moveScript = moveScript;
  p.delayedSkills = {fireSkill};
  p.veylSkill = veylSkill;
  p.flickerEffect = flickerEffect;
  p.animated = {fireBall};
  p.counter = counter;
  p.miss = miss;
  p.spawner = spawner;
  return p;
}

void Mediator::VeylEffect() {
  if (dilating_) return;
  // Written as a negation so that a NaN rate is refused along with 0 and negatives.
  if (!(rate > 0)) {
    LogLine("Mediator: rate must be above 0, time dilation skipped");
    return;
  }
  // Kept apart from the public field: if rate goes from 2 to 3 midway, the end still undoes 2.
  const float r = rate;
  dilating_ = true;
  appliedRate_ = r;

  if (!spawner) spawner = Spawner::instance.get();
  BeginDilation(Parts(), r);
  EventTrace::Emit("time_dilation", {{"on", true}, {"rate", r}});
}

void Mediator::DisableVeylEffect() {
  if (!dilating_) return;
  const float r = appliedRate_;
  dilating_ = false;

  if (!spawner) spawner = Spawner::instance.get();
  EndDilation(Parts(), r);
  EventTrace::Emit("time_dilation", {{"on", false}, {"rate", r}});
}

void Mediator::ResumeWhenVeyl() {
  if (!counter || !counter->activeInHierarchy()) return;
  // The end must come first: while dilating_ is set, VeylEffect returns at once.
  DisableVeylEffect();
  VeylEffect();
}

}  // namespace dash::game
