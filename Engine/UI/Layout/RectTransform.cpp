/*
 * Works out an object's rectangle from its anchor, margin, offset and size. Arrange takes the
 * margin off the parent, asks Measure for the size unless the anchor is Fill, widens it along
 * stretching axes and places it by PointOf. Measure in turn asks the object's enabled widgets,
 * which may measure children of their own.
 */
#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {
namespace {

// Both tests compare positions in the Anchor enum, so its order matters.
bool StretchesAcross(Anchor anchor) {
    return anchor >= Anchor::Fill && anchor <= Anchor::BottomEdge;
}

bool StretchesUp(Anchor anchor) {
    return anchor == Anchor::Fill || anchor >= Anchor::LeftEdge;
}

} // namespace

VARNEL_REGISTER(RectTransform)

Vec2 PointOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopLeft: return {0, 1};
    case Anchor::Top:
    case Anchor::TopEdge: return {0.5f, 1};
    case Anchor::TopRight: return {1, 1};
    case Anchor::Left:
    case Anchor::LeftEdge: return {0, 0.5f};
    case Anchor::Right:
    case Anchor::RightEdge: return {1, 0.5f};
    case Anchor::BottomLeft: return {0, 0};
    case Anchor::Bottom:
    case Anchor::BottomEdge: return {0.5f, 0};
    case Anchor::BottomRight: return {1, 0};
    default: return {0.5f, 0.5f};
    }
}

void Insets::ReadJson(const Json& json, ContentReader& reader) {
    if (json.IsObject())
        return reader.ReadRecord(*this, json);
    const Json::Array values = json.IsNumber() ? Json::Array{json} : json.AsArray();
    if (values.size() != 1 && values.size() != 2 && values.size() != 4)
        throw JsonError("expected 1, 2 or 4 numbers");
    // The modulo repeats short lists: [10, 20] gives left 10, top 20, right 10, bottom 20.
    const auto side = [&](std::size_t index) { return static_cast<float>(values[index % values.size()].AsNumber()); };
    *this = {side(0), side(1), side(2), side(3)};
}

Vec2 RectTransform::Measure(const SceneObject& object, float maxWidth) {
    const Handle<RectTransform> rect = object.GetComponent<RectTransform>();
    const Vec2 fixed = rect ? rect->size : Vec2(0);
    if (fixed.x > 0 && fixed.y > 0)
        return fixed;
    Vec2 content(0);
    // Widgets share one rectangle, so the largest need on each axis counts. A fixed width of 200
    // replaces `maxWidth` here, so the height is the one needed at 200.
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsEnabled())
            content = glm::max(content, widget->PreferredSize(fixed.x > 0 ? fixed.x : maxWidth));
    return {fixed.x > 0 ? fixed.x : content.x, fixed.y > 0 ? fixed.y : content.y};
}

Rect RectTransform::Arrange(const SceneObject& object, Vec2 parentSize) {
    const Handle<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect)
        return {{0, 0}, parentSize};
    const Rect room = rect->margin.Inside(parentSize);
    Vec2 size = rect->anchor == Anchor::Fill ? room.size : Measure(object, room.size.x);
    if (StretchesAcross(rect->anchor))
        size.x = room.size.x;
    if (StretchesUp(rect->anchor))
        size.y = room.size.y;
    // In a 400 by 300 parent with margin 10, a 100 by 50 object at TopRight gets its minimum at
    // (290, 240), before the offset.
    return {room.min + (room.size - size) * PointOf(rect->anchor) + rect->offset, size};
}

} // namespace varnel
