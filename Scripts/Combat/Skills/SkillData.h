#pragma once

#include "Engine/Animation/Clips/AnimationState.h"
#include "Engine/UI/Graphics/Sprite.h"
#include "Engine/Variables/SharedList.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

/// A skill or an attack: how one use of it starts, runs each frame and stops on a character. The asset is shared by
/// all who use it and keeps the state of its last use, so one use of an asset runs at a time.
///
/// Starting plays its effect, animation and sounds; stopping puts the effect and music away. A use ends when its
/// animation does (unless `_endOnAnimationFinished` is off, or the clip loops), raising OnSkillFinished once.
class SkillData : public CustomAsset {
public:
    /// Raised with the skill and its user when that user's use ends by its animation. Several characters may play
    /// one asset at once, so a listener checks that the use is its own. Listeners subscribe per use and unsubscribe
    /// when told.
    Event<SkillData&, SceneObject&> OnSkillFinished;

    [[nodiscard]] const std::string& SkillName() const { return _skillName; }
    void SetSkillName(std::string name) { _skillName = std::move(name); }
    [[nodiscard]] Handle<Sprite> Icon() const { return _icon; }
    /// Seconds, for skills that end by time.
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] const std::string& Description() const { return _description; }
    void SetDescription(std::string description) { _description = std::move(description); }
    [[nodiscard]] const AnimationTransition& Animation() const { return _animation; }
    /// The animation state started by the last Play.
    [[nodiscard]] Handle<AnimationState> State() const { return _state; }
    void SetState(Handle<AnimationState> state) { _state = state; }
    /// Game seconds since the last Play.
    [[nodiscard]] float ElapsedTime() const;

    [[nodiscard]] virtual bool IsViable(const SceneObject& source);
    /// `targetToAttack` may be absent for skills that need no target.
    virtual void Play(SceneObject& source, Handle<SceneObject> targetToAttack);
    virtual void OnUpdate(SceneObject& /*source*/, Handle<SceneObject> /*targetToAttack*/) {}
    virtual void OnLateUpdate(SceneObject& /*source*/, Handle<SceneObject> /*targetToAttack*/) {}
    virtual void Exit(SceneObject& source, Handle<SceneObject> targetToAttack);
    virtual void DrawGizmos() {}
    virtual void DrawGUI() {}

protected:
    void Initialize() override;
    /// The effect object of this skill, created on first use; absent without one.
    [[nodiscard]] Handle<SceneObject> EffectInstance() const;

private:
    void PlayEffect(const SceneObject& source, Handle<SceneObject> targetToAttack) const;
    void PlayAnimation(SceneObject& source);
    void PlaySounds(const SceneObject& source) const;
    void OnAnimationFinished(SceneObject& user);

    AudioAssetReference _bgmAsset;
    AudioAssetReference _sfxAsset;
    std::string _skillName;
    Handle<Sprite> _icon;
    float _duration = 1;
    std::string _description;
    bool _endOnAnimationFinished = true;
    Handle<TemplateVariable> _fxTemplate;
    AnimationTransition _animation;

    Handle<AnimationState> _state;
    float m_timeStarted = 0;
    /// Whether the animation has an end to wait for: a sequence, or a clip that does not loop.
    bool m_endsWithAnimation = false;

    VARNEL_CLASS(SkillData, CustomAsset, _bgmAsset, _sfxAsset, _skillName, _icon, _duration, _description,
                 _endOnAnimationFinished, _fxTemplate, _animation)
};

class SkillDataVariable : public Variable<Handle<SkillData>> {
    VARNEL_CLASS(SkillDataVariable, Asset, value)
};

class ScriptableListSkillData : public SharedList<Handle<SkillData>> {
    VARNEL_CLASS(ScriptableListSkillData, Asset, items)
};

} // namespace varnel
