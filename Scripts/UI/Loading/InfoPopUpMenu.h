#pragma once

#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Menu.h"

namespace varnel {

/// A pop-up with a title, a text and a row of named buttons. It never closes itself: each button's action decides.
class InfoPopUpMenu : public Menu<InfoPopUpMenu> {
public:
    struct ButtonData {
        std::string Name;
        /// Nothing happens when empty.
        std::function<void()> OnButtonPressed;
    };

    /// Replaces the buttons with these, in order.
    void Setup(std::string_view title, std::string_view description, const std::vector<ButtonData>& buttons);
    void ClearButtons();

private:
    Handle<TextLabel> _titleText;
    Handle<TextLabel> _descriptionText;
    /// A button with a UIWithDescription on its root for the caption.
    Handle<Template> _buttonTemplate;
    Handle<SceneObject> _buttonContainer;

    VARNEL_CLASS(InfoPopUpMenu, MenuBase, _titleText, _descriptionText, _buttonTemplate, _buttonContainer)
};

} // namespace varnel
