#pragma once

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/Animation/Skeleton/Avatar.h"

namespace varnel {

class Animator;
class FullBodyIK;

/// Code that runs while a named state of an Animator plays.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    VARNEL_CLASS(StateMachineBehaviour, Object)
};

struct AnimatorState {
    AnimationTransition animation;
    /// A trigger that enters the state, or a flag that holds it for as long as it is set.
    std::string when;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    VARNEL_RECORD(AnimatorState, animation, when, behaviours)
};

/// A character's bones, parameters and named states. With an `avatar` of its own it builds the bones under its object;
/// otherwise it takes them from a model below. While it is disabled the bones are left alone, as a ragdoll needs.
class Animator : public Component {
public:
    [[nodiscard]] Handle<Avatar> GetAvatar() const { return avatar; }
    /// Also rebinds.
    void SetAvatar(Handle<Avatar> newAvatar);
    /// Moves on to the bones of the last child that is a model; without one, to bones under its own object.
    void Rebind();
    /// Takes over the avatar and bones of a model that has an Animator, which may be destroyed afterwards.
    void BindTo(SceneObject& model);

    /// Both absent while there is no avatar.
    [[nodiscard]] Handle<SceneObject> GetBone(HumanBone bone);
    /// The parent of the hips.
    [[nodiscard]] Handle<SceneObject> Model();

    /// Poses the bones, then lets the object's FullBodyIK correct them.
    void ApplyPose(const Pose& pose);

    /// Parameters need no declaring; one that was never set reads as 0 or false.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { _parameters[name] = value; }
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Enters the state that waits for it, if any.
    void SetTrigger(std::string_view name);

    /// Plays a named state through the object's AnimationComponent, adding one if need be. The state lasts until its
    /// animation ends, when the default state follows, or something else is played. Warns of an unknown name.
    bool Play(std::string_view stateName, float normalizedTime = 0);
    /// Empty outside the named states.
    [[nodiscard]] std::string_view CurrentStateName() const;

    void OnLoaded(ContentReader& reader) override;

protected:
    void Awake() override;
    void Start() override;

private:
    using States = OrderedMap<std::string, AnimatorState>;

    void Update() override;
    void Bind(SceneObject& model);
    void Enter(const States::Entry& state, float normalizedTime);
    void Leave();
    void Notify(const AnimatorState& state, void (StateMachineBehaviour::*hook)(Animator&));
    [[nodiscard]] bool IsStateOver() const;

    Handle<Avatar> avatar;
    States states;
    std::string defaultState;

    Skeleton _bones;
    Handle<FullBodyIK> _solver;
    OrderedMap<std::string, float> _parameters;
    const States::Entry* _state = nullptr;
    Handle<AnimationState> _playback;
    bool _isHeldByFlag = false;

    friend class FullBodyIK;

    VARNEL_CLASS(Animator, Component, avatar, states, defaultState)
};

} // namespace varnel
