/*
 * Runs one use of a skill on a character. Play shows the effect, starts the animation, notes the
 * time and plays the sounds; Exit puts away the effect and stops the music. Initialize works out
 * whether the animation has an end, and PlayAnimation then subscribes to the new state, which
 * leads through OnAnimationFinished to OnSkillFinished. That event only tells listeners: nothing
 * here calls Exit, so whoever runs the skill must do so.
 */
#include "Scripts/Combat/Skills/SkillData.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Environment/Effects/ParticleSystemController.h"
#include "Scripts/Environment/Effects/VisualEffectController.h"

namespace varnel {
namespace {

constexpr float kMusicFadeSeconds = 1;

// An empty id gives null without asking the database, since Asset throws when the content has
// none. Callers take null as no sound.
const AudioAsset* Resolve(const AudioAssetReference& reference) {
    return reference.ID().empty() ? nullptr : reference.Asset();
}

} // namespace

VARNEL_REGISTER(SkillData)
VARNEL_REGISTER(SkillDataVariable)
VARNEL_REGISTER(ScriptableListSkillData)

// Animation states drop their listeners on every play, so the end is listened for anew at each Play; this only
// decides whether there is an end to listen for.
void SkillData::Initialize() {
    CustomAsset::Initialize();
    const AnimationKind kind = _animation.Kind();
    m_endsWithAnimation = kind == AnimationKind::Sequence;
    if (kind == AnimationKind::Clip) {
        m_endsWithAnimation = !_animation.clip->IsLooping();
        if (!m_endsWithAnimation)
            Log::Info("Looping animation, skip adding new event");
    }
    OnSkillFinished.Clear();
}

float SkillData::ElapsedTime() const {
    return Time::Now() - m_timeStarted;
}

bool SkillData::IsViable(const SceneObject&) {
    return true;
}

void SkillData::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    Log::Info("Playing skill {}", Name());
    PlayEffect(source, targetToAttack);
    PlayAnimation(source);
    m_timeStarted = Time::Now();
    PlaySounds(source);
}

void SkillData::Exit(SceneObject&, Handle<SceneObject>) {
    // A visual effect controller is asked to stop and disable; an effect without one, particles
    // included, is just deactivated.
    if (const Handle<SceneObject> effect = EffectInstance()) {
        if (const Handle<VisualEffectController> controller = effect->GetComponent<VisualEffectController>())
            controller->StopAndDisable();
        else
            effect->SetActive(false);
    }
    // Only a skill with music of its own stops it, so a skill without any leaves what is playing
    // there alone.
    if (Resolve(_bgmAsset))
        AudioManager::Instance().StopBGM2(kMusicFadeSeconds);
}

Handle<SceneObject> SkillData::EffectInstance() const {
    return _fxTemplate ? _fxTemplate->Value() : nullptr;
}

void SkillData::PlayEffect(const SceneObject& source, Handle<SceneObject> targetToAttack) const {
    const Handle<SceneObject> effect = EffectInstance();
    if (!effect)
        return;
    effect->SetPosition(source.Position());
    effect->SetActive(true);
    // The visual effect controller wins when the object has both. Particles also get the target's
    // position, or kZero without a target.
    if (const Handle<VisualEffectController> controller = effect->GetComponent<VisualEffectController>())
        controller->Play(const_cast<SceneObject&>(source));
    else if (const Handle<ParticleSystemController> particles = effect->GetComponent<ParticleSystemController>())
        particles->Play(const_cast<SceneObject&>(source), targetToAttack ? targetToAttack->Position() : kZero);
    else
        Log::Error("No vfxController or particleSystemController found for {}", effect->Name());
}

void SkillData::PlayAnimation(SceneObject& source) {
    if (!_animation)
        return;
    const Handle<AnimationComponent> animation = source.GetComponent<AnimationComponent>();
    if (!animation)
        return;
    _state = animation->Play(_animation);
    if (!_state)
        return;
    // The state may be one that has played before, so it is set back to its beginning.
    _state->SetNormalizedTime(0);
    // The user is held by handle and tested when the end comes, as it may be destroyed while the
    // animation plays.
    if (m_endsWithAnimation)
        _state->OnEnd.Subscribe(this, [this, user = Handle<SceneObject>(&source)] {
            if (user)
                OnAnimationFinished(*user);
        });
}

void SkillData::PlaySounds(const SceneObject& source) const {
    if (const AudioAsset* music = Resolve(_bgmAsset))
        AudioManager::Instance().PlayBGM2(music->AudioClip(), music->DefaultVolume());
    if (const AudioAsset* sound = Resolve(_sfxAsset))
        AudioManager::Instance().Play(sound->AudioClip(), sound->DefaultVolume(),
                                      sound->IsSpatial() ? std::optional(source.Position()) : std::nullopt);
}

// Listeners remove themselves when they hear of the end of their use.
void SkillData::OnAnimationFinished(SceneObject& user) {
    if (_endOnAnimationFinished && OnSkillFinished.HasSubscribers())
        OnSkillFinished.Raise(*this, user);
}

} // namespace varnel
