/*
 * Instantiates the loaded input action asset and connects callback objects to its actions. Each
 * view fills its slots through Bind while it is being constructed, and AddCallbacks later
 * subscribes an object to those slots. Removal walks the same slots, and the lookups at the end
 * work on the actions of the instantiated asset.
 */
#include "Scripts/Core/Input/GameInputActions.h"

#include "Engine/Assets/AssetLibrary.h"

namespace varnel {
namespace {

constexpr std::string_view kAssetName = "GameInputActions";
constexpr std::array kPhases{&InputAction::Started, &InputAction::Performed, &InputAction::Cancelled};

template <class T>
T& Require(T* found, std::string_view name) {
    if (!found)
        throw std::runtime_error(fmt::format("The input actions lack \"{}\"", name));
    return *found;
}

} // namespace

template <class Callbacks>
InputAction& ActionMapView<Callbacks>::Bind(std::string_view name, Handler handler) {
    // The returned reference is to the action, not to the slot, so it stays valid when the vector
    // grows.
    return *_slots.emplace_back(&Require(_map.actions.Find(name), name), handler).first;
}

template <class Callbacks>
void ActionMapView<Callbacks>::AddCallbacks(Handle<Callbacks> instance) {
    if (!instance || std::ranges::find(_registered, instance) != _registered.end())
        return;
    _registered.push_back(instance);
    // One subscription per slot and phase: a view with ten slots makes thirty for each object.
    for (const auto& [action, handler] : _slots)
        for (const auto phase : kPhases)
            (action->*phase).Subscribe(instance.Id().Resolve(), std::bind_front(handler, instance.Get()));
}

template <class Callbacks>
void ActionMapView<Callbacks>::RemoveCallbacks(Handle<Callbacks> instance) {
    // The entry is erased before the object is tested, so one that no longer exists still leaves
    // the list; there is then no id to unsubscribe.
    if (std::erase(_registered, instance) == 0 || !instance)
        return;
    for (const auto& [action, handler] : _slots)
        for (const auto phase : kPhases)
            (action->*phase).Unsubscribe(instance.Id().Resolve());
}

template <class Callbacks>
void ActionMapView<Callbacks>::SetCallbacks(Handle<Callbacks> instance) {
    while (!_registered.empty())
        RemoveCallbacks(_registered.back());
    AddCallbacks(instance);
}

// The member templates are defined in this source file, so another callback interface needs its
// own instantiation here to link.
template class ActionMapView<IGameplayActions>;
template class ActionMapView<IUIActions>;

// The asset is declared before the views and therefore initialized first; both views look up their
// maps in it.
GameInputActions::GameInputActions()
    : _asset(Require(Assets().Load<InputActionAsset>(kAssetName).Get(), kAssetName).Instantiate()),
      Gameplay(Require(_asset->maps.Find("Gameplay"), "Gameplay")),
      UI(Require(_asset->maps.Find("UI"), "UI")) {}

void GameInputActions::Dispose() {
    Disable();
    // Only the id is retired. The asset object stays, because the views hold references into it.
    _asset->RetireId();
}

bool GameInputActions::Contains(const InputAction& action) const {
    // Compares addresses, so an equally named action from another instance does not count.
    return std::ranges::count(Actions(), &action) > 0;
}

std::pair<InputAction*, int> GameInputActions::FindBinding(std::string_view mask) const {
    const BindingFilter filter{std::string(mask)};
    for (InputAction* action : Actions())
        for (int i = 0; i < std::ssize(action->bindings); ++i)
            if (filter.Accepts(action->bindings[i]))
                return {action, i};
    return {nullptr, -1};
}

std::vector<InputBinding> GameInputActions::Bindings() const {
    std::vector<InputBinding> all;
    for (const InputAction* action : Actions())
        std::ranges::copy(action->bindings, std::back_inserter(all));
    return all;
}

} // namespace varnel
