/*
 * Turns linear progress into eased progress; an Out curve is its In curve mirrored in time and
 * value.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Math/Scalar.h"

namespace varnel {
namespace {

/// Overshoots by a tenth.
constexpr float kBackStrength = 1.70158f;

// Goes below 0 first: at 0.5 it gives 0.25 * (0.5 - 0.851), about -0.09.
float InBack(float t) {
    return Square(t) * (t + kBackStrength * (t - 1));
}

} // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return 1 - Square(1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    }
    return t;
}

} // namespace varnel
