/*
 * Fills the mission screens from the campaigns in MissionManagerSO and starts the mission the
 * player picks. A click on a campaign entry hands its data to the mission menu, which makes a
 * button per mission; a click on a button opens the details, and playing from there starts the
 * mission and closes the menus. Entries and menu keep plain pointers to the campaign data, so that
 * data must stay in place while they are in use. Rows are rebuilt rather than updated, and old
 * ones linger as children until the frame ends.
 */
#include "Scripts/UI/Menus/MissionMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/UI/Menus/MainMenu.h"
#include "Scripts/UI/Rows.h"

#include <algorithm>
#include <charconv>

namespace varnel {
namespace {

constexpr int kLevelFromText = -1;

// The event goes out only after the mission has been started, with the pressing component's object
// as its source. Without a mission it is not raised at all.
void StartMission(const Handle<MissionSequence>& mission, const Handle<ScriptableEventObject>& pressed,
                  SceneObject& source) {
    if (!mission) {
        Log::Error("MissionMenu: no mission to start");
        return;
    }
    mission->StartMission();
    if (pressed)
        pressed->Raise(Handle<Object>(&source));
}

} // namespace

VARNEL_REGISTER(MissionCampaignItem)
VARNEL_REGISTER(MissionButtonUI)
VARNEL_REGISTER(MissionMenu)
VARNEL_REGISTER(MissionDetailsMenu)

void MissionCampaignItem::Setup(const MissionCampaignData& missionCampaignData) {
    m_missionCampaignData = &missionCampaignData;
    if (_campaignNameText)
        _campaignNameText->SetText(missionCampaignData.CampaignName);
    if (_campaignImage)
        _campaignImage->sprite = missionCampaignData.CampaignImage;
}

void MissionCampaignItem::OnCampaignClicked() {
    // Before Setup, or with no mission menu, a click does nothing.
    if (const Handle<MissionMenu> menu = MissionMenu::Instance(); menu && m_missionCampaignData)
        menu->GenerateMissionList(*m_missionCampaignData);
}

void MissionButtonUI::Setup(Handle<MissionSequence> missionSequence, int level) {
    _missionSequence = missionSequence;
    const Handle<Button> button = GetComponent<Button>();
    if (button)
        button->OnClick.Subscribe(this, &MissionButtonUI::OpenMissionDetails);
    const bool hasMission = static_cast<bool>(missionSequence);
    if (_btnImage)
        _btnImage->sprite = hasMission ? _activeSprite : _inactiveSprite;
    // This state holds only while the OnActivate and OnDeactivate methods run. The assignment
    // further down then narrows it to unlocked missions.
    if (button)
        button->interactable = hasMission;
    // Both lists are called on each Setup with opposite values: with a mission, OnActivate gets
    // true and OnDeactivate gets false.
    OnActivate.Invoke(*this, {Json(hasMission)});
    OnDeactivate.Invoke(*this, {Json(!hasMission)});
    const bool isUnlocked = hasMission && missionSequence->Unlocked;
    if (_lockImage)
        _lockImage->Owner().SetActive(!isUnlocked);
    // Reads the number at the start of the label, so a text of "12" gives level 12. It has to
    // happen before the label is rewritten below.
    if (level == kLevelFromText && _levelText) {
        const std::string& text = _levelText->Text();
        std::from_chars(text.data(), text.data() + text.size(), level);
    }
    _level = level;
    if (_levelText)
        _levelText->SetText(std::to_string(level));
    // Has to come after the content's calls, so that the lock has the last word on whether the
    // button can be pressed.
    if (button)
        button->interactable = isUnlocked;
    if (!_starsContainer)
        return;
    const int stars = hasMission ? missionSequence->Stars : 0;
    int slot = 0;
    // Slots follow child order: with 2 stars and 3 children, slots 0 and 1 get the collected
    // colour and slot 2 the other. A child without an image still uses up a slot.
    for (const auto& star : _starsContainer->Children()) {
        if (const Handle<Image> image = star->GetComponent<Image>())
            image->color = slot < stars ? _collectedStarColor : _uncollectedStarColor;
        ++slot;
    }
}

void MissionButtonUI::OpenMissionDetails() {
    if (const Handle<MissionDetailsMenu> details = MissionDetailsMenu::Show())
        details->Setup(_missionSequence);
}

void MissionButtonUI::PlayMission() {
    StartMission(_missionSequence, _missionButtonPressedEvent, Owner());
}

void MissionButtonUI::ShowMissionDetails() {
    if (_missionSequence)
        OnShowMissionDetails.Invoke(*this, {Json(_missionSequence->Name())});
}

Event<>& MissionMenu::OnMissionDataUpdated() {
    // The local type gives this event an identity of its own in Service, apart from other events
    // without arguments.
    struct MissionDataUpdated : Event<> {};
    return Service<MissionDataUpdated>();
}

void MissionMenu::Start() {
    GenerateMissionCampaignList();
    OnMissionDataUpdated().Subscribe(this, &MissionMenu::RefreshCurrentMissionList);
}

void MissionMenu::GenerateMissionCampaignList() {
    // The campaigns are brought to the front before the checks, so the screen is in a defined
    // state even when the list cannot be built.
    OpenMissionList(false);
    ClearMissionCampaignList();
    if (!_missionCampaignItemTemplate || !_missionCampaignContainer) {
        Log::Error("MissionMenu: no campaign entry template or container");
        return;
    }
    for (const auto& [key, campaign] : MissionManagerSO::Instance().Missions) {
        if (!campaign.Active)
            continue;
        SceneObject& entry = Instantiate(*_missionCampaignItemTemplate, _missionCampaignContainer);
        if (const Handle<MissionCampaignItem> item = entry.GetComponent<MissionCampaignItem>())
            item->Setup(campaign);
    }
}

void MissionMenu::OpenMissionList(bool isOpen) {
    if (_campaignsUI)
        _campaignsUI->SetActive(!isOpen);
    if (_missionsUI)
        _missionsUI->SetActive(isOpen);
}

void MissionMenu::ClearMissionCampaignList() {
    if (_missionCampaignContainer)
        DestroyRows(*_missionCampaignContainer);
}

void MissionMenu::GenerateMissionList(const MissionCampaignData& campaignMissionData) {
    _currentCampaign = &campaignMissionData;
    if (_currentCampaignNameText)
        _currentCampaignNameText->SetText(campaignMissionData.CampaignName);
    OpenMissionList(true);
    ClearMissionList();
    // The old buttons are already cleared here, so a failure leaves an empty list and not another
    // campaign's missions.
    if (!_missionButtonTemplate || !_missionButtonContainer) {
        Log::Error("MissionMenu: no mission button template or container");
        return;
    }
    for (std::size_t i = 0; i < campaignMissionData.Missions.size(); ++i) {
        SceneObject& copy = Instantiate(*_missionButtonTemplate, _missionButtonContainer);
        if (const Handle<MissionButtonUI> button = copy.GetComponent<MissionButtonUI>()) {
            // Levels count from 1: the mission at index 0 becomes level 1.
            button->Setup(campaignMissionData.Missions[i], static_cast<int>(i) + 1);
            _currentMissionButtons.push_back(button);
        }
    }
    std::ranges::stable_sort(_currentMissionButtons, {}, [](const Handle<MissionButtonUI>& b) { return b->Level(); });
    // Rows destroyed a moment ago still count as children. With 5 old rows and 3 new buttons there
    // are 8 children, so first is 5 and the buttons take places 5, 6 and 7, behind the old rows.
    const std::size_t first = _missionButtonContainer->Children().size() - _currentMissionButtons.size();
    for (std::size_t i = 0; i < _currentMissionButtons.size(); ++i)
        _currentMissionButtons[i]->Owner().SetSiblingIndex(first + i);
}

void MissionMenu::ClearMissionList() {
    if (_missionButtonContainer)
        DestroyRows(*_missionButtonContainer);
    _currentMissionButtons.clear();
}

void MissionMenu::RefreshCurrentMissionList() {
    // A hidden list needs no refresh, because opening a campaign builds its list afresh.
    if (_currentCampaign && _missionsUI && _missionsUI->IsActiveInHierarchy())
        GenerateMissionList(*_currentCampaign);
}

void MissionMenu::OnBackPressed() {
    if (_missionsUI && _missionsUI->IsActiveSelf())
        OpenMissionList(false);
    else
        MenuBase::OnBackPressed();
}

void MissionDetailsMenu::Setup(Handle<MissionSequence> missionSequence) {
    // Without a mission both texts are emptied, so nothing of the mission shown before remains.
    m_missionSequence = missionSequence;
    if (_missionNameText)
        _missionNameText->SetText(missionSequence ? missionSequence->Title : "");
    if (_missionDescriptionText)
        _missionDescriptionText->SetText(missionSequence ? missionSequence->Description : "");
}

void MissionDetailsMenu::PlayMission() {
    StartMission(m_missionSequence, _missionButtonPressedEvent, Owner());
    // The screens close whether or not there was a mission to start.
    Hide();
    MissionMenu::Hide();
    MainMenu::Hide();
}

} // namespace varnel
