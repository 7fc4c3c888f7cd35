#pragma once

#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"

namespace varnel {

/// Lets a list fill in a copied row's text without knowing how the row is built.
class UIWithDescription : public Component {
public:
    /// A row without a label is left as it is.
    void SetDescription(std::string_view description) const {
        if (_description)
            _description->SetText(description);
    }

private:
    Handle<TextLabel> _description;

    VARNEL_CLASS(UIWithDescription, Component, _description)
};

class UIWithIcon : public Component {
public:
    void SetIcon(Handle<Sprite> icon) const {
        if (_icon)
            _icon->sprite = icon;
    }

private:
    Handle<Image> _icon;

    VARNEL_CLASS(UIWithIcon, Component, _icon)
};

/// At the end of the frame; they leave the layout at once.
void DestroyRows(const SceneObject& list);

} // namespace varnel
