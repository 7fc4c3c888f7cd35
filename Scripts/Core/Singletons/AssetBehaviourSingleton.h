#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// A data-asset singleton from anywhere in the content, with a companion component that is created on first access
/// in a running game. `TSO` is the subclass and `TMB` its companion's class.
template <class TSO, class TMB>
class AssetBehaviourSingleton : public CustomAsset {
public:
    /// Absent, with an error logged, when the content has none.
    [[nodiscard]] static Handle<TSO> Instance() {
        if (!Registered())
            Registered() = LoadFirst();
        if (Registered())
            Registered()->EnsureBehaviourInstance();
        return Registered();
    }

    /// Absent until Instance has been used.
    [[nodiscard]] static Handle<TSO> Existing() { return Registered(); }

    [[nodiscard]] Handle<TMB> BehaviourInstance() {
        EnsureBehaviourInstance();
        return _behaviourInstance;
    }

    void EnsureBehaviourInstance() {
        if (_behaviourInstance || !World::IsPlaying())
            return;
        SceneObject& host = Scenes().Create(TSO::StaticTypeInfo().Name() + "Instance");
        _behaviourInstance = host.AddComponent<TMB>();
        Scenes().KeepAcrossScenes(host);
        OnBehaviourInstanceCreated(*_behaviourInstance);
    }

    virtual void OnBehaviourInstanceCreated(TMB& behaviour) { behaviour.Initialize(static_cast<TSO&>(*this)); }
    virtual void OnBehaviourAwake() {}
    virtual void OnBehaviourStart() {}
    virtual void OnBehaviourUpdate() {}
    virtual void OnBehaviourDrawGizmos() {}

private:
    // Only `TSO` derives from its own singleton.
    AssetBehaviourSingleton() = default;
    friend TSO;

    static Handle<TSO>& Registered() { return Service<Handle<TSO>>(); }

    static Handle<TSO> LoadFirst() {
        const std::string& className = TSO::StaticTypeInfo().Name();
        const std::vector<Handle<TSO>> assets = Assets().LoadAll<TSO>();
        if (assets.empty()) {
            Log::Error("Could not find any {} DataAsset in Resources folder", className);
            return nullptr;
        }
        if (assets.size() > 1)
            Log::Warning("Found multiple {} DataAssets. Using the first one.", className);
        return assets.front();
    }

    Handle<TMB> _behaviourInstance;
};

/// The companion of an AssetBehaviourSingleton: forwards the engine's calls to its owner.
template <class TSO, class TMB>
class SingletonBehaviour : public Component {
public:
    void Initialize(TSO& owner) {
        _owner = &owner;
        OnInitialized();
    }

protected:
    virtual void OnInitialized() {}
    void Awake() override { StartRoutine(AwakeRoutine()); }
    void Start() override { _owner->OnBehaviourStart(); }
    void Update() override { _owner->OnBehaviourUpdate(); }
    void OnDrawGizmos() override { _owner->OnBehaviourDrawGizmos(); }

    /// The component wakes before it is told its owner.
    virtual Routine AwakeRoutine() {
        while (!_owner)
            co_await NextFrame();
        _owner->OnBehaviourAwake();
    }

    Handle<AssetBehaviourSingleton<TSO, TMB>> _owner;

private:
    // Only `TMB` derives from its own companion.
    SingletonBehaviour() = default;
    friend TMB;
};

} // namespace varnel
