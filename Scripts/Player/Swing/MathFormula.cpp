#include "Scripts/Player/Swing/MathFormula.h"

#include "Scripts/Core/Debug/DebugUtils.h"

#include <algorithm>

namespace varnel {

float MathFormula::Evaluate(float x) const {
    if (_compiled.Text() != Equation && !_compiled.SetText(Equation))
        DebugUtils::LogWarningFormat("Formula \"{}\" cannot be evaluated: {}", Equation, _compiled.Error());
    const float value = static_cast<float>(_compiled.Evaluate(x).value_or(0));
    const float clamped = std::clamp(value, Clamp.x, std::max(Clamp.x, Clamp.y));
    DebugUtils::LogFormat("{} (x = {}) = {}", Equation, x, clamped);
    return clamped;
}

} // namespace varnel
