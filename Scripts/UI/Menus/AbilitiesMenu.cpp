/*
 * Fills a skill list, the loadout slots and a preview panel from the shared skill manager, and
 * passes purchases and slot changes back to it. Selecting a row leads through the toggle group's
 * event to PreviewSkill, which stores the skill and its id for the buttons to act on. The loadout
 * lives in the manager's ActiveSkills list, so RefreshUI redraws from there after a change. Combat
 * skills take a shorter path: previewing one writes it to a shared variable.
 */
#include "Scripts/UI/Menus/AbilitiesMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Services/Currency/CurrencyManagerSO.h"
#include "Scripts/Services/Skills/SkillManagerSO.h"
#include "Scripts/UI/Loading/LoadingMenu_Initial.h"
#include "Scripts/UI/Overlays/NotificationManagerUI.h"
#include "Scripts/UI/Rows.h"

namespace varnel {
namespace {

void Notify(std::string_view message) {
    NotificationManagerUI::Instance().ShowNotification(message, NotificationType::Info);
}

// Slots count from 0 in code and from 1 on screen: slot 0 reads "I" and slot 2 reads "III".
std::string SlotLabel(std::size_t slot) {
    return Utility::ToRomanNumeral(static_cast<int>(slot) + 1);
}

// Borrowed from the manager and fetched again on each call. Null means there is no list, which
// callers treat as zero slots.
ScriptableListSkillData* Slots() {
    const Handle<ScriptableListSkillData>& slots = SkillManagerSO::Instance().ActiveSkills;
    return slots ? slots.Get() : nullptr;
}

// The first match wins. A null skill is turned away early, since it would otherwise match a null
// entry in the list.
std::optional<std::size_t> SlotOf(const Handle<SkillData>& skill) {
    if (const ScriptableListSkillData* slots = Slots(); slots && skill)
        for (std::size_t i = 0; i < slots->Count(); ++i)
            if ((*slots)[i] == skill)
                return i;
    return std::nullopt;
}

// Ownership is tested before the price, so an unlocked skill shows no cost. A price of 1 gives "1
// star", 5 gives "5 stars".
std::string PriceText(SwingSkillID id) {
    const SkillManagerSO& manager = SkillManagerSO::Instance();
    if (manager.IsSkillUnlocked(id))
        return "Owned";
    const int price = manager.GetSkillCost(id);
    return fmt::format("{} {}", price, price == 1 ? "star" : "stars");
}

} // namespace

VARNEL_REGISTER(AbilitiesMenu)

void AbilitiesMenu::Start() {
    CurrencyManagerSO::Instance().OnStarsChanged.Subscribe(this, &AbilitiesMenu::UpdateStarsDisplay);
    // The event hands over a toggle, so the skill is read from the AbilityItemUI on the same
    // object. A toggle without one changes nothing.
    if (_skillToggleGroup)
        _skillToggleGroup->OnToggleSelected.Subscribe(this, [this](CustomToggle& toggle) {
            if (const Handle<AbilityItemUI> item = toggle.GetComponent<AbilityItemUI>())
                PreviewSkill(item->SkillData());
        });
}

void AbilitiesMenu::OnDestroy() {
    CurrencyManagerSO::Instance().OnStarsChanged.Unsubscribe(this);
}

// Returns to the skills for sale even if the combat list was showing. Rebuilding the list keeps
// the previewed skill, so its button groups are brought up to date last.
void AbilitiesMenu::RefreshUI() {
    RefreshActiveSkillsDisplay();
    ShowAerialSkills();
    RefreshStarsDisplay();
    if (m_previewedSkillId)
        UpdateSkillPreviewUI();
}

// Children without an AbilityItemUI take no index, so a decoration among the slots does not shift
// them. The positions must line up with the entries of ActiveSkills.
std::vector<Handle<AbilityItemUI>> AbilitiesMenu::SlotItems() const {
    std::vector<Handle<AbilityItemUI>> items;
    if (_activeSkillsToggleGroup)
        for (const auto& child : _activeSkillsToggleGroup->Owner().Children())
            if (const Handle<AbilityItemUI> item = child->GetComponent<AbilityItemUI>())
                items.push_back(item);
    return items;
}

// Matches by owner object, so a slot's toggle and its AbilityItemUI must sit on the same object.
// With the second slot item selected the result is 1.
std::optional<int> AbilitiesMenu::SelectedSlot() const {
    const Handle<CustomToggle> selected =
        _activeSkillsToggleGroup ? _activeSkillsToggleGroup->CurrentToggle() : nullptr;
    if (!selected)
        return std::nullopt;
    const std::vector<Handle<AbilityItemUI>> items = SlotItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (&items[i]->Owner() == &selected->Owner())
            return static_cast<int>(i);
    return std::nullopt;
}

void AbilitiesMenu::RefreshActiveSkillsDisplay() {
    const ScriptableListSkillData* slots = Slots();
    const std::size_t count = slots ? slots->Count() : 0;
    const std::vector<Handle<AbilityItemUI>> items = SlotItems();
    // Walks the items, not the list: with three items and two entries, items 0 and 1 get a skill
    // with "I" and "II", and item 2 is set up with no skill.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < count)
            items[i]->Initialize((*slots)[i], SlotLabel(i));
        else
            items[i]->Initialize(nullptr);
    }
}

