#pragma once

#include "Engine/Math/Color.h"

#include <optional>
#include <vector>

namespace varnel {

/// A function through keys in rising time order, level beyond the first and the last. Without keys it is 0.
/// In content a key is [time, value] or [time, value, inSlope, outSlope].
struct Curve {
    /// A missing slope points straight at the neighbouring key.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    std::vector<Key> keys;

    [[nodiscard]] static Curve Constant(float value);
    [[nodiscard]] static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    [[nodiscard]] static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    [[nodiscard]] float Evaluate(float time) const;
};

/// Colours blended between keys in rising time order. Without keys it is white. In content a key is [time, colour].
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    [[nodiscard]] Color Evaluate(float time) const;
};

} // namespace varnel
