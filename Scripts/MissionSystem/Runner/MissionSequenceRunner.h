#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Assets/AssetReferences.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Core/Variables/PlayerFeats.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"

#include <set>

namespace varnel {

class AudioClip;
class DayNightManager;

/// Plays one mission on a clone of its sequence, on an object of its own that the game manager makes from a template
/// for each mission. It sets the stage (music, time of day, objectives), opens a campaign mission with a fade to black
/// and an ad, then runs the steps one at a time, or a parallel block together with the step after it, polling them
/// every frame and fading between them unless a step hands over directly. After the last step it ends with success:
/// stars from the experience earned, the cloud save and the result screen. Ending, early or not, puts the world back
/// (active steps cleaned up, entities removed, health, clock and music restored) and destroys the runner's object.
/// At most one runner lives at a time.
class MissionSequenceRunner : public Component {
public:
    static constexpr float kAdTimeout = 1.0f;

    /// The running mission's runner; absent between missions.
    [[nodiscard]] static Handle<MissionSequenceRunner> Instance();
    /// Game seconds at which the last runner was destroyed; 0 before any.
    [[nodiscard]] static float LastMissionTime();

    /// Starts the mission on a clone of `sequence`. A second live runner logs an error and stays inert.
    void Initialize(const MissionSequence& sequence);
    /// Goes on to the next step or block; the continuation of every transition.
    void ProcessNextMission();
    /// The side banner's text; with two or more active steps the banner lists them instead.
    void UpdateMissionInfo(std::string_view info);
    /// Ends the mission; success produces the result. Later transitions and callbacks do nothing.
    void EndMission(bool isSuccess);
    void ForceEndMissionSequence();
    /// The campaign's mission at `missionId`; absent, with a warning, when there is none.
    [[nodiscard]] static Handle<MissionSequence> GetMissionSequence(const std::string& campaignId, int missionId);
    /// While the runner lives and the cutscene player plays, its letterbox drives the screen fade: clear at full
    /// bars, black without. A fade under way wins.
    void OnLetterboxGUI(float completion);

    /// The clone being run; absent before Initialize.
    [[nodiscard]] const MissionSequence* StartedSequence() const { return m_startedSequence.get(); }
    [[nodiscard]] std::span<MissionStep* const> ActiveMissions() const { return m_activeMissions; }
    [[nodiscard]] int CurrentMissionIndex() const { return currentMissionIndex; }

    // Experience
    [[nodiscard]] int GetExpAmount(ExpGainAction action) const;
    [[nodiscard]] int CalculateTotalPossibleExp() const;
    [[nodiscard]] int CalculateTotalPerformedExp() const;
    /// 0 to 3 by the thresholds, each reached when met exactly.
    [[nodiscard]] int CalculateStars(int exp) const;
    /// False when the action was already awarded in this mission.
    bool TryPerformExpGain(ExpGain& expGain);
    [[nodiscard]] std::span<const ExpGain> PossibleExpGains() const { return m_possibleExpGains; }

private:
    void OnDestroy() override;
    void Update() override;

    void CacheMusic();
    void PlayMissionMusic() const;
    void SetMissionTimeOfDay(TimeOfDay phase);
    void OpenCampaignMission();
    void StartBlockOrStep();
    void StartStep(MissionStep& step);
    void ShowStepMarkers(const MissionStep& step) const;
    void UpdateDialogueCamera(std::span<MissionStep* const> startedSteps) const;
    void PollActiveSteps();
    void BeginTransition(const MissionStep* finished);
    void FadeThen(void (MissionSequenceRunner::*next)());
    void OfferInterstitial();
    bool TryShowInterstitial();
    Routine WaitForInterstitial();
    void OnAdClosed();
    void UnsubscribeFromAd();
    void CleanUpMission();
    void CancelActiveSteps();

    // Experience
    void InitializeExpGainTracking();
    void SubscribeToExpGainEvents();
    void ShowExpGainPopup(const ExpGain& expGain) const;
    void AutoCompleteMissionExpGain();
    void ProduceResult();
    /// The sequence's reward skills, given for nothing.
    void GrantRewardSkills() const;
    void SaveMissionCompletion(int stars) const;
    void ClearExpGainData();

    void RestoreTimeOfDay() const;
    void RestoreMusic() const;

    std::unique_ptr<MissionSequence> m_startedSequence;
    int currentMissionIndex = -1;
    /// The step during which the letterbox last gave way to a fade under way.
    int m_fadeSkippedAtIndex = -1;
    Handle<TemplateVariable> _missionLocationIndicator;
    Handle<TemplateVariable> _infoUI;
    Handle<TemplateVariable> _checklistUI;
    AudioAssetReference _audioAssetRef;
    int _oneStarThreshold = 30;
    int _twoStarThreshold = 60;
    int _threeStarThreshold = 90;

    std::vector<ExpGain> m_possibleExpGains;
    std::vector<ExpGain*> m_performedExpGains;
    std::set<ExpGainAction> m_performedActions;
    bool m_processingMissionTransition = false;
    bool _hasEnded = false;
    std::vector<MissionStep*> m_activeMissions;
    Handle<DayNightManager> m_dayNightManager;
    Handle<AudioClip> m_cachedBGMClip;
    float m_cachedBGMVolume = 0;
    RoutineHandle _adWait;

    VARNEL_CLASS(MissionSequenceRunner, Component, _missionLocationIndicator, _infoUI, _checklistUI, _audioAssetRef,
                 _oneStarThreshold, _twoStarThreshold, _threeStarThreshold, ForceEndMissionSequence)
};

} // namespace varnel