void AbilitiesMenu::ShowAerialSkills() {
    const SkillManagerSO& manager = SkillManagerSO::Instance();
    // Leaves before InitializeSkills, so the rows already in the list stay.
    if (manager.FullSwingSkillData.empty()) {
        Log::Warning("SkillManagerSO or FullSwingSkillData is not initialized.");
        return;
    }
    // InitializeSkills takes a span, which needs contiguous handles, so the table's values are
    // gathered in a vector that outlives the call.
    std::vector<Handle<SkillData>> skills;
    for (const auto& [id, skill] : manager.FullSwingSkillData)
        skills.emplace_back(skill);
    InitializeSkills(skills);
}

void AbilitiesMenu::ShowCombatSkills() {
    if (_combatSkills)
        InitializeSkills(_combatSkills->Items());
}

void AbilitiesMenu::InitializeSkills(std::span<const Handle<SkillData>> skills) {
    Log::Info("Initializing skills from SkillManagerSO.FullSwingSkillData");
    // The selection goes with the items it belonged to.
    if (_skillToggleGroup)
        _skillToggleGroup->ClearSelection();
    // Old rows go before the template is checked, so a missing template leaves an empty list and
    // not a stale one.
    if (_content)
        DestroyRows(*_content);
    if (!_content || !_skillSelectionItemTemplate) {
        Log::Error("AbilitiesMenu: no skill list or item template");
        return;
    }
    for (const Handle<SkillData>& skill : skills) {
        if (!skill)
            continue;
        SceneObject& copy = Instantiate(*_skillSelectionItemTemplate, _content);
        copy.SetName(skill->SkillName());
        if (const Handle<UIWithDescription> label = copy.GetComponent<UIWithDescription>())
            label->SetDescription(ItemLabel(skill));
        if (const Handle<AbilityItemUI> item = copy.GetComponent<AbilityItemUI>()) {
            if (const std::optional<std::size_t> slot = SlotOf(skill)) {
                Log::Info("Active skill contains {}", skill->SkillName());
                item->Initialize(skill, SlotLabel(*slot));
            } else {
                Log::Info("Active skill does not contain {}", skill->SkillName());
                item->Initialize(skill);
            }
        }
        // Joining the group is what lets a selected row reach PreviewSkill through the handler set
        // in Start.
        if (const Handle<CustomToggle> toggle = copy.GetComponent<CustomToggle>(); toggle && _skillToggleGroup)
            _skillToggleGroup->AddToggle(*toggle);
    }
    if (_skillDescriptionUI)
        _skillDescriptionUI->SetActive(false);
}

