#pragma once

#include "Engine/UI/Graphics/Font.h"

#include <limits>
#include <map>

namespace varnel {

/// Packs sprites and glyphs into one square texture as they are first needed, so that an interface is one batch.
/// Texel rectangles start at a picture's bottom left, and so have a negative height.
class Atlas {
public:
    static constexpr int kSize = 2048;
    /// The coarsest share of the asked resolution that sprites are drawn at.
    static constexpr float kCoarsestSpriteDetail = 1.0f / 8;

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
    /// Clears, and draws sprites from now on at half the detail, so that a screen of large pictures fits. Glyphs
    /// keep theirs.
    void Coarsen();
    /// Starts counting what the next frame draws.
    void BeginFrame();
    /// Whether what the last frame drew would fit again with sprites at twice their present detail, which is below
    /// the full one.
    [[nodiscard]] bool CanRefine() const;
    /// Clears, and draws sprites at twice their present detail.
    void Refine();
    /// Goes back to the detail before the last Refine, whose pictures did not fit after all, and refines again only
    /// once a frame draws clearly less than that one did.
    void UndoRefine();
    /// The share of the resolution asked for at which sprites are drawn: 1, or less after Coarsen.
    [[nodiscard]] float SpriteDetail() const { return _spriteDetail; }
    /// What the texture still lacks.
    [[nodiscard]] std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    /// What the atlas holds of one picture, and when a frame last drew it.
    template <class Texels>
    struct Entry {
        Texels texels;
        /// What it would take with sprites at twice the detail, rims included.
        std::int64_t refinedArea = 0;
        int frame = -1;
    };

    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    Rect Add(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    /// Counts the entry once towards this frame's use.
    template <class Texels>
    void Use(Entry<Texels>& entry);
    /// The pixels that a sprite is drawn in at that detail.
    [[nodiscard]] static glm::ivec2 RasterSize(const Sprite& sprite, float pixelsPerUnit, float detail);

    std::map<std::pair<ObjectId, int>, Entry<Rect>> _sprites;
    std::map<std::tuple<FontStyle, int, int>, Entry<Glyph>> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    bool _hasOverflowed = false;
    float _spriteDetail = 1;
    int _frame = 0;
    /// What the pictures that this frame has drawn would take with sprites at twice the detail.
    std::int64_t _refinedTexels = 0;
    /// What the frame before the last Refine drew, as _refinedTexels counts it.
    std::int64_t _texelsAtRefine = 0;
    /// A Refine for this much failed.
    std::int64_t _failedRefine = std::numeric_limits<std::int64_t>::max();
};

} // namespace varnel
