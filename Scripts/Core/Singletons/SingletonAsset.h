#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// A data asset of which the content has one, under Data/. `T` is the subclass.
template <class T>
class SingletonAsset : public CustomAsset {
public:
    /// Loads the asset on first use. Throws std::runtime_error when the content has none.
    [[nodiscard]] static T& Instance() { return Registered() ? *Registered() : LoadFirst(); }
    [[nodiscard]] static T& I() { return Instance(); }
    /// Absent until something has loaded it.
    [[nodiscard]] static Handle<T> Existing() { return Registered(); }
    /// Like Instance, but absent instead of throwing when the content has none.
    [[nodiscard]] static Handle<T> TryInstance() {
        if (!Registered()) {
            const std::vector<Handle<T>> assets = Assets().LoadAll<T>("Data");
            if (!assets.empty())
                Registered() = assets.front();
        }
        return Registered();
    }

    void OnEnable() override {
        CustomAsset::OnEnable();
        if (!Registered())
            Registered() = static_cast<T*>(this);
        else if (Registered().Id() != Id())
            Log::Warning("Multiple instances of the singleton scriptable object found in resources");
    }

private:
    // Only `T` derives from its own singleton.
    SingletonAsset() = default;
    friend T;

    static Handle<T>& Registered() { return Service<Handle<T>>(); }

    static T& LoadFirst() {
        const std::vector<Handle<T>> assets = Assets().LoadAll<T>("Data");
        if (assets.empty())
            throw std::runtime_error("Could not find any singleton scriptable object instance in Resources/Data!");
        if (assets.size() > 1)
            Log::Warning("Multiple instances of the singleton scriptable object found in Resources/Data!");
        return *(Registered() = assets.front());
    }
};

} // namespace varnel
