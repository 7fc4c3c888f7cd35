#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Math/RandomSource.h"

namespace varnel {

/// The game's one random source, seeded by the world: the same seed and input give the same run.
/// Whatever runs only when frames are drawn must use a RandomSource of its own.
inline RandomSource& Random() {
    struct WorldRandom {
        RandomSource source{World::Options().seed};
    };
    return Service<WorldRandom>().source;
}

} // namespace varnel
