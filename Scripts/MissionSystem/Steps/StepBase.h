#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Event.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

/// One scripted step of a mission or a cinematic. Authored steps are never run: whoever runs one works on its
/// Clone, a fresh copy of every listed field, so that run-time state never touches the authored data.
///
/// A step goes: cloned -> StartStep (active) -> UpdateStep every frame -> CompleteStep, which it calls on itself when
/// its goal is reached. Steps have no failure outcome; a step that cannot reach its goal logs why.
class StepBase : public Object {
public:
    /// Raised by CompleteStep while IsStepComplete still reads false.
    Event<StepBase&> OnStepComplete;

    /// What the logs call the step: the name the content gives it, or else its kind. Clones keep it.
    [[nodiscard]] const std::string& Name() const override { return name.empty() ? Object::Name() : name; }

    /// The short text of the mission's current objective.
    [[nodiscard]] virtual std::string StepInfo() const { return info; }
    void SetStepInfo(std::string text) { info = std::move(text); }

    [[nodiscard]] bool IsStepComplete() const { return _isStepComplete; }
    /// Game seconds since StartStep last ran.
    [[nodiscard]] float ElapsedTime() const;

    /// Unstarted, with no handlers.
    [[nodiscard]] std::unique_ptr<StepBase> Clone() const;

    /// Once, when the runner starts the step. False when it could not start; runners do not act on it.
    virtual bool StartStep();
    /// Every frame while the step is active and not complete.
    virtual void UpdateStep() {}
    /// Overrides clean up first and then call this.
    virtual bool CompleteStep();
    /// The mission ended while the step was active: undo what it holds in the world (markers, the player, the HUD,
    /// music) without completing it.
    virtual void CancelStep() {}

private:
    std::string name;
    std::string info;
    bool _isStepComplete = false;
    float m_startTime = 0;

    VARNEL_CLASS(StepBase, Object, name, info)
};

/// A step of a mission sequence.
class MissionStep : public StepBase {
public:
    /// The runner goes on to the next step at once, without the fade to black and the ad.
    bool NoFade = false;

    /// Acts as NoFade for the step kinds that hand over directly.
    [[nodiscard]] virtual bool SkipAd() const { return false; }
    /// Whether the runner may go on straight after it.
    [[nodiscard]] bool HandsOverDirectly() const { return NoFade || SkipAd(); }
    /// The runner switches the dialogue camera on while a step that stages a cinematic starts.
    [[nodiscard]] virtual bool UsesDialogueCamera() const { return false; }
    /// Where the player should head for now, in world space; absent when the step leads nowhere.
    [[nodiscard]] virtual std::optional<Vec3> Target() const { return std::nullopt; }

    VARNEL_CLASS(MissionStep, StepBase, NoFade)
};

/// A step about one place in the world.
class LocationBasedMissionStep : public MissionStep {
public:
    /// World position, metres.
    Vec3 Location;

    [[nodiscard]] std::optional<Vec3> Target() const override { return Location; }

    VARNEL_CLASS(LocationBasedMissionStep, MissionStep, Location)
};

} // namespace varnel
