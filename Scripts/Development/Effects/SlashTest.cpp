/*
 * Plays effects and animations in answer to Space or the left mouse button. SlashTest and
 * PowerUpTest each set a busy flag before starting a routine, and the routine clears it at its
 * end. Flamethrower needs no routine and follows the button directly.
 */
#include "Scripts/Development/Effects/SlashTest.h"

#include "Engine/Input/Input.h"
#include "Engine/Loop/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {
namespace {

constexpr std::string_view kSpace = "<Keyboard>/space";
constexpr std::string_view kFire = "<Mouse>/leftButton";

} // namespace

VARNEL_REGISTER(SlashTest)
VARNEL_REGISTER(PowerUpTest)
VARNEL_REGISTER(Flamethrower)

void SlashTest::Start() {
    HideSlashes();
}

void SlashTest::Update() {
    if (attacking || !Input().WasPressed(kSpace))
        return;
    attacking = true;
    if (anim)
        anim->SetTrigger("attack");
    StartRoutine(Attack());
}

void SlashTest::HideSlashes() const {
    for (const Slash& slash : slashes)
        if (slash.slashObj)
            slash.slashObj->SetActive(false);
}

// The delays add up: with 0.2 and 0.3 the slashes show at about 0.2 s and 0.5 s, and all hide at
// about 1.5 s. A slash without an object still takes its delay.
Routine SlashTest::Attack() {
    for (const Slash& slash : slashes) {
        co_await Seconds(slash.delay);
        if (slash.slashObj)
            slash.slashObj->SetActive(true);
    }
    co_await Seconds(kHideAfterSeconds);
    HideSlashes();
    attacking = false;
}

void PowerUpTest::Update() {
    // The animator is required here, while the sounds and the effect are optional.
    if (!anim || levelingUp || !Input().WasPressed(kFire))
        return;
    anim->SetTrigger("PowerUp");
    if (audioSource && chargingSFX)
        audioSource->PlayOneShot(chargingSFX);
    if (levelUp)
        levelUp->Play();
    levelingUp = true;
    StartRoutine(PowerUp());
}

Routine PowerUpTest::PowerUp() {
    co_await Seconds(delay);
    if (audioSource && buffSFX)
        audioSource->PlayOneShot(buffSFX);
    // Cleared as the buff sound starts, so a new charge can begin while it is still playing.
    levelingUp = false;
}

void Flamethrower::Start() {
    SetFiring(false);
}

// Reacts to the press and the release, so the effect is not restarted each frame while the button
// is held.
void Flamethrower::Update() {
    if (Input().WasPressed(kFire))
        SetFiring(true);
    else if (Input().WasReleased(kFire))
        SetFiring(false);
}

void Flamethrower::SetFiring(bool isFiring) const {
    if (flamethrower) {
        if (isFiring)
            flamethrower->Play();
        else
            flamethrower->Stop();
    }
    if (anim)
        anim->SetBool("Firing", isFiring);
}

} // namespace varnel
