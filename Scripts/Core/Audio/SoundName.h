/*
 * Names the sounds and the music tracks as two enums that are also registered with their
 * enumerators' names.
 */
#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

enum class SoundName {
    // Starting at -1 keeps None outside the range of real sounds: WebShooter is 0 and
    // Alien_AttackHim is 22.
    None = -1,
    WebShooter,
    GrappleWave,
    FastWhoosh,
    Grunt1,
    Grunt2,
    FXTransition,
    EvilLaugh,
    CinematicLanding,
    Gasping,
    Punch1,
    Punch2,
    Punch3,
    Punch4,
    Punch5,
    GroundShake,
    Takedown1,
    CountingStar,
    ButtonClick,
    Shooting,
    TakeHimDown,
    AttackHim,
    GetHim,
    Alien_AttackHim
};
// Repeats the enumerators by hand, so a new sound has to be added here too.
VARNEL_ENUM(SoundName, None, WebShooter, GrappleWave, FastWhoosh, Grunt1, Grunt2, FXTransition, EvilLaugh,
            CinematicLanding, Gasping, Punch1, Punch2, Punch3, Punch4, Punch5, GroundShake, Takedown1, CountingStar,
            ButtonClick, Shooting, TakeHimDown, AttackHim, GetHim, Alien_AttackHim)

VARNEL_DEFINE_ENUM(BGMName, None, Music1, Music2, Alien, Wind, Combat, Stealth)

} // namespace varnel
