/*
 * Connects the actions of an asset to the input system. Once OnEnable has subscribed it, each
 * control change refreshes the enabled actions that use the control, and the Input phase checks
 * maps that were just enabled. Maps must be enabled separately before their actions respond.
 */
#include "Engine/Input/InputActionAsset.h"

#include "Engine/Input/Input.h"

namespace varnel {

VARNEL_REGISTER(InputActionAsset)

void InputActionMap::Enable() {
    // Only the step from disabled to enabled asks for a check; enabling twice adds nothing, and a
    // pending check is kept.
    _needsInitialCheck |= !std::exchange(_isEnabled, true);
}

void InputActionMap::Disable() {
    _isEnabled = _needsInitialCheck = false;
    for (auto& [name, action] : actions)
        action.Cancel();
}

std::unique_ptr<InputActionAsset> InputActionAsset::Instantiate() const {
    auto copy = std::make_unique<InputActionAsset>();
    copy->SetName(Name());
    copy->maps = maps;
    copy->controlSchemes = controlSchemes;
    // The copied actions bring their current values along, so the copy is put to rest before it is
    // subscribed.
    copy->Disable();
    copy->OnEnable();
    return copy;
}

void InputActionAsset::OnEnable() {
    Input().OnControlChanged.Subscribe(this, &InputActionAsset::Dispatch);
    World::On(Phase::Input).Subscribe(this, &InputActionAsset::CheckNewlyEnabledMaps);
}

void InputActionAsset::Enable() {
    for (auto& [name, map] : maps)
        map.Enable();
}

void InputActionAsset::Disable() {
    for (auto& [name, map] : maps)
        map.Disable();
}

InputAction* InputActionAsset::FindAction(std::string_view name) {
    // "Player/Jump" searches only the map Player, while plain "Jump" gives the first match in map
    // order.
    const std::size_t slash = name.find('/');
    const bool namesMap = slash != std::string_view::npos;
    for (auto& [mapName, map] : maps)
        if (!namesMap || mapName == name.substr(0, slash))
            if (InputAction* action = map.actions.Find(namesMap ? name.substr(slash + 1) : name))
                return action;
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (auto& [mapName, map] : maps)
        for (auto& [name, action] : map.actions)
            all.push_back(&action);
    return all;
}

void InputActionAsset::CheckNewlyEnabledMaps() {
    // The request is cleared as it is read, so enabling leads to one check. A handler may disable
    // the map midway, hence the test before each action. Button actions are left out, so a button
    // already held does not count as a press.
    for (auto& [mapName, map] : maps)
        if (std::exchange(map._needsInitialCheck, false))
            for (auto& [name, action] : map.actions)
                if (map.IsEnabled() && action.type == InputActionType::Value)
                    action.Refresh(filter);
}

void InputActionAsset::Dispatch(Control control) {
    // Refresh reads all bindings again, not just the changed control, so letting go of one leaves
    // the action held by another.
    for (auto& [mapName, map] : maps)
        for (auto& [name, action] : map.actions)
            if (map.IsEnabled() && action.Uses(control))
                action.Refresh(filter);
}

} // namespace varnel
