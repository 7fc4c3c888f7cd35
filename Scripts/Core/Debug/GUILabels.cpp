/*
 * Draws the stored texts one below another in a fixed white box.
 */
#include "Scripts/Core/Debug/GUILabels.h"

#include "Engine/DebugGui/DebugGui.h"

namespace varnel {
namespace {

constexpr DebugGui::Rect kArea{10, 20, 750, 500};
constexpr int kFontSize = 40;

} // namespace

VARNEL_REGISTER(GUILabels)

void GUILabels::OnGUI() {
    // An empty table draws no box either, so the corner stays clear.
    if (mGuiLabels.empty())
        return;
    const DebugGui::Box area(kArea, {}, Colors::kWhite);
    for (const auto& [key, text] : mGuiLabels)
        DebugGui::Label(text, 0, kFontSize, Colors::kBlack);
}

} // namespace varnel
