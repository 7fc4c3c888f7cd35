/*
 * Turns changes in a component's enabled flag, owner or ending into lifecycle hooks. Refresh
 * compares the state that should hold with the recorded one and calls the hooks for the
 * difference.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Scenes.h"

namespace varnel {

VARNEL_REGISTER(Component)

const std::string& Component::Name() const {
    return _owner ? _owner->Name() : ClassName();
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    Refresh();
}

void Component::Destroy() {
    Scenes().DestroyLater(*this);
}

void Component::RunStart() {
    // Marks Start as done with, so that it runs once.
    _unusedHooks |= Bit(Hook::Start);
    Scenes().Schedule(*this);
    Start();
}

// Hooks may switch things on and off again, so each step looks at the present state.
void Component::Refresh() {
    const auto isOnActiveObject = [this] { return _owner && _owner->IsActiveInHierarchy() && !_isEnding; };
    if (!_isAwake && isOnActiveObject() && World::IsPlaying()) {
        _isAwake = true;
        RunGuarded(*this, [this] { Awake(); });
    }
    if (_isAwake && !isOnActiveObject())
        StopRoutines(*this);

    const bool shouldRun = _isAwake && enabled && isOnActiveObject();
    // Recorded before the hook runs, so a Refresh from inside OnEnable or OnDisable compares with
    // the new state and does not repeat the hook.
    if (shouldRun == std::exchange(_isRunning, shouldRun))
        return;
    if (shouldRun)
        Scenes().Schedule(*this);
    RunGuarded(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    // Makes Refresh see no active object: it stops the routines and disables a running component,
    // so OnDestroy comes last.
    _isEnding = true;
    Refresh();
    if (std::exchange(_isAwake, false))
        RunGuarded(*this, [this] { OnDestroy(); });
}

} // namespace varnel
