#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Math/Vector.h"

namespace varnel {

/// The picture's size and pace, whether or not anything is drawn. Screen positions are pixels from the bottom left.
struct ScreenState {
    int width = 1280;
    int height = 720;
    /// Set by the game, and kept to by whoever runs the loop in real time.
    int targetFrameRate = 60;

    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] float Aspect() const { return Size().x / Size().y; }
};

[[nodiscard]] inline ScreenState& Screen() {
    return Service<ScreenState>();
}

} // namespace varnel
