#pragma once

#include "Tests/Sturdy/RunLength.h"
#include "Tools/Drive/Driver.h"

#include <random>

namespace varnel {

/// Plays the real game like a restless player, everything drawn from its seed: keys and sticks pressed and let go
/// at random, and now and then a click on one of the visible buttons, whatever screen is up (never the one that
/// ends the game), so that menus, missions and their screens come and go. With `deathEvery` set, the player is
/// also struck down that often, to go through the death screen.
class MixedPlay {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// Simulated seconds between deaths; none when 0.
        double deathEvery = 0;
    };

    MixedPlay(Driver& driver, Options options);

    /// Plays on for that many simulated seconds.
    void Play(double seconds);

private:
    void PressSomething();
    void ClickSomething();
    void Die();

    Driver& _driver;
    Options _options;
    std::mt19937_64 _random;
    double _played = 0;
    double _nextDeath = 0;
};

/// The state of the game as the drive verb tells it, without what depends on the process rather than the run.
[[nodiscard]] Json RunState(Driver& driver);

/// Bytes the process holds now: its resident pages, or under the address sanitizer its live allocations.
[[nodiscard]] std::size_t MemoryInUse();

} // namespace varnel
