#pragma once

#include "Engine/Input/Control.h"
#include "Engine/Objects/Event.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

enum class InputActionPhase { Started, Performed, Cancelled };

/// A Value action reports every change, and what is already held when it is enabled. A Button action reports presses.
VARNEL_DEFINE_ENUM(InputActionType, Button, Value)

struct InputContext {
    InputActionPhase phase = InputActionPhase::Started;
    /// Zero when cancelled.
    Vec2 value;

    [[nodiscard]] bool IsHeld() const { return phase != InputActionPhase::Cancelled; }
};

/// One control, or four buttons that act as a stick. In content: a path, or {"name", "up", "down", "left", "right"}.
struct InputBinding {
    std::string path;
    std::string name;
    std::string up, down, left, right;

    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] bool Uses(Control control) const;
    [[nodiscard]] Vec2 Value() const;
    /// The kind of device; that of its first part for a composite.
    [[nodiscard]] std::optional<Device> GetDevice() const;

private:
    std::vector<Control> _controls;

    VARNEL_RECORD(InputBinding, path, name, up, down, left, right)
};

/// Limits which bindings count. What is empty limits nothing.
struct BindingFilter {
    /// A binding's path, or a composite's name.
    std::string mask;
    std::vector<Device> devices;

    [[nodiscard]] bool Accepts(const InputBinding& binding) const;
};

/// Something the player can do. Of its bindings, the one pushed furthest gives its value.
struct InputAction {
    InputActionType type = InputActionType::Button;
    std::vector<InputBinding> bindings;

    /// Leaving rest raises Started and then Performed; returning to it raises Cancelled.
    Event<InputContext> Started;
    Event<InputContext> Performed;
    Event<InputContext> Cancelled;

    [[nodiscard]] Vec2 Value() const { return _value; }
    [[nodiscard]] bool Uses(Control control) const;
    /// Reads the bindings and raises what has changed.
    void Refresh(const BindingFilter& filter);
    void Cancel() { SetValue({}); }

private:
    void SetValue(Vec2 value);

    Vec2 _value;

    VARNEL_RECORD(InputAction, type, bindings)
};

} // namespace varnel
