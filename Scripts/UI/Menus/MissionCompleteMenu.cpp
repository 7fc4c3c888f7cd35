/*
 * Plays the result of a mission as one tween sequence and lets a rewarded ad add one star.
 * ShowMissionComplete clears what an earlier run left, then queues the title, the stars, and last
 * the button with the ad offer. m_currentStars is the count that the sequence and the ad path
 * share, and both show their stars through ShowStar, whose flags keep a star from popping in
 * twice. Awake must have gathered the stars before any of this.
 */
#include "Scripts/UI/Menus/MissionCompleteMenu.h"

#include "Engine/Tween/Tweens.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Services/Ads/AppLovinMaxController.h"
#include "Scripts/UI/Overlays/ScreenFade.h"

namespace varnel {
namespace {

constexpr int kMostStars = 3;
constexpr float kTitleStartScale = 0.8f;
constexpr float kTitleEndScale = 1.2f;

AdBase* RewardedAd() {
    const Handle<AppLovinMaxController> ads = AppLovinMaxController::Instance();
    return ads ? ads->Rewarded() : nullptr;
}

} // namespace

VARNEL_REGISTER(MissionCompleteMenu)

void MissionCompleteMenu::Awake() {
    InitializeStars();
    ResetToHidden();
}

void MissionCompleteMenu::OnDestroy() {
    // The queued callbacks use this menu and its objects, so none may run once it is gone.
    m_currentSequence.Kill();
    StopWatchingAd();
}

void MissionCompleteMenu::InitializeStars() {
    m_stars.clear();
    if (_starsParent)
        for (const auto& star : _starsParent->Children()) {
            star->SetActive(false);
            m_stars.emplace_back(*star);
        }
    // One flag per star under the same index; ShowStar checks its index against m_stars alone and
    // relies on equal lengths.
    m_starsShown.assign(m_stars.size(), false);
}

void MissionCompleteMenu::ResetToHidden() {
    if (_completeMissionButton)
        _completeMissionButton->Owner().SetActive(false);
    if (_watchAdPopUp)
        _watchAdPopUp->SetActive(false);
    if (_missionCompleteText)
        _missionCompleteText->SetAlpha(0);
    m_starsShown.assign(m_stars.size(), false);
    for (const Handle<SceneObject>& star : m_stars)
        if (star)
            star->SetActive(false);
}

void MissionCompleteMenu::ShowMissionComplete(int calculatedStars) {
    Log::Info("ShowMissionComplete with stars of {}", calculatedStars);
    // Stopped before the reset, or callbacks of an earlier run could still show stars that the new
    // result has not earned.
    m_currentSequence.Kill();
    // Keeps the count within 0 to 3: a 5 becomes 3 and a -1 becomes 0.
    m_currentStars = std::clamp(calculatedStars, 0, kMostStars);
    ResetToHidden();
    if (!_missionCompleteText || !_completeMissionButton)
        return Log::Error("The mission complete screen needs its title and its button");

    SceneObject& title = _missionCompleteText->Owner();
    title.SetLocalScale(Vec3(kTitleStartScale));
    // Fade and growth run together, from 0.8 to 1.2 of full size, and the shake follows once they
    // are done.
    Tween sequence =
        Tween::Sequence(*this)
            .Append(TweenFade(*_missionCompleteText, 1, _textRevealDuration).SetEase(Ease::OutQuad))
            .Join(TweenScale(title, kTitleEndScale, _textRevealDuration).SetEase(Ease::OutBack))
            .Append(
                TweenShakePosition(title, _textShakeDuration, {.strength = _textShakeStrength}).SetEase(Ease::OutQuad));
    // With two stars this queues star 0, a wait, star 1 and a wait, and only then the button. With
    // none the button follows the shake directly.
    for (int i = 0; i < m_currentStars; ++i)
        sequence.AppendCallback([this, i] { ShowStar(i); }).AppendInterval(_timePerStar);
    PopIn(_completeMissionButton->Owner(), sequence);
    // With three stars an ad has nothing to add, so it is not offered.
    if (m_currentStars < kMostStars && _watchAdPopUp)
        PopIn(*_watchAdPopUp, sequence);
    m_currentSequence = sequence;
}

// Joined to what comes last, so that the button and the offer pop in together.
void MissionCompleteMenu::PopIn(SceneObject& object, const Tween& sequence) const {
    // Shrunk while still hidden, so that it does not flash at full size when it is switched on.
    object.SetLocalScale(kZero);
    sequence.AppendCallback([&object] { object.SetActive(true); })
        .Join(TweenScale(object, 1, _starScaleDuration).SetEase(Ease::OutBack));
}

void MissionCompleteMenu::ShowStar(int index) {
    // An index past the end is passed over, so a screen with fewer star objects than stars earned
    // shows those it has.
    if (index < 0 || index >= static_cast<int>(m_stars.size()) || m_starsShown[index] || !m_stars[index])
        return;
    m_starsShown[index] = true;
    SceneObject& star = *m_stars[index];
    star.SetActive(true);
    AudioManager::Instance().Play(SoundName::CountingStar);
    star.SetLocalScale(kZero);
    // A sequence of its own, so it also serves the ad's star after the main one has ended. It
    // lasts twice _starScaleDuration, and killing m_currentSequence does not stop it.
    Tween::Sequence(star)
        .Append(TweenScale(star, _starScaleAmount, _starScaleDuration).SetEase(Ease::OutBack))
        .Append(TweenScale(star, 1, _starScaleDuration).SetEase(Ease::InOutQuad));
}

void MissionCompleteMenu::OnCompleteMissionClicked() {
    ScreenFade::Instance().ShowAdWithFade();
    Hide();
}

void MissionCompleteMenu::OnWatchAdClicked() {
    AdBase* ad = RewardedAd();
    if (m_currentStars >= kMostStars || !ad)
        return;
    // Attached for this showing only, and before ShowAd, so that an event raised within the call
    // is heard.
    ad->OnAdRewarded.Subscribe(this, &MissionCompleteMenu::OnAdRewarded);
    ad->OnAdClosed.Subscribe(this, &MissionCompleteMenu::StopWatchingAd);
    ad->OnAdFailedToShow.Subscribe(this, &MissionCompleteMenu::StopWatchingAd);
    if (!ad->ShowAd()) {
        // The offer stays on screen, so the player can try again.
        StopWatchingAd();
        Log::Warning("No rewarded ad is ready for a star more");
    }
}

void MissionCompleteMenu::OnAdRewarded() {
    // Comes first, so that one showing gives at most one star.
    StopWatchingAd();
    if (m_currentStars >= kMostStars)
        return;
    // The old count is the index of the next star: from two stars it shows index 2, the third, and
    // the count becomes 3.
    ShowStar(m_currentStars++);
    if (_watchAdPopUp)
        _watchAdPopUp->SetActive(false);
    // Raised after the count has gone up, so listeners receive the new total.
    OnStarEarned.RaiseGuarded(m_currentStars);
}

void MissionCompleteMenu::StopWatchingAd() {
    if (AdBase* ad = RewardedAd()) {
        // Also called when nothing is attached, as from OnDestroy on a screen whose ad was never
        // watched.
        ad->OnAdRewarded.Unsubscribe(this);
        ad->OnAdClosed.Unsubscribe(this);
        ad->OnAdFailedToShow.Unsubscribe(this);
    }
}

} // namespace varnel
