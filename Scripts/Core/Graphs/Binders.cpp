/*
 * Publishes scene objects, bodies, positions and animation times into shared variables for others
 * to read. BindTransform goes through Claim, which refuses a variable that another object holds,
 * and components whose work is done go through Remove. Those that write a changing value stay and
 * do so in Update.
 */
#include "Scripts/Core/Graphs/Binders.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {
namespace {

/// What the variable holds now. A template variable's Value would make its object first.
template <class Variable>
auto Held(Variable& variable) {
    if constexpr (std::derived_from<Variable, TransformVariable>)
        return variable.Existing();
    else
        return variable.Value();
}

/// False, with a warning, when another living object holds the variable.
template <class Variable, class T>
bool Claim(Variable& variable, Handle<T> value) {
    const auto held = Held(variable);
    // An empty variable, or one that already holds this same value, can be claimed, so binding
    // again is harmless.
    if (held && held != value) {
        Log::Warning("{} is already assigned to {}", variable.Name(), held->Name());
        return false;
    }
    variable.SetValue(value);
    return true;
}

/// At once: Destroy alone would leave it running to the end of the frame.
void Remove(Component& component) {
    component.SetEnabled(false);
    component.Destroy();
}

} // namespace

VARNEL_REGISTER(BindBehaviour)
VARNEL_REGISTER(BindTransform)
VARNEL_REGISTER(BindListTransform)
VARNEL_REGISTER(AnimationTimeBinder)
VARNEL_REGISTER(ObjectDeactivator)

void BindBehaviour::Awake() {
    // Nothing is claimed here: a later component with the same variable replaces the earlier one.
    if (_behaviourVariable)
        _behaviourVariable->SetValue(this);
    else
        Log::Error("BindBehaviour on {}: no variable set", Name());
}

void BindTransform::Awake() {
    if (_transformVariable && !Claim(*_transformVariable, Handle<SceneObject>(Owner()))) {
        Remove(*this);
        return;
    }
    const Handle<Rigidbody> body = GetComponent<Rigidbody>();
    if (_rigidbodyVariable && body && !Claim(*_rigidbodyVariable, body)) {
        Remove(*this);
        return;
    }
    // Reached only when no claim was refused, so a rejected duplicate is not deactivated by this
    // switch.
    if (_disableAfter)
        Owner().SetActive(false);
    // Only the position needs Update; without that variable the component has nothing left to do.
    if (!_positionVariable)
        Remove(*this);
}

void BindTransform::Update() {
    if (_positionVariable)
        _positionVariable->SetValue(Owner().Position());
}

void BindListTransform::AddTransformToList() {
    if (_scriptableList)
        _scriptableList->Add(Owner());
    else
        Log::Error("BindListTransform on {}: no list set", Name());
}

void AnimationTimeBinder::Update() {
    if (!_animationComponent || !_currentAnimationStateNormalizedTime)
        return;
    const Handle<AnimationState> state = _animationComponent->CurrentState();
    // The zero overwrites the last time, so readers do not see a stale value once the animation
    // has ended.
    _currentAnimationStateNormalizedTime->SetValue(state ? state->NormalizedTime() : 0);
}

void ObjectDeactivator::Start() {
    // Running in Start rather than Awake lets the object's components wake before it is switched
    // off.
    Owner().SetActive(false);
    Remove(*this);
}

} // namespace varnel
