#pragma once

#include "Engine/UI/Graphics/Font.h"

#include <map>

namespace varnel {

/// Packs sprites and glyphs into one square texture as they are first needed, so that an interface is one batch.
/// Texel rectangles start at a picture's bottom left, and so have a negative height.
class Atlas {
public:
    static constexpr int kSize = 2048;

    struct Glyph {
        Rect texels;
        /// In ems, against the pen.
        Rect bounds;
    };

    struct Upload {
        glm::ivec2 at;
        Bitmap bitmap;
    };

    Atlas() { Clear(); }

    [[nodiscard]] static Rect White() { return {Vec2(2), Vec2(0)}; }
    [[nodiscard]] Rect Find(const Sprite& sprite, float pixelsPerUnit);
    [[nodiscard]] Glyph Find(FontStyle style, int glyph, float pixelsPerEm);

    /// Something found no room, and was given the wrong texels: clear, and draw the frame again.
    [[nodiscard]] bool HasOverflowed() const { return _hasOverflowed; }
    void Clear();
    /// What the texture still lacks.
    [[nodiscard]] std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    Rect Add(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    std::map<std::pair<ObjectId, int>, Rect> _sprites;
    std::map<std::tuple<FontStyle, int, int>, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    bool _hasOverflowed = false;
};

} // namespace varnel
