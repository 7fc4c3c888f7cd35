#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// The part of ManagerSO that is the same for every manager: its switch and the hooks its companion calls.
class ManagerAsset : public CustomAsset {
public:
    bool Enabled = false;

    virtual void Awake() {}
    virtual void OnDrawGizmos() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnInstanceEnable() {}

protected:
    void Initialize() override;
    virtual void GenerateInstance() = 0;

    VARNEL_CLASS(ManagerAsset, CustomAsset, Enabled)
};

/// The companion of a ManagerSO: forwards the engine's calls to it.
template <class T>
class ManagerBehaviourInstance : public Component {
public:
    Handle<ManagerAsset> Manager;

private:
    void Awake() override {
        Manager->Awake();
        Scenes().KeepAcrossScenes(Owner());
    }
    void OnEnable() override { Manager->OnInstanceEnable(); }
    void Start() override { Manager->Start(); }
    void Update() override { Manager->Update(); }
    void OnDrawGizmos() override { Manager->OnDrawGizmos(); }
};

/// A manager kept in a data asset. When it is loaded and `Enabled`, it creates the companion that drives it.
template <class T>
class ManagerSO : public ManagerAsset {
public:
    /// The companion; absent while the manager is unloaded or disabled.
    [[nodiscard]] static Handle<ManagerBehaviourInstance<T>> Instance() { return Registered(); }

protected:
    /// What a manager's GenerateInstance does, given its companion's class.
    template <std::derived_from<ManagerBehaviourInstance<T>> Companion>
    void GenerateCompanion() {
        // Asked before the object is made, so that a second manager of the kind leaves no empty object behind.
        if (Registered()) {
            Log::Error("Instance is not null!");
            return;
        }
        SceneObject& host = Scenes().Create(Name());
        host.SetActive(false);
        Registered() = host.AddComponent<Companion>();
        Registered()->Manager = this;
        host.SetActive(true);
    }

private:
    // Only `T` derives from its own manager.
    ManagerSO() = default;
    friend T;

    static Handle<ManagerBehaviourInstance<T>>& Registered() { return Service<Handle<ManagerBehaviourInstance<T>>>(); }
};

} // namespace varnel
