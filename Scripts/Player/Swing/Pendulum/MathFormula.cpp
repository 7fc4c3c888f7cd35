#include "Scripts/Player/Swing/Pendulum/MathFormula.h"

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

void MathFormula::SampleIntoCurve(float start, float end, int samples) {
    Curve.keys.clear();
    const int last = samples - 1;
    for (int i = 0; i < samples; ++i) {
        const float share = last > 0 ? std::clamp(static_cast<float>(i) / static_cast<float>(last), 0.0f, 1.0f) : 0;
        const float time = start + (end - start) * share;
        Curve.keys.push_back({time, Evaluate(time)});
    }
    // Each slope is that of the line through the neighbours, so the curve passes every key without a kink.
    for (std::size_t i = 0; i < Curve.keys.size() && Curve.keys.size() > 1; ++i) {
        const varnel::Curve::Key& before = Curve.keys[i == 0 ? 0 : i - 1];
        const varnel::Curve::Key& after = Curve.keys[std::min(i + 1, Curve.keys.size() - 1)];
        const float span = after.time - before.time;
        const float slope = span != 0 ? (after.value - before.value) / span : 0;
        Curve.keys[i].inSlope = slope;
        Curve.keys[i].outSlope = slope;
    }
}

std::string MathFormula::Substituted(float x) const {
    const std::string value = fmt::format("{}", x);
    std::string text;
    for (const char letter : Equation)
        text += letter == 'x' ? value : std::string(1, letter);
    return text;
}

} // namespace varnel
