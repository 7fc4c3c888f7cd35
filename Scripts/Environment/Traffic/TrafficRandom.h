#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Math/RandomSource.h"

namespace varnel {

/// The traffic's own random choices, seeded by the world: however much traffic the content lets in, the draws of
/// the rest of the game (which errand starts, how enemies pick) stay as they are.
inline RandomSource& TrafficRandom() {
    constexpr std::uint64_t kTrafficSalt = 0x54'52'41'46'46'49'43;
    struct Source {
        RandomSource source{World::Options().seed ^ kTrafficSalt};
    };
    return Service<Source>().source;
}

} // namespace varnel
