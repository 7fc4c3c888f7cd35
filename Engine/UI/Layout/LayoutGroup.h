#pragma once

#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {

/// Places its object's active children in their order, and prefers the size that holds them all.
class LayoutGroup : public Widget {
public:
    struct Slot {
        const SceneObject* child;
        Rect rect;
    };

    Insets padding;
    float spacing = 0;
    /// Where the children gather when there is room to spare.
    Anchor alignment = Anchor::TopLeft;

    [[nodiscard]] Vec2 PreferredSize(float maxWidth) override;
    /// Valid until the next call of either.
    [[nodiscard]] std::span<const Slot> Arrange(Vec2 size);

protected:
    /// Gives every slot its size and returns what they take together.
    virtual Vec2 MeasureSlots(std::span<Slot> slots, float maxWidth) = 0;
    virtual void PlaceSlots(std::span<Slot> slots, const Rect& room, Vec2 contentSize) = 0;

private:
    std::vector<Slot> _slots;

    VARNEL_CLASS(LayoutGroup, Widget, padding, spacing, alignment)
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Children take the full height of a row or the full width of a column.
    bool stretchesChildren = false;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    Vec2 MeasureSlots(std::span<Slot> slots, float maxWidth) override;
    void PlaceSlots(std::span<Slot> slots, const Rect& room, Vec2 contentSize) override;

    int _axis;

    VARNEL_CLASS(LinearLayoutGroup, LayoutGroup, stretchesChildren)
};

/// Left to right. In a narrow row it is the children that grow which give way, and their text wraps.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    VARNEL_CLASS(HorizontalLayoutGroup, LinearLayoutGroup)
};

/// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    VARNEL_CLASS(VerticalLayoutGroup, LinearLayoutGroup)
};

} // namespace varnel