void AbilitiesMenu::PreviewSkill(Handle<SkillData> skillData) {
    if (!skillData)
        return;
    if (_skillDescriptionUI)
        _skillDescriptionUI->SetActive(true);
    Log::Info("Previewing skill {}", skillData->SkillName());
    if (_skillName)
        _skillName->SetText(skillData->SkillName());
    if (_skillDescription)
        _skillDescription->SetText(skillData->Description());
    if (_skillIcon)
        _skillIcon->sprite = skillData->Icon();
    // A skill outside the sale table gets no id here, and UpdateSkillPreviewUI then hides all
    // three button groups. Both fields must be set before that call.
    m_previewedSkillId = FindSwingSkillID(skillData);
    m_previewedSkillData = skillData;
    UpdateSkillPreviewUI();
    // Previewing a combat skill also chooses it. The value is written first because ItemLabel
    // compares against it; relabelling all rows then moves "In use" from the former skill to this
    // one.
    if (IsCombatSkill(skillData) && _combatSkill) {
        _combatSkill->SetValue(skillData);
        if (_content)
            for (const auto& child : _content->Children())
                if (const Handle<AbilityItemUI> item = child->GetComponent<AbilityItemUI>())
                    if (const Handle<UIWithDescription> label = child->GetComponent<UIWithDescription>())
                        label->SetDescription(ItemLabel(item->SkillData()));
    }
}

bool AbilitiesMenu::IsCombatSkill(const Handle<SkillData>& skill) const {
    return _combatSkills && skill && std::ranges::find(_combatSkills->Items(), skill) != _combatSkills->Items().end();
}

// The sale table is asked first, so a skill in both lists shows its price or "Owned".
std::string AbilitiesMenu::ItemLabel(const Handle<SkillData>& skill) const {
    if (const std::optional<SwingSkillID> id = FindSwingSkillID(skill))
        return PriceText(*id);
    return IsCombatSkill(skill) && _combatSkill && _combatSkill->Value() == skill ? "In use" : "";
}

// Walks the table because it is keyed by id, not by skill. Null and skills outside the table both
// give nullopt.
std::optional<SwingSkillID> AbilitiesMenu::FindSwingSkillID(const Handle<SkillData>& skillData) {
    for (const auto& [id, skill] : SkillManagerSO::Instance().FullSwingSkillData)
        if (skillData && Handle<SkillData>(skill) == skillData)
            return id;
    return std::nullopt;
}

// Shows at most one group: none without an id, purchase for a locked skill, assign for an unlocked
// one outside the slots, unassign for one in a slot.
void AbilitiesMenu::UpdateSkillPreviewUI() {
    const auto show = [](const Handle<SceneObject>& group, bool isShown) {
        if (group)
            group->SetActive(isShown);
    };
    if (!m_previewedSkillId) {
        show(_purchaseUI, false);
        show(_assignUI, false);
        show(_unassignUI, false);
        return;
    }
    const SkillManagerSO& manager = SkillManagerSO::Instance();
    const int price = manager.GetSkillCost(*m_previewedSkillId);
    if (manager.IsSkillUnlocked(*m_previewedSkillId)) {
        const bool isAssigned = IsSkillAlreadyAssigned(m_previewedSkillData);
        show(_purchaseUI, false);
        show(_assignUI, !isAssigned);
        show(_unassignUI, isAssigned);
        return;
    }
    show(_purchaseUI, true);
    show(_assignUI, false);
    show(_unassignUI, false);
    if (_purchaseButtonText)
        _purchaseButtonText->SetText(fmt::format("Purchase ({} Stars)", price));
    if (_skillCostText)
        _skillCostText->SetText(std::to_string(price));
    // Must follow the price text, which it replaces. At a price of 5 the button reads "Purchase (5
    // Stars)" or, with too few stars, "Insufficient Stars"; the separate cost label shows 5 either
    // way.
    if (_purchaseButton && _purchaseButtonText && !CurrencyManagerSO::Instance().HasEnoughStars(price))
        _purchaseButtonText->SetText("Insufficient Stars");
}

