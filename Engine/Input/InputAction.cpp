/*
 * Resolves binding paths to controls and turns their values into the events of an action. ReadJson
 * does the lookup once, at loading; Refresh then takes the strongest accepted binding and gives it
 * to SetValue, which compares it with the last value to choose the events.
 */
#include "Engine/Input/InputAction.h"

#include "Engine/Input/Input.h"

#include <algorithm>

namespace varnel {

void InputBinding::ReadJson(const Json& json, ContentReader& reader) {
    if (json.IsString())
        path = json.AsString();
    else
        reader.ReadRecord(*this, json);

    // The order of the four parts must match the Part enum in Value, which uses it to index
    // _controls.
    for (const std::string& part : path.empty() ? std::vector{up, down, left, right} : std::vector{path}) {
        const std::optional<Control> control = Control::FromPath(part);
        if (!control) {
            // One unknown part empties the whole binding, which then stays at zero instead of
            // working in some directions only.
            _controls.clear();
            return reader.Error(fmt::format("there is no control \"{}\"", part));
        }
        _controls.push_back(*control);
    }
}

bool InputBinding::Uses(Control control) const {
    return std::ranges::find(_controls, control) != _controls.end();
}

Vec2 InputBinding::Value() const {
    if (_controls.empty())
        return {};
    if (_controls.size() == 1)
        return Input().Value(_controls.front());
    enum Part { Up, Down, Left, Right };
    const auto push = [&](Part part) { return Input().Value(_controls[part]).x; };
    // Opposite buttons cancel out. Up with right gives (1, 1), which is normalized to about (0.71,
    // 0.71), so a diagonal is no stronger than a single direction.
    return Normalized(Vec2(push(Right) - push(Left), push(Up) - push(Down)));
}

std::optional<Device> InputBinding::GetDevice() const {
    return _controls.empty() ? std::nullopt : std::optional(_controls.front().GetDevice());
}

bool BindingFilter::Accepts(const InputBinding& binding) const {
    // A binding without controls has no device, so it fails any filter that lists devices.
    return (mask.empty() || mask == binding.path || mask == binding.name) &&
           (devices.empty() || std::ranges::find(devices, binding.GetDevice()) != devices.end());
}

bool InputAction::Uses(Control control) const {
    return std::ranges::any_of(bindings, [&](const InputBinding& binding) { return binding.Uses(control); });
}

void InputAction::Refresh(const BindingFilter& filter) {
    Vec2 strongest;
    for (const InputBinding& binding : bindings)
        if (filter.Accepts(binding) && SquaredLength(binding.Value()) > SquaredLength(strongest))
            strongest = binding.Value();
    // A button's strength is flattened to (1, 0), so a trigger pulled further does not raise
    // Performed again.
    SetValue(type == InputActionType::Button && strongest != Vec2() ? Vec2(1, 0) : strongest);
}

void InputAction::SetValue(Vec2 value) {
    // Stored before any event is raised, so handlers that read Value see the new one, and a change
    // they make can be noticed below.
    const Vec2 previous = std::exchange(_value, value);
    if (value == previous)
        return;
    if (value == Vec2())
        return Cancelled.RaiseGuarded({InputActionPhase::Cancelled});
    if (previous == Vec2())
        Started.RaiseGuarded({InputActionPhase::Started, value});
    // A handler of Started may have cancelled the action.
    if (_value == value)
        Performed.RaiseGuarded({InputActionPhase::Performed, value});
}

} // namespace varnel
