#pragma once

#include "Engine/Objects/Reflect.h"

namespace varnel {

VARNEL_DEFINE_ENUM(ComparisonType, LessThan, LessThanOrEqual, Equal, GreaterThan, GreaterThanOrEqual)

/// An authored test of a number against a whole number.
struct ComparisonSelector {
    ComparisonType _comparison = ComparisonType::Equal;
    int _value = 0;

    [[nodiscard]] bool Compare(float toCompare) const {
        return Compare(toCompare, static_cast<float>(_value), _comparison);
    }
    /// False for an undefined comparison.
    [[nodiscard]] static bool Compare(float a, float b, ComparisonType type);
    /// Both take anything unknown for equality.
    [[nodiscard]] static std::string_view GetComparisonSymbol(ComparisonType type);
    [[nodiscard]] static ComparisonType GetComparisonType(std::string_view symbol);

    VARNEL_RECORD(ComparisonSelector, _comparison, _value)
};

/// The range that an editor offers for a pair of whole numbers. It has no effect in the game.
struct Vector2IntSliderAttribute {
    int minValue = 0;
    int maxValue = 0;
};

} // namespace varnel
