#pragma once

#include "Scripts/Core/Variables/GameVariables.h"

// Components that publish their object into shared variables, so that graphs and code can find it.
namespace varnel {

class AnimationComponent;

/// Puts itself into the variable when it wakes.
class BindBehaviour : public Component {
    void Awake() override;

    Handle<BehaviourVariable> _behaviourVariable;

    VARNEL_CLASS(BindBehaviour, Component, _behaviourVariable)
};

/// Puts its object and rigid body into their variables when it wakes, unless another living object holds them
/// already: then it warns and removes itself. With a position variable it stays and writes its position every frame.
class BindTransform : public Component {
    void Awake() override;
    void Update() override;

    Handle<TransformVariable> _transformVariable;
    Handle<RigidbodyVariable> _rigidbodyVariable;
    Handle<Vector3Variable> _positionVariable;
    /// Deactivates the object once it is bound.
    bool _disableAfter = false;

    VARNEL_CLASS(BindTransform, Component, _transformVariable, _rigidbodyVariable, _positionVariable, _disableAfter)
};

/// Adds its object to the list at its first frame, once.
class BindListTransform : public Component {
public:
    void AddTransformToList();

private:
    void Start() override { AddTransformToList(); }

    Handle<ScriptableListTransform> _scriptableList;

    VARNEL_CLASS(BindListTransform, Component, _scriptableList)
};

/// Writes the normalized time of what the animation component plays every frame; 0 while it plays nothing.
class AnimationTimeBinder : public Component {
    void Update() override;

    Handle<AnimationComponent> _animationComponent;
    Handle<FloatVariable> _currentAnimationStateNormalizedTime;

    VARNEL_CLASS(AnimationTimeBinder, Component, _animationComponent, _currentAnimationStateNormalizedTime)
};

/// Deactivates its object at its first frame and removes itself, for objects that must wake once first.
class ObjectDeactivator : public Component {
    void Start() override;

    VARNEL_CLASS(ObjectDeactivator, Component)
};

} // namespace varnel
