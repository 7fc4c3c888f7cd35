#pragma once

#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/TextLabel.h"

namespace varnel {

/// Lets a list fill in a copied row's text without knowing how the row is built.
class UIWithDescription : public Component {
public:
    void SetDescription(std::string_view text) const { description->SetText(text); }

private:
    Handle<TextLabel> description;

    VARNEL_CLASS(UIWithDescription, Component, description)
};

class UIWithIcon : public Component {
public:
    void SetIcon(Handle<Sprite> sprite) const { icon->sprite = sprite; }

private:
    Handle<Image> icon;

    VARNEL_CLASS(UIWithIcon, Component, icon)
};

/// At the end of the frame; they leave the layout at once.
void DestroyRows(const SceneObject& list);

} // namespace varnel
