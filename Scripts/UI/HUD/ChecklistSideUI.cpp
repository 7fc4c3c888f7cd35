/*
 * Builds one row per objective from a template and ticks it when the objective completes. Setup
 * checks its parts, clears the old rows and then adds the new ones; null items are skipped.
 */
#include "Scripts/UI/HUD/ChecklistSideUI.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Controls/Toggle.h"
#include "Scripts/UI/Rows.h"

namespace varnel {

VARNEL_REGISTER(ChecklistSideUI)

void ChecklistSideUI::Setup(std::span<ICompletable* const> completableItems) {
    if (completableItems.empty())
        return Hide();
    // Checked before anything is cleared, so a bad setup leaves the old rows in place; AddRow
    // relies on the Toggle without testing it.
    if (!_layoutGroup || !_itemTemplate || !_itemTemplate->Root().GetComponent<Toggle>())
        return Log::Error("The checklist {} needs a layout group and an item template with a Toggle", Name());
    Owner().SetActive(true);
    ClearItems();
    for (ICompletable* item : completableItems)
        if (item)
            AddRow(*item);
}

void ChecklistSideUI::AddRow(ICompletable& item) {
    Toggle& toggle = *Instantiate(*_itemTemplate, _layoutGroup->Owner()).GetComponent<Toggle>();
    // The current state is read first, because an item completed earlier may not raise its event
    // again.
    toggle.SetIsOn(item.IsCompleted());
    item.OnCompleted().Subscribe(&toggle, [&toggle] { toggle.SetIsOn(true); });

    const auto* described = dynamic_cast<const IHasDescription*>(&item);
    const Handle<UIWithDescription> label = toggle.GetComponent<UIWithDescription>();
    if (!label)
        Log::Error("Item {} does not have UIWithDescription component", PlainTypeName(typeid(item)));
    if (!described)
        Log::Error("Item {} does not implement IHasDescription", PlainTypeName(typeid(item)));
    if (label && described)
        label->SetDescription(described->Description());
}

void ChecklistSideUI::Hide() {
    ClearItems();
    Owner().SetActive(false);
}

void ChecklistSideUI::ClearItems() {
    if (_layoutGroup)
        DestroyRows(_layoutGroup->Owner());
}

} // namespace varnel
