#include "Scripts/Player/Swing/MathFormula.h"

#include "Engine/Loop/World.h"
#include "Scripts/Core/Debug/DebugUtils.h"

#include <algorithm>

namespace varnel {

float MathFormula::Evaluate(float x) const {
    if (_compiled.Text() != Equation && !_compiled.SetText(Equation))
        DebugUtils::LogWarningFormat("Formula \"{}\" cannot be evaluated: {}", Equation, _compiled.Error());
    const float value = static_cast<float>(_compiled.Evaluate(x).value_or(0));
    const float clamped = std::clamp(value, Clamp.x, std::max(Clamp.x, Clamp.y));
    // The log shows the equation with x written in; the text is built only where the log is read.
    if (World::IsEditor())
        DebugUtils::LogFormat("{0} = {1}", Substituted(x), clamped);
    return clamped;
}

std::string MathFormula::Substituted(float x) const {
    const std::string value = fmt::format("{}", x);
    std::string text;
    for (const char letter : Equation)
        text += letter == 'x' ? value : std::string(1, letter);
    return text;
}

} // namespace varnel
