#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Input/InputAction.h"

namespace varnel {

/// Actions that are switched on and off together. They start off.
struct InputActionMap {
    OrderedMap<std::string, InputAction> actions;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    void Enable();
    /// Cancels the actions in progress.
    void Disable();

private:
    friend class InputActionAsset;

    bool _isEnabled = false;
    bool _needsInitialCheck = false;

    VARNEL_RECORD(InputActionMap, actions)
};

/// Named action maps, fed by Input() during the Input phase. Pointers to its maps and actions last as long as it does.
class InputActionAsset : public Asset {
public:
    OrderedMap<std::string, InputActionMap> maps;
    /// Names of the device groups that the player could choose between.
    std::vector<std::string> controlSchemes;
    BindingFilter filter;

    /// An independent set of the same actions, all disabled.
    [[nodiscard]] std::unique_ptr<InputActionAsset> Instantiate() const;

    void OnEnable() override;
    void Enable();
    void Disable();

    /// By "Action" or "Map/Action"; null when there is none.
    [[nodiscard]] InputAction* FindAction(std::string_view name);
    /// Every action, in stored order.
    [[nodiscard]] std::vector<InputAction*> Actions();

private:
    void CheckNewlyEnabledMaps();
    void Dispatch(Control control);

    VARNEL_CLASS(InputActionAsset, Asset, maps, controlSchemes)
};

} // namespace varnel
