#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// A plain table of debug texts, drawn as large black lines on white in the screen's top left corner. Nothing in
/// the game places one; it serves a quick look during development.
class GUILabels : public Component {
public:
    /// Adds the key or replaces its text.
    void SetLabel(std::string_view key, std::string_view value) { mGuiLabels[std::string(key)] = value; }
    [[nodiscard]] const OrderedMap<std::string, std::string>& Labels() const { return mGuiLabels; }

private:
    void OnGUI() override;

    OrderedMap<std::string, std::string> mGuiLabels;

    VARNEL_CLASS(GUILabels, Component)
};

} // namespace varnel
