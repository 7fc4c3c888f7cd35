/*
 * Cuts a line of points into ribbon segments for the draw queue and finds the box around them.
 * Both go through WorldPoint, which honours useWorldSpace, while SetPosition and GetPosition
 * handle the stored values as they are and share CheckIndex.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Passes/DrawQueue.h"

namespace varnel {

VARNEL_REGISTER(LineRenderer)

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (CheckIndex(index))
        positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return CheckIndex(index) ? positions[index] : kZero;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{positions.empty() ? Owner().Position() : WorldPoint(0)};
    for (std::size_t i = 1; i < positions.size(); ++i)
        bounds.Encapsulate(WorldPoint(i));
    // The wider width is added to the whole size, so half of it on each side, as the ribbon
    // reaches past its points.
    return {bounds.center, bounds.size + std::max(startWidth, endWidth)};
}

void LineRenderer::Submit(DrawQueue& queue) const {
    // Below two points there is no segment, and `last` would be 0 or wrap round.
    if (positions.size() < 2)
        return;
    const Color base = material && material->HasColor("_BaseColor") ? material->GetColor("_BaseColor") * tint : tint;
    const std::size_t last = positions.size() - 1;
    const auto pointAt = [&](std::size_t i) {
        // Goes by index, not distance: the middle one of three points is at 0.5 wherever it lies.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // The tangent runs from the previous point to the next, or stops at the point itself at an
        // end, so two segments agree where they meet.
        return RibbonPoint{WorldPoint(i), WorldPoint(std::min(i + 1, last)) - WorldPoint(i == 0 ? 0 : i - 1),
                           Lerp(startWidth, endWidth, along), Lerp(startColor, endColor, along) * base};
    };
    const bool isAdditive = material && material->blend == BlendMode::Additive;
    for (std::size_t i = 0; i < last; ++i)
        queue.AddRibbon({pointAt(i), pointAt(i + 1), isOutlined, isAdditive});
}

bool LineRenderer::CheckIndex(int index) const {
    const bool exists = index >= 0 && index < PositionCount();
    if (!exists)
        Log::Error("The line of {} has {} points, so none at index {}", Name(), positions.size(), index);
    return exists;
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? positions[index] : Owner().TransformPoint(positions[index]);
}

} // namespace varnel
