#pragma once

#include "Engine/Input/InputActionAsset.h"

namespace varnel {

class IGameplayActions {
public:
    virtual ~IGameplayActions() = default;
    virtual void OnMove(InputContext context) = 0;
    virtual void OnJump(InputContext context) = 0;
    virtual void OnPause(InputContext context) = 0;
    virtual void OnSwing(InputContext context) = 0;
    virtual void OnAttack(InputContext context) = 0;
    virtual void OnSkill(InputContext context) = 0;
    virtual void OnSwingSkill(InputContext context) = 0;
    virtual void OnGrapplePointDash(InputContext context) = 0;
    virtual void OnEditorPause(InputContext context) = 0;
    virtual void OnFreestyle(InputContext context) = 0;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnResume(InputContext context) = 0;
};

/// An action map whose actions call the methods of `Callbacks`, in all three phases. Callback objects are Objects.
template <class Callbacks>
class ActionMapView {
public:
    using Handler = void (Callbacks::*)(InputContext);

    [[nodiscard]] InputActionMap& Get() const { return _map; }
    operator InputActionMap&() const { return _map; }
    void Enable() const { _map.Enable(); }
    void Disable() const { _map.Disable(); }
    [[nodiscard]] bool IsEnabled() const { return _map.IsEnabled(); }

    /// An absent object, or one already registered, is ignored.
    void AddCallbacks(Handle<Callbacks> instance);
    void RemoveCallbacks(Handle<Callbacks> instance);
    /// Replaces all registered objects.
    void SetCallbacks(Handle<Callbacks> instance);

protected:
    explicit ActionMapView(InputActionMap& map) : _map(map) {}
    InputAction& Bind(std::string_view name, Handler handler);

private:
    InputActionMap& _map;
    std::vector<std::pair<InputAction*, Handler>> _slots;
    std::vector<Handle<Callbacks>> _registered;
};

/// Its own set of the game's actions (Content/Data/GameInputActions.json), all disabled at first.
/// Construction throws std::runtime_error when the content lacks a map or an action.
class GameInputActions {
    std::unique_ptr<InputActionAsset> _asset;

public:
    struct GameplayActions : ActionMapView<IGameplayActions> {
        explicit GameplayActions(InputActionMap& map) : ActionMapView(map) {}

        InputAction& Move = Bind("Move", &IGameplayActions::OnMove);
        InputAction& Jump = Bind("Jump", &IGameplayActions::OnJump);
        InputAction& Pause = Bind("Pause", &IGameplayActions::OnPause);
        InputAction& Swing = Bind("Swing", &IGameplayActions::OnSwing);
        InputAction& Attack = Bind("Attack", &IGameplayActions::OnAttack);
        InputAction& Skill = Bind("Skill", &IGameplayActions::OnSkill);
        InputAction& SwingSkill = Bind("SwingSkill", &IGameplayActions::OnSwingSkill);
        InputAction& GrapplePointDash = Bind("GrapplePointDash", &IGameplayActions::OnGrapplePointDash);
        InputAction& EditorPause = Bind("EditorPause", &IGameplayActions::OnEditorPause);
        InputAction& Freestyle = Bind("Freestyle", &IGameplayActions::OnFreestyle);
    };

    struct UIActions : ActionMapView<IUIActions> {
        explicit UIActions(InputActionMap& map) : ActionMapView(map) {}

        InputAction& Resume = Bind("Resume", &IUIActions::OnResume);
    };

    GameInputActions();

    GameplayActions Gameplay;
    UIActions UI;

    /// Absent after Dispose.
    [[nodiscard]] Handle<InputActionAsset> asset() const { return _asset.get(); }
    /// Ends all input for good. The views stay safe to use.
    void Dispose();

    void Enable() const { _asset->Enable(); }
    void Disable() const { _asset->Disable(); }
    [[nodiscard]] std::vector<InputAction*> Actions() const { return _asset->Actions(); }
    [[nodiscard]] bool Contains(const InputAction& action) const;
    /// Null when there is none.
    [[nodiscard]] InputAction* FindAction(std::string_view name) const { return _asset->FindAction(name); }
    /// The first action with a binding of that path or name, and the binding's index; null and -1 without one.
    [[nodiscard]] std::pair<InputAction*, int> FindBinding(std::string_view mask) const;
    [[nodiscard]] std::vector<InputBinding> Bindings() const;
    [[nodiscard]] std::string& BindingMask() const { return _asset->filter.mask; }
    [[nodiscard]] std::vector<Device>& Devices() const { return _asset->filter.devices; }
    [[nodiscard]] const std::vector<std::string>& ControlSchemes() const { return _asset->controlSchemes; }
};

} // namespace varnel
