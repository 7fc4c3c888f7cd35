/*
 * Fills a pop-up with a title, a text and one button per entry, copied from a template. Old
 * buttons are removed first, so a repeated setup does not add to them.
 */
#include "Scripts/UI/Loading/InfoPopUpMenu.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Controls/Button.h"
#include "Scripts/UI/Rows.h"

namespace varnel {

VARNEL_REGISTER(InfoPopUpMenu)

void InfoPopUpMenu::Setup(std::string_view title, std::string_view description,
                          const std::vector<ButtonData>& buttons) {
    ClearButtons();
    if (_titleText)
        _titleText->SetText(title);
    if (_descriptionText)
        _descriptionText->SetText(description);
    // The title and text are set by now, so without these parts the pop-up shows them with no
    // buttons.
    if (!_buttonTemplate || !_buttonContainer) {
        Log::Error("InfoPopUpMenu: the pop-up has no button template or container");
        return;
    }
    for (const ButtonData& data : buttons) {
        SceneObject& copy = Instantiate(*_buttonTemplate, _buttonContainer);
        if (const Handle<UIWithDescription> caption = copy.GetComponent<UIWithDescription>())
            caption->SetDescription(data.Name);
        // The action is copied, so the caller's list need not outlive this call.
        if (const Handle<Button> button = copy.GetComponent<Button>(); button && data.OnButtonPressed)
            button->OnClick.Subscribe(this, [action = data.OnButtonPressed] { action(); });
    }
}

void InfoPopUpMenu::ClearButtons() {
    if (_buttonContainer)
        DestroyRows(*_buttonContainer);
}

} // namespace varnel
