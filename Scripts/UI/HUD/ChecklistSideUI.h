#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/MissionSystem/Objectives/ICompletable.h"
#include "Scripts/UI/HUD/GameSideUI.h"

namespace varnel {

/// A mission's objectives as rows that tick themselves.
class ChecklistSideUI : public GameSideUI {
public:
    /// Replaces the rows; an empty list hides the panel. It keeps no pointer to an item.
    void Setup(std::span<ICompletable* const> completableItems);
    void Hide();
    void ClearItems();

private:
    void AddRow(ICompletable& item);

    /// Has a Toggle and a UIWithDescription on its root.
    Handle<Template> _itemTemplate;

    VARNEL_CLASS(ChecklistSideUI, GameSideUI, _itemTemplate)
};

} // namespace varnel
