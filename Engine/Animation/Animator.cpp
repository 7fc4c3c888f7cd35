/*
 * Binds and poses a character's bones, and runs its named states through an AnimationComponent.
 * The avatar builds the skeleton under a child model or the object itself, and absent hips cause a
 * new search. Play, SetTrigger and the flags read in Update all lead to Enter, which leaves the
 * old state before it starts the next. _playback tells Update whether the state's animation is
 * still the one being played.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Animation/Skeleton/FullBodyIK.h"
#include "Engine/Animation/Skeleton/PoseSolver.h"
#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(StateMachineBehaviour)
VARNEL_REGISTER(Animator)

void Animator::SetAvatar(Handle<Avatar> newAvatar) {
    avatar = newAvatar;
    Rebind();
}

void Animator::Rebind() {
    const auto children = Owner().Children();
    // Goes from last to first, so that the newest model wins, and passes over a model that is
    // being destroyed. A child counts as a model if its Animator has an avatar or if it has an
    // object named after the hips.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const Handle<Animator> own = (*child)->GetComponent<Animator>();
        const bool hasAvatar = own && own->avatar;
        if ((*child)->IsBeingDestroyed() || !(hasAvatar || (*child)->Find(EnumName(HumanBone::Hips))))
            continue;
        // An avatar that is already set here is kept and applied to the child's bones.
        if (!avatar && hasAvatar)
            avatar = own->avatar;
        return Bind(**child);
    }
    Bind(Owner());
}

void Animator::BindTo(SceneObject& model) {
    const Handle<Animator> own = model.GetComponent<Animator>();
    // Returns before anything changes, so the present avatar and bones stay in use.
    if (!own || !own->avatar)
        return Log::Error("Animator: the model {} has no avatar", model.Name());
    avatar = own->avatar;
    Bind(model);
}

void Animator::Bind(SceneObject& model) {
    _bones = avatar ? avatar->BuildBones(model) : Skeleton{};
}

Handle<SceneObject> Animator::GetBone(HumanBone bone) {
    // The hips stand for the whole skeleton: when they are absent, all bones are bound again.
    if (!_bones[HumanBone::Hips])
        Rebind();
    return _bones[bone];
}

Handle<SceneObject> Animator::Model() {
    const Handle<SceneObject> hips = GetBone(HumanBone::Hips);
    return hips ? hips->Parent() : nullptr;
}

void Animator::ApplyPose(const Pose& pose) {
    // Bind makes bones only from an avatar, so this check also guards the use of *avatar below.
    if (!GetBone(HumanBone::Hips))
        return;
    const BoneRotations solved = SolvePose(pose, *avatar);
    for (const auto& [bone, name] : kEnumerators<HumanBone>)
        if (SceneObject* object = _bones[bone].Get())
            object->SetLocalTransform({solved.positions[bone], solved.rotations[bone], object->LocalScale()});
    if (_solver && _solver->IsEnabled())
        _solver->Solve();
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = _parameters.Find(name);
    return value ? *value : 0;
}

void Animator::SetTrigger(std::string_view name) {
    // Only the first state in order that waits for the name is entered. No parameter is stored, so
    // GetBool does not see a trigger.
    const auto state = std::ranges::find_if(states, [&](const auto& entry) { return entry.second.when == name; });
    if (state != states.end())
        Enter(*state, 0);
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const auto state = std::ranges::find(states, stateName, &States::Entry::first);
    if (state == states.end()) {
        Log::Warning("Animator: {} has no state \"{}\"", Name(), stateName);
        return false;
    }
    Enter(*state, normalizedTime);
    return true;
}

std::string_view Animator::CurrentStateName() const {
    return _state ? std::string_view(_state->first) : std::string_view();
}

void Animator::OnLoaded(ContentReader& reader) {
    if (!defaultState.empty() && !states.Contains(defaultState))
        reader.Error("defaultState", "there is no such state");
    for (const auto& [name, state] : states)
        if (!state.animation)
            reader.Error("states", fmt::format("\"{}\" has no animation", name));
}

void Animator::Awake() {
    if (!_bones[HumanBone::Hips])
        Rebind();
}

void Animator::Start() {
    const Handle<AnimationComponent> player = GetComponent<AnimationComponent>();
    // An animation that is already playing on the component is not replaced by the default state.
    if (!defaultState.empty() && !(player && player->CurrentState()))
        Play(defaultState);
}

void Animator::Update() {
    // Something else was played on the component, so the default state must not follow and cut it
    // off.
    if (_state && !(_playback && _playback->IsCurrent())) {
        Leave();
    } else if (_state && IsStateOver()) {
        Leave();
        if (!defaultState.empty())
            Play(defaultState);
    }
    // A set flag interrupts a state that is not held by one, but never a held state. When two
    // flags are set, the first state in order is entered and then shuts out the other.
    for (const States::Entry& entry : states)
        if (!(_state && _isHeldByFlag) && !entry.second.when.empty() && GetBool(entry.second.when))
            Enter(entry, 0);
    if (_state)
        Notify(_state->second, &StateMachineBehaviour::OnStateUpdate);
}

bool Animator::IsStateOver() const {
    // A held state outlasts its animation and ends only when its flag is cleared.
    return _isHeldByFlag ? !GetBool(_state->second.when) : _playback->HasEnded();
}

void Animator::Enter(const States::Entry& state, float normalizedTime) {
    Leave();
    _playback = Owner().GetOrAddComponent<AnimationComponent>().Play(state.second.animation);
    // The old state has already been left, so no named state is current after this.
    if (!_playback)
        return;
    _playback->SetNormalizedTime(normalizedTime);
    _state = &state;
    // Decided on entry: a state entered with its flag unset ends with its animation, and setting
    // the flag later makes Update enter it again as held.
    _isHeldByFlag = GetBool(state.second.when);
    Notify(state.second, &StateMachineBehaviour::OnStateEnter);
}

void Animator::Leave() {
    // Cleared before the hooks run, so that CurrentStateName is empty in OnStateExit and a nested
    // Leave does not notify twice.
    if (const States::Entry* state = std::exchange(_state, nullptr))
        Notify(state->second, &StateMachineBehaviour::OnStateExit);
}

void Animator::Notify(const AnimatorState& state, void (StateMachineBehaviour::*hook)(Animator&)) {
    for (const auto& behaviour : state.behaviours)
        if (behaviour)
            RunGuarded(*behaviour, [&] { (*behaviour.*hook)(*this); });
}

} // namespace varnel
