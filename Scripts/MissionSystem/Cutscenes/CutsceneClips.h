#pragma once

#include "Engine/Sequencer/ActionClip.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class VisualEffectController;

VARNEL_DEFINE_ENUM(FXSourceType, TemplateVariable, GameAssetDatabase)

/// Shows a visual effect at the actor for the clip's length: at the actor's position plus `_offset` (world axes) when
/// the clip starts, fed `velocity` every frame. A shared effect is stopped at the end; one made from the asset
/// database is a new instance on every start and stays in the scene.
class PlayFXActionClip : public ActionClip {
public:
    Vec3 velocity{0, 0, 0};

    void OnEnter() override;
    void OnUpdate(float time, float previousTime) override;
    void OnExit() override;
    /// The effect's object; absent, with an error, when the source has none.
    [[nodiscard]] Handle<SceneObject> GetFXTransform() const;

private:
    FXSourceType _fxSourceType = FXSourceType::TemplateVariable;
    Handle<TemplateVariable> _fxTemplate;
    TemplateAssetReference _fxAssetReference;
    Vec3 _offset{0, 0, 0};
    Handle<VisualEffectController> m_vfxController;

    VARNEL_CLASS(PlayFXActionClip, ActionClip, velocity, _fxSourceType, _fxTemplate, _fxAssetReference, _offset)
};

/// An animator clip that names the animation record it came from; it plays like any animator clip.
class PlayAnimationFromDatabase : public AnimatorClip {
public:
    [[nodiscard]] const varnel::AnimationAssetReference& AnimationAssetReference() const {
        return _animationAssetReference;
    }
    void SetAnimationAssetReference(varnel::AnimationAssetReference reference) {
        _animationAssetReference = std::move(reference);
    }

private:
    varnel::AnimationAssetReference _animationAssetReference;

    VARNEL_CLASS(PlayAnimationFromDatabase, AnimatorClip, _animationAssetReference)
};

/// A sound clip that plays the sound record it names, at the record's volume scaled by the clip's, and at the actor
/// when the record is spatial. Without a record it plays the clip's own sound; a named record that is missing is an
/// error.
class PlayAudioFromDatabase : public SoundClip {
public:
    [[nodiscard]] const AudioAssetReference& AudioReference() const { return _audioAssetReference; }
    void SetAudioReference(AudioAssetReference reference) { _audioAssetReference = std::move(reference); }

protected:
    [[nodiscard]] Voice Sound(std::optional<Vec3> actorPosition) const override;

private:
    AudioAssetReference _audioAssetReference;

    VARNEL_CLASS(PlayAudioFromDatabase, SoundClip, _audioAssetReference)
};

} // namespace varnel
