/*
 * Measures a group's active children, then sets them in a line along one axis. PreferredSize
 * rebuilds the slot list and has MeasureSlots size each slot. Arrange calls it first, then hands
 * the same slots to PlaceSlots, which shares out spare room and sets positions. Each measurement
 * overwrites the slots of the last one.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

namespace varnel {
namespace {

float GrowOf(const LayoutGroup::Slot& slot) {
    const Handle<RectTransform> rect = slot.child->GetComponent<RectTransform>();
    return rect ? std::max(rect->grow, 0.0f) : 0;
}

float TotalGrow(std::span<const LayoutGroup::Slot> slots) {
    return std::transform_reduce(slots.begin(), slots.end(), 0.0f, std::plus(), GrowOf);
}

} // namespace

VARNEL_REGISTER(LayoutGroup)
VARNEL_REGISTER(LinearLayoutGroup)
VARNEL_REGISTER(HorizontalLayoutGroup)
VARNEL_REGISTER(VerticalLayoutGroup)

Vec2 LayoutGroup::PreferredSize(float maxWidth) {
    _slots.clear();
    for (const auto& child : Owner().Children()) {
        const Handle<RectTransform> rect = child->GetComponent<RectTransform>();
        if (child->IsActiveSelf() && !child->IsBeingDestroyed() && !(rect && rect->ignoresLayout))
            _slots.push_back({child.get()});
    }
    // An empty group must not reach MeasureSlots, where the unsigned `slots.size() - 1` would wrap
    // round.
    return padding.Total() + (_slots.empty() ? Vec2(0) : MeasureSlots(_slots, maxWidth - padding.Total().x));
}

std::span<const LayoutGroup::Slot> LayoutGroup::Arrange(Vec2 size) {
    const Vec2 contentSize = PreferredSize(size.x) - padding.Total();
    PlaceSlots(_slots, padding.Inside(size), contentSize);
    return _slots;
}

Vec2 LinearLayoutGroup::MeasureSlots(std::span<Slot> slots, float maxWidth) {
    Vec2 total(0);
    total[_axis] = spacing * static_cast<float>(slots.size() - 1);
    const auto measure = [&](Slot& slot, float width) {
        slot.rect.size = RectTransform::Measure(*slot.child, width);
        total[_axis] += slot.rect.size[_axis];
        total[1 - _axis] = std::max(total[1 - _axis], slot.rect.size[1 - _axis]);
    };
    // Only a row holds its growing children back; a column measures them at full width with the
    // rest.
    const auto givesWay = [&](const Slot& slot) { return _axis == 0 && GrowOf(slot) > 0; };

    for (Slot& slot : slots)
        if (!givesWay(slot))
            measure(slot, maxWidth);
    // Needs the first pass complete. With width 300, spacing 10, a fixed child of 80 and grows of
    // 1 and 3, 200 is left and the two are measured at 50 and 150.
    const float leftOver = std::max(maxWidth - total.x, 0.0f);
    const float totalGrow = TotalGrow(slots);
    for (Slot& slot : slots)
        if (givesWay(slot))
            measure(slot, leftOver * (GrowOf(slot) / totalGrow));
    return total;
}

void LinearLayoutGroup::PlaceSlots(std::span<Slot> slots, const Rect& room, Vec2 contentSize) {
    const int across = 1 - _axis;
    const Vec2 gather = PointOf(alignment);
    const float totalGrow = TotalGrow(slots);
    // Negative when the content overflows: growing children then shrink by their share, but not
    // below 0.
    const float spare = room.size[_axis] - contentSize[_axis];
    // Growing children take up the spare room, so alignment along the axis counts only without
    // them.
    float cursor = room.min[_axis] + (totalGrow > 0 ? 0 : spare * gather[_axis]);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[_axis == 0 ? i : slots.size() - 1 - i]; // y runs up, a column down.
        Rect& rect = slot.rect;
        if (totalGrow > 0)
            rect.size[_axis] = std::max(rect.size[_axis] + spare * GrowOf(slot) / totalGrow, 0.0f);
        if (stretchesChildren)
            rect.size[across] = room.size[across];
        rect.min[_axis] = cursor;
        rect.min[across] = room.min[across] + (room.size[across] - rect.size[across]) * gather[across];
        cursor += rect.size[_axis] + spacing;
    }
}

} // namespace varnel
