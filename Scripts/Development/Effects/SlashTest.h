#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/VisualEffect.h"

// Test behaviours of the effect scenes that a key or the mouse starts. Not used by the game.
namespace varnel {

/// One slash of a sequence: its object shows `delay` seconds after the one before.
struct Slash {
    Handle<SceneObject> slashObj;
    float delay = 0;

    VARNEL_RECORD(Slash, slashObj, delay)
};

/// Space plays the slashes in turn with the "attack" trigger, then hides them all a second after the last; Space is
/// ignored while a sequence runs.
class SlashTest : public Component {
public:
    static constexpr float kHideAfterSeconds = 1;

    Handle<Animator> anim;
    std::vector<Slash> slashes;
    bool attacking = false;

private:
    void Start() override;
    void Update() override;

    void HideSlashes() const;
    Routine Attack();

    VARNEL_CLASS(SlashTest, Component, anim, slashes, attacking)
};

/// The left mouse button charges a power-up: the "PowerUp" trigger, the charging sound and the level-up effect, then
/// after `delay` seconds the buff sound. A press while one runs is ignored.
class PowerUpTest : public Component {
public:
    Handle<Animator> anim;
    Handle<VisualEffect> levelUp;
    Handle<AudioSource> audioSource;
    Handle<AudioClip> chargingSFX;
    Handle<AudioClip> buffSFX;
    float delay = 0.5f;
    bool levelingUp = false;

private:
    void Update() override;
    Routine PowerUp();

    VARNEL_CLASS(PowerUpTest, Component, anim, levelUp, audioSource, chargingSFX, buffSFX, delay, levelingUp)
};

/// Fires while the left mouse button is down: the effect plays and the animator's "Firing" is set.
class Flamethrower : public Component {
public:
    Handle<VisualEffect> flamethrower;
    Handle<Animator> anim;

private:
    void Start() override;
    void Update() override;
    void SetFiring(bool isFiring) const;

    VARNEL_CLASS(Flamethrower, Component, flamethrower, anim)
};

} // namespace varnel
