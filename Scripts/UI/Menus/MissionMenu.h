#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/MissionSystem/Campaigns/MissionManagerSO.h"

namespace varnel {

/// A campaign's entry on the mission screen: its name and picture. A click opens its missions.
class MissionCampaignItem : public Component {
public:
    /// `missionCampaignData` must outlive the entry: it lives in MissionManagerSO.
    void Setup(const MissionCampaignData& missionCampaignData);
    void OnCampaignClicked();

private:
    Handle<TextLabel> _campaignNameText;
    Handle<Image> _campaignImage;

    const MissionCampaignData* m_missionCampaignData = nullptr;

    VARNEL_CLASS(MissionCampaignItem, Component, _campaignNameText, _campaignImage, OnCampaignClicked)
};

/// A mission's button: its level number, a lock while locked, and a star per slot, tinted by whether it was earned.
/// A click opens the mission's details; only an unlocked mission can be pressed.
class MissionButtonUI : public Component {
public:
    /// A `level` of -1 keeps the number that the level text shows.
    void Setup(Handle<MissionSequence> missionSequence, int level);
    void OpenMissionDetails();
    /// Starts the mission without closing any screen.
    void PlayMission();
    /// Passes the mission, when there is one, to what content lists under OnShowMissionDetails.
    void ShowMissionDetails();
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] Handle<MissionSequence> Mission() const { return _missionSequence; }

private:
    Handle<Image> _btnImage;
    Handle<Sprite> _activeSprite;
    Handle<Sprite> _inactiveSprite;
    Handle<TextLabel> _levelText;
    Handle<Image> _lockImage;
    Handle<SceneObject> _starsContainer;
    Color _collectedStarColor = Colors::kWhite;
    Color _uncollectedStarColor = Colors::kBlack;
    Handle<ScriptableEventObject> _missionButtonPressedEvent;

    Handle<MissionSequence> _missionSequence;
    /// Called in Setup with true when the button has a mission.
    MethodCalls OnActivate;
    /// Called in Setup with true when the button has no mission.
    MethodCalls OnDeactivate;
    /// Called by ShowMissionDetails with the mission.
    MethodCalls OnShowMissionDetails;
    int _level = 0;

    VARNEL_CLASS(MissionButtonUI, Component, _btnImage, _activeSprite, _inactiveSprite, _levelText, _lockImage,
                 _starsContainer, _collectedStarColor, _uncollectedStarColor, _missionButtonPressedEvent, OnActivate,
                 OnDeactivate, OnShowMissionDetails, OpenMissionDetails, PlayMission, ShowMissionDetails)
};

/// Campaigns, then the missions of one. The campaign list is built once, on the first frame; the mission list each
/// time a campaign opens, and again when a saved result arrives while it shows.
class MissionMenu : public Menu<MissionMenu> {
public:
    /// Raised after the mission runner has tried to save a result.
    [[nodiscard]] static Event<>& OnMissionDataUpdated();

    void GenerateMissionCampaignList();
    void OpenMissionList(bool isOpen);
    void ClearMissionCampaignList();
    void GenerateMissionList(const MissionCampaignData& campaignMissionData);
    void ClearMissionList();
    void RefreshCurrentMissionList();
    /// From the mission list back to the campaigns; from the campaigns, closes the screen.
    void OnBackPressed() override;

    [[nodiscard]] const std::vector<Handle<MissionButtonUI>>& MissionButtons() const { return _currentMissionButtons; }

private:
    void Start() override;

    Handle<Template> _missionButtonTemplate;
    Handle<Template> _missionCampaignItemTemplate;
    Handle<SceneObject> _missionButtonContainer;
    Handle<SceneObject> _missionCampaignContainer;
    Handle<SceneObject> _missionsUI;
    Handle<SceneObject> _campaignsUI;
    Handle<TextLabel> _currentCampaignNameText;

    const MissionCampaignData* _currentCampaign = nullptr;
    std::vector<Handle<MissionButtonUI>> _currentMissionButtons;

    VARNEL_CLASS(MissionMenu, MenuBase, _missionButtonTemplate, _missionCampaignItemTemplate, _missionButtonContainer,
                 _missionCampaignContainer, _missionsUI, _campaignsUI, _currentCampaignNameText, OnBackPressed)
};

/// A mission's title and description, and the button that plays it.
class MissionDetailsMenu : public Menu<MissionDetailsMenu> {
public:
    void Setup(Handle<MissionSequence> missionSequence);
    /// Starts the mission, then closes this screen, the mission screen and the main menu: play resumes at once,
    /// without the countdown.
    void PlayMission();

private:
    Handle<TextLabel> _missionNameText;
    Handle<TextLabel> _missionDescriptionText;
    Handle<ScriptableEventObject> _missionButtonPressedEvent;

    Handle<MissionSequence> m_missionSequence;

    VARNEL_CLASS(MissionDetailsMenu, MenuBase, _missionNameText, _missionDescriptionText, _missionButtonPressedEvent,
                 PlayMission)
};

} // namespace varnel
