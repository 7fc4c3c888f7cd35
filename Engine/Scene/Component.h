#pragma once

#include "Engine/Loop/Routines.h"
#include "Engine/Objects/Event.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

class SceneObject;

/// A piece of behaviour or data on a scene object, which owns it. Constructors only set defaults: templates are
/// made of components too, and their hooks never run. Include SceneObject.h for the lookups.
class Component : public Object {
public:
    [[nodiscard]] SceneObject& Owner() const { return *_owner; }
    /// The owner's name.
    [[nodiscard]] const std::string& Name() const override;

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on an object that is active in a running scene.
    [[nodiscard]] bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Another component of the same object; absent when there is none.
    template <class T>
    [[nodiscard]] Handle<T> GetComponent() const;

    /// Stops when the object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine) const { return varnel::StartRoutine(*this, std::move(routine)); }

protected:
    /// Once, when the object first is active, even if the component is disabled. Objects wake parents first,
    /// components in the order they were listed.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, in the first Start phase that finds the component running. The per-frame hooks begin after it.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after Awake. Everything that is destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneManager;

    enum class Hook : std::uint8_t {
        Start,
        FixedUpdate,
        Update,
        LateUpdate,
        Gizmos,
        DebugGui,
        TransformChanged,
        Count
    };
    static constexpr unsigned Bit(Hook hook) { return 1u << static_cast<unsigned>(hook); }

    // Override these as needed. Each default takes the component off that hook's list, so unused hooks cost nothing;
    // they are private so that an override cannot call them.
    virtual void FixedUpdate() { _unusedHooks |= Bit(Hook::FixedUpdate); }
    virtual void Update() { _unusedHooks |= Bit(Hook::Update); }
    virtual void LateUpdate() { _unusedHooks |= Bit(Hook::LateUpdate); }
    /// Debug shapes; in the editor only.
    virtual void OnDrawGizmos() { _unusedHooks |= Bit(Hook::Gizmos); }
    /// The immediate-mode debug overlay.
    virtual void OnGUI() { _unusedHooks |= Bit(Hook::DebugGui); }
    /// The owner's world transform has changed since it was last read. Only take note here: read it later.
    virtual void OnTransformChanged() { _unusedHooks |= Bit(Hook::TransformChanged); }

    void RunStart();
    void Refresh();
    void Finish();

    bool enabled = true;
    SceneObject* _owner = nullptr;
    unsigned _unusedHooks = 0;
    unsigned _listedHooks = 0;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isEnding = false;

    VARNEL_CLASS(Component, Object, enabled)
};

} // namespace varnel
