#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {

enum class DuplicateSingleton { Reported, Silent };

/// A component of which the scenes have one. `T` is the subclass; one that overrides Awake calls this Awake first.
/// The first to wake is kept across scene loads, and a later one destroys its whole object.
template <class T, DuplicateSingleton kDuplicate = DuplicateSingleton::Reported>
class SceneSingleton : public Component {
public:
    /// Created on an object of its own when the scenes have none.
    [[nodiscard]] static T& Instance() {
        if (!Existing())
            Registered() = Scenes().Create(T::StaticTypeInfo().Name()).template AddComponent<T>();
        return *Registered();
    }

    /// Absent when the scenes have none.
    [[nodiscard]] static Handle<T> Existing() {
        if (!Registered())
            Registered() = Scenes().template FindComponent<T>();
        return Registered();
    }

protected:
    void Awake() override {
        if (!Registered()) {
            Registered() = static_cast<T*>(this);
            Scenes().KeepAcrossScenes(Owner());
        } else if (Registered().Id() != Id()) {
            if (kDuplicate == DuplicateSingleton::Reported)
                Log::Error("SceneSingleton<{}> already exists! Destroying duplicate instance.",
                           T::StaticTypeInfo().Name());
            Owner().Destroy();
        }
    }

private:
    // Only `T` derives from its own singleton.
    SceneSingleton() = default;
    friend T;

    static Handle<T>& Registered() { return Service<Handle<T>>(); }
};

/// Every component's fields can be authored, so this differs only in name.
template <class T>
using SceneSingletonSerialized = SceneSingleton<T>;

/// Destroys a duplicate without a message.
template <class T>
using SerializedSceneSingleton = SceneSingleton<T, DuplicateSingleton::Silent>;

} // namespace varnel
