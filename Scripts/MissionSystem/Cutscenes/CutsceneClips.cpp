/*
 * Gives cutscene clips their effects and sounds. For an effect, OnEnter obtains the object, places
 * it and starts its controller, OnUpdate feeds that controller and OnExit ends a shared effect.
 * For a sound, a named database record decides the clip, the volume and whether the actor's
 * position counts.
 */
#include "Scripts/MissionSystem/Cutscenes/CutsceneClips.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/Effects/ParticleSystemController.h"
#include "Scripts/Environment/Effects/VisualEffectController.h"

namespace varnel {

VARNEL_REGISTER(PlayFXActionClip)
VARNEL_REGISTER(PlayAnimationFromDatabase)
VARNEL_REGISTER(PlayAudioFromDatabase)

void PlayFXActionClip::OnEnter() {
    // Forgets the controller of an earlier run; otherwise OnUpdate would go on feeding it when
    // this start returns early or finds only particles.
    m_vfxController = nullptr;
    // Without an actor no effect is made: one made from a template would be left lying in the world.
    const Handle<SceneObject> actor = Actor();
    if (!actor)
        return;
    const Handle<SceneObject> fx = GetFXTransform();
    if (!fx)
        return;
    // Placed before activation, so an inactive effect does not wake at its old position. An actor
    // at (10, 0, 5) with offset (0, 2, 0) puts it at (10, 2, 5); it does not follow the actor
    // afterwards.
    fx->SetPosition(actor->Position() + _offset);
    fx->SetActive(true);
    if (const Handle<VisualEffectController> controller = fx->GetComponent<VisualEffectController>()) {
        controller->Play(actor);
        m_vfxController = controller;
    } else if (const Handle<ParticleSystemController> particles = fx->GetComponent<ParticleSystemController>()) {
        particles->Play(actor, kZero);
    } else {
        Log::Error("No vfxController or particleSystemController found for {}", fx->Name());
    }
}

// With the database source every call makes another object, so call it once per start. OnExit
// reads the template variable directly instead.
Handle<SceneObject> PlayFXActionClip::GetFXTransform() const {
    switch (_fxSourceType) {
    case FXSourceType::TemplateVariable: return _fxTemplate ? _fxTemplate->Value() : nullptr;
    case FXSourceType::GameAssetDatabase: {
        const TemplateAsset* record = GameAssetDatabase::Instance().GetTemplateAsset(_fxAssetReference);
        if (!record || !record->Template()) {
            Log::Error("FX Asset Reference is null or has no template assigned. Asset ID: {}", _fxAssetReference.ID());
            return nullptr;
        }
        return Instantiate(*record->Template());
    }
    }
    Log::Error("Unknown FX Source Type: {}", EnumName(_fxSourceType));
    return nullptr;
}

void PlayFXActionClip::OnUpdate(float, float) {
    if (m_vfxController)
        m_vfxController->SetVector3Property("Velocity", velocity);
}

void PlayFXActionClip::OnExit() {
    if (_fxSourceType != FXSourceType::TemplateVariable || !_fxTemplate)
        return;
    // The variable is read again, so the effect ended is the one it holds now.
    const Handle<SceneObject> fx = _fxTemplate->Value();
    if (!fx)
        return;
    if (const Handle<VisualEffectController> controller = fx->GetComponent<VisualEffectController>())
        controller->StopAndDisable();
    else
        fx->SetActive(false);
}

Voice PlayAudioFromDatabase::Sound(std::optional<Vec3> actorPosition) const {
    if (_audioAssetReference.ID().empty())
        return SoundClip::Sound(actorPosition);
    const AudioAsset* record = GameAssetDatabase::Instance().GetAudioAsset(_audioAssetReference);
    if (!record || !record->AudioClip()) {
        Log::Error("PlayAudioFromDatabase: no sound '{}' in the asset database", _audioAssetReference.ID());
        return {};
    }
    // A record volume of 0.5 and a clip volume of 0.8 play at 0.4. A record that is not spatial
    // drops the actor's position.
    return {record->AudioClip(), record->DefaultVolume() * volume, false,
            record->IsSpatial() ? actorPosition : std::nullopt};
}

} // namespace varnel
