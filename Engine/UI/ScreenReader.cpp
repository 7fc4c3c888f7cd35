/*
 * Answers queries about the interface from the widgets of a new layout. Texts filters the labels,
 * while ReachableControls keeps the selectables that win a hit test at their centre. Controls,
 * Buttons and FindControl all build on that second list, so they agree on what is reachable.
 */
#include "Engine/UI/ScreenReader.h"

#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Controls/Selectable.h"
#include "Engine/UI/Graphics/TextLabel.h"

namespace varnel::ScreenReader {
namespace {

// Reads the label's placement, so a layout must have been made first; the callers here see to
// that.
bool CanBeRead(const TextLabel& label) {
    return label.IsActiveAndEnabled() && label.Placed().IsVisible() && label.Alpha() > 0 && !label.Text().empty() &&
           label.maxVisibleCharacters > 0;
}

std::vector<std::string> TextsOn(const Widget& control) {
    std::vector<std::string> texts;
    for (const Handle<TextLabel>& label : control.Owner().GetComponentsInChildren<TextLabel>())
        if (CanBeRead(*label))
            texts.push_back(label->PlainText());
    return texts;
}

std::vector<const Selectable*> ReachableControls() {
    std::vector<const Selectable*> controls;
    for (const Widget* widget : Canvases().Layout()) {
        const auto* control = dynamic_cast<const Selectable*>(widget);
        if (!control || !control->Placed().IsVisible())
            continue;
        // Only the centre is tested: a control covered there is left out even if its edges show.
        const Handle<Widget> hit = Canvases().PlacedAt(control->Placed().Center());
        // Compares objects, not widgets, because another widget on the control's own object may
        // take the hit. A hit on a child object doesn't count.
        if (hit && &hit->Owner() == &control->Owner())
            controls.push_back(control);
    }
    return controls;
}

} // namespace

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Widget* widget : Canvases().Layout())
        if (const auto* label = dynamic_cast<const TextLabel*>(widget); label && CanBeRead(*label))
            texts.push_back(label->PlainText());
    return texts;
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    for (const Selectable* control : ReachableControls()) {
        const std::vector<std::string> texts = TextsOn(*control);
        // The object's name stands in when no label on or below the control can be read.
        controls.push_back({.caption = texts.empty() ? control->Name() : texts.front(),
                            .bounds = control->Placed().ScreenBounds(),
                            .isInteractable = control->interactable});
    }
    return controls;
}

std::vector<std::string> Buttons() {
    std::vector<std::string> captions;
    for (const Control& control : Controls())
        if (control.isInteractable)
            captions.push_back(control.caption);
    return captions;
}

std::optional<Vec2> FindControl(std::string_view textOrName) {
    const std::vector<const Selectable*> controls = ReachableControls();
    // Searched from the front, so of two controls with the same text the one drawn later wins. The
    // match is exact and may be with any readable text, not just the caption.
    for (const Selectable* control : controls | std::views::reverse)
        if (control->Name() == textOrName || std::ranges::count(TextsOn(*control), textOrName) > 0)
            return control->Placed().Center();
    return std::nullopt;
}

} // namespace varnel::ScreenReader