void AbilitiesMenu::PurchaseSkill() {
    if (!m_previewedSkillId) {
        Notify("No skill selected for purchase!");
        return;
    }
    // Copied, because the preview may have moved to another skill when the callback names the one
    // bought.
    const SwingSkillID id = *m_previewedSkillId;
    // Shown before the request, so a callback that runs during the call still finds the overlay to
    // dismiss.
    LoadingMenu_Simple::Show();
    // The callback holds a handle and tests it before refreshing, since the menu may be gone by
    // then. The overlay is dismissed first, on success and failure alike.
    SkillManagerSO::Instance().PurchaseSkill(
        id, [menu = Handle<AbilitiesMenu>(this), id](bool success, const std::string& message) {
            if (const Handle<LoadingMenu_Simple> busy = LoadingMenu_Simple::Instance())
                Menus().Dismiss(*busy);
            if (!success) {
                Log::Warning("Purchase failed: {}", message);
                Notify("Purchase failed: " + message);
                return;
            }
            Log::Info("Purchase successful: {}", message);
            Notify(fmt::format("Successfully purchased {}!", EnumName(id)));
            if (menu)
                menu->RefreshUI();
        });
}

void AbilitiesMenu::AssignSkill() {
    if (!SelectedSlot()) {
        Notify("Select a skill to assign first!");
        return;
    }
    AssignSkillToSlot(m_previewedSkillData, std::nullopt);
}

// A given `specificIndex` wins over the selection. The id is settled before SetActiveSkill, so a
// skill without one returns with the slots unchanged; a null skill keeps SwingSkillID::Null, which
// empties the slot.
void AbilitiesMenu::AssignSkillToSlot(Handle<SkillData> skillData, std::optional<int> specificIndex) {
    const std::optional<int> slot = specificIndex ? specificIndex : SelectedSlot();
    if (!slot) {
        Notify("Select a skill slot first!");
        return;
    }
    SwingSkillID id = SwingSkillID::Null;
    if (!skillData) {
        Log::Info("Trying to unassign skill at index {}", *slot);
    } else {
        Log::Info("Trying to assign skill {} to index {}", skillData->SkillName(), *slot);
        const std::optional<SwingSkillID> found = FindSwingSkillID(skillData);
        if (!found) {
            const std::string message = "Could not find SwingSkillID for skill: " + skillData->SkillName() +
                                        " from SkillManagerSO.Instance.FullSwingSkillData";
            Log::Warning("{}", message);
            Notify(message);
            return;
        }
        id = *found;
    }
    SkillManagerSO::Instance().SetActiveSkill(*slot, id);
    const std::vector<Handle<AbilityItemUI>> items = SlotItems();
    if (*slot >= 0 && static_cast<std::size_t>(*slot) < items.size())
        items[static_cast<std::size_t>(*slot)]->Initialize(skillData);
    // Puts the numeral back on the slot just drawn without one, and swaps the assign and unassign
    // groups.
    RefreshUI();
}

void AbilitiesMenu::UnassignSkill() {
    if (!m_previewedSkillData) {
        Notify("No skill selected to unassign!");
        return;
    }
    // Goes by where the previewed skill sits, not by the selected slot: with slot 0 selected and
    // the skill in slot 1, slot 1 is emptied.
    const std::optional<std::size_t> slot = SlotOf(m_previewedSkillData);
    if (!slot) {
        Notify("This skill is not currently assigned to any slot!");
        return;
    }
    AssignSkillToSlot(nullptr, static_cast<int>(*slot));
}

bool AbilitiesMenu::IsSkillAlreadyAssigned(const Handle<SkillData>& skillData) {
    return SlotOf(skillData).has_value();
}

// Pulls the count when the menu is drawn; later changes arrive through the event subscribed in
// Start.
void AbilitiesMenu::RefreshStarsDisplay() {
    if (_starsDisplayText)
        UpdateStarsDisplay(CurrencyManagerSO::Instance().GetCurrentStars());
}

void AbilitiesMenu::UpdateStarsDisplay(int newValue) {
    if (_starsDisplayText)
        _starsDisplayText->SetText(std::to_string(newValue));
}

} // namespace varnel
