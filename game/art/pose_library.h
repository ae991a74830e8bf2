#pragma once

#include "game/art/fighter_look.h"
#include "game/art/figure_pose.h"

namespace dash::game::art {

// The movements the rigs know. Each is a function of the clip's progress u (0..1; looping
// movements wrap), with the blow or release at `blow` (a fraction of the clip).
enum class Motion {
  kIdle,      // fighter: relaxed breathing guard
  kMove,      // fighter: dash lean with speed lines
  kAttack,    // fighter: four strikes, by variant
  kDie,       // falls on its back and stays
  kThrow,     // arm throw
  kFastMove,  // low sprint with long speed lines
  kDefend,    // guard with the weapon across
  kRun,       // walker: running
  kGuard,     // walker: standing ready
  kStrike,    // walker: weapon attack
  kRecoil,    // walker: knocked back by a blow
  kDying,     // walker: thrown back, lies, blinks out
  kStun,      // walker: dizzy, stars over the head
  kVanish,    // squeezes into smoke
  kAppear,    // comes out of smoke
  kCast,      // both hands forward, a technique (a thrown blast)
  // Techniques:
  kSpinStrike,  // whirls through a low dash, then one wide cut at the blow
  kFlyingKick,  // springs up into a flying kick (the blow) and lands again
  kJumpOut,     // drops back in from above and lands crouched
  kSpread,      // both arms thrust out to both sides and held there (a two-sided beam)
  kSeal,        // a short hand seal before a summon, held
  kCharge,      // head-down charge with the blade thrust ahead (loop)
  kSweepCut,    // planted wide, three great horizontal cuts
  kPalmFlurry,  // palms driven out one after the other (loop)
  kPalmRing,    // turning on the spot, palms out to both sides (loop)
  kPalmBlast,   // a seal, then both palms thrust forward and held
  kBarrage,     // hands raised in a glowing seal while summons pour out
  kSpinTop,     // whirling like a top, blade out (loop)
  // Enemy kinds and bosses:
  kBossSkill,   // wind-up then a blow, by variant: 0 weapon thrust, 1 two-handed cast, 2 seal
                // slammed forward, 3 overhead throw
  kEnter,       // steps forward out of a smoke cloud
  kDrop,        // falls from above with streaks, lands crouched and rises
  kLeap,        // crouches and springs up, knees tucked (the body is lifted by physics)
  kAimDown,     // in the air, a bow drawn and loosed down and forward at 45 degrees
  kRush,        // head-down charge, by variant: 0 horns first, 1 low blade dash
  kRushWindUp,  // head lowered, a foot scraping the ground twice, then set to charge
  kDashStrike,  // a crouch, then a held low dash with the weapon trailing
  kHesitate,    // leaning back, weapon lowered, looking about (loop)
  kBlowDart,    // a blowgun raised to the mask and a dart puffed out at the blow
  kRelease,     // an overhead swing that lets a bird go from the hand at the blow
  kCount,
};

class PoseLibrary {
 public:
  static bool Loops(Motion motion);
  // Where the blow falls when the clip does not say.
  static float DefaultBlow(Motion motion);
  static FigurePose Pose(Motion motion, float u, int variant = 0, float blow = -1);
  // Adjusts a pose to what the figure holds (empty hands guard higher, long weapons lower).
  static FigurePose ForWeapon(FigurePose pose, Motion motion, WeaponKind weapon);
};

}  // namespace dash::game::art
