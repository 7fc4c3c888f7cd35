#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Controls/MethodCalls.h"
#include "Engine/UI/Graphics/Image.h"

namespace varnel {

class CustomToggleGroup;

/// A radio toggle built on a button: a click turns it on, and a group turns the previous one off.
class CustomToggle : public Component {
public:
    /// Raised with the new state every time the state is set, even to the same state.
    Event<bool> OnToggle;

    [[nodiscard]] Handle<varnel::Button> Button() const { return _button; }
    /// Shows or hides the active image, then raises OnToggle.
    void SetActive(bool isActive);
    void OnButtonClicked() { SetActive(true); }

private:
    void Awake() override;

    Handle<varnel::Button> _button;
    /// Shown while the toggle is on.
    Handle<Image> _activeImage;
    /// Joins it when the toggle wakes.
    Handle<CustomToggleGroup> Group;

    VARNEL_CLASS(CustomToggle, Component, _button, _activeImage, Group, OnButtonClicked)
};

/// Keeps one of its toggles on. It remembers only the current one.
class CustomToggleGroup : public Component {
public:
    Event<CustomToggle&> OnToggleSelected;

    /// Absent at first, and after ClearSelection.
    [[nodiscard]] Handle<CustomToggle> CurrentToggle() const { return _currentToggle; }
    /// Turns the toggle off; a click on it then selects it. Adding it again keeps one such handler.
    void AddToggle(CustomToggle& toggle);
    /// Turns the current one off and this one on, then raises OnToggleSelected.
    void SelectToggle(CustomToggle& toggle);
    /// Forgets the current toggle without touching it, as when the toggles are about to be destroyed.
    void ClearSelection() { _currentToggle = nullptr; }

private:
    Handle<CustomToggle> _currentToggle;

    VARNEL_CLASS(CustomToggleGroup, Component)
};

/// Adds its toggles, in order, to a group when it wakes.
class SettingsToggleGroup : public Component {
private:
    void Awake() override;

    Handle<CustomToggleGroup> _toggleGroup;
    std::vector<Handle<CustomToggle>> _toggles;

    VARNEL_CLASS(SettingsToggleGroup, Component, _toggleGroup, _toggles)
};

/// A button that reports being held to what content lists: down, then up, a Release or being disabled.
class CustomButton : public PointerHandler {
public:
    MethodCalls OnPressed;
    MethodCalls OnReleased;

    [[nodiscard]] bool Pressed() const { return _pressed; }
    /// Raises OnReleased even when it was not pressed.
    void Release();

    void OnPointerDown(Vec2) override;
    void OnPointerUp(bool) override { Release(); }

private:
    void OnDisable() override { Release(); }

    bool _pressed = false;

    VARNEL_CLASS(CustomButton, PointerHandler, OnPressed, OnReleased, Release)
};

} // namespace varnel
