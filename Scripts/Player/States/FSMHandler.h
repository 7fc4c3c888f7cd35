#pragma once

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// Publishes the player graph's innermost current state every frame: its name and elapsed time into shared
/// variables, and its class for code. While the graph has no current state, nothing changes.
class FSMHandler : public SceneSingleton<FSMHandler> {
public:
    /// Null until the graph has had a state.
    [[nodiscard]] const TypeInfo* CurrentStateType() const { return _currentStateType; }
    void SetCurrentStateType(const TypeInfo* type) { _currentStateType = type; }

    /// True when the current state is a `T` or derives from it.
    template <class T>
    [[nodiscard]] bool IsInState() const {
        return _currentStateType && _currentStateType->IsA(T::StaticTypeInfo());
    }

private:
    void Update() override;

    Handle<GraphOwner> _graphOwner;
    Handle<FloatVariable> _currentStateElapsedTime;
    Handle<StringVariable> _currentStateName;
    const TypeInfo* _currentStateType = nullptr;

    VARNEL_CLASS(FSMHandler, Component, _graphOwner, _currentStateElapsedTime, _currentStateName)
};

} // namespace varnel
