#pragma once

#include "Engine/UI/Widget.h"

namespace varnel {

/// A widget that is seen.
class Graphic : public Widget {
public:
    Color color;
    /// For backdrops and panels that shield what lies beneath.
    bool blocksPointers = false;

    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    [[nodiscard]] bool BlocksPointers() const override { return blocksPointers; }

    VARNEL_CLASS(Graphic, Widget, color, blocksPointers)
};

} // namespace varnel
