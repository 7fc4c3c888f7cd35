#include "Engine/UI/Drawing/DrawList.h"

namespace varnel {
namespace {

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr Vec3 kGreyedOut{0.62f, 0.64f, 0.74f};

glm::u8vec4 Shade(Color color, const Placement& placement) {
    const Vec4 tinted = glm::clamp((color * placement.tint).Rgba(), 0.0f, 1.0f);
    const Vec3 rgb = placement.isGreyedOut ? kGreyedOut * Dot(Vec3(tinted), kLuminance) : Vec3(tinted);
    return Vec4(rgb, 1) * (tinted.a * 255) + 0.5f;
}

} // namespace

DrawList::Edge DrawList::Edge::OfGlyph(float pixelsPerEm, float spread) {
    constexpr float kValuePerEm = 0.5f / Font::kFieldReach;
    const float gain = pixelsPerEm / kValuePerEm;
    // An empty texel must stay clear, however small the text or thick the outline.
    return {gain, std::min(0.5f - (0.5f - spread * kValuePerEm) * gain, 0.0f)};
}

void DrawList::Build(std::span<Widget* const> widgets) {
    // Pictures drawn coarser for an earlier, fuller screen are drawn finely again once they would fit.
    const bool isRefining = _atlas.CanRefine();
    if (isRefining)
        _atlas.Refine();
    PaintAll(widgets);
    if (!_atlas.HasOverflowed())
        return;
    // Back to the detail that fitted; or first as it is, in case the atlas only holds pictures of earlier frames.
    // Then coarser, until the frame fits.
    if (isRefining)
        _atlas.UndoRefine();
    else
        _atlas.Clear();
    PaintAll(widgets);
    while (_atlas.HasOverflowed() && _atlas.SpriteDetail() > Atlas::kCoarsestSpriteDetail) {
        _atlas.Coarsen();
        PaintAll(widgets);
    }
}

void DrawList::PaintAll(std::span<Widget* const> widgets) {
    _atlas.BeginFrame();
    _vertices.clear();
    _batches.clear();
    for (Widget* widget : widgets)
        if (widget->Placed().IsVisible())
            widget->Paint(*this);
}

void DrawList::Place(const Placement& placement) {
    _placement = placement;
    if (_batches.empty() || _batches.back().clip != placement.clip)
        _batches.push_back({placement.clip, _vertices.size(), 0});
}

void DrawList::AddQuad(const Rect& local, const Rect& texels, Color color, Edge edge) {
    const auto corner = [&](Vec2 share) {
        return Corner{local.min + local.size * share, texels.min + texels.size * share};
    };
    AddTriangle({corner({0, 0}), corner({1, 0}), corner({1, 1})}, color, edge);
    AddTriangle({corner({0, 0}), corner({1, 1}), corner({0, 1})}, color, edge);
}

void DrawList::AddTriangle(const std::array<Corner, 3>& corners, Color color, Edge edge) {
    const glm::u8vec4 shade = Shade(color, _placement);
    for (const Corner& corner : corners)
        _vertices.push_back({_placement.ToScreen(corner.local), corner.texel / Vec2(Atlas::kSize), edge, shade});
    _batches.back().vertexCount += corners.size();
}

} // namespace varnel
