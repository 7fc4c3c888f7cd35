#include "Engine/UI/Drawing/Atlas.h"

namespace varnel {
namespace {

/// Sprites are drawn in sizes this many steps to a doubling, so that one that changes size is seldom drawn anew.
constexpr float kStepsPerDoubling = 4;
constexpr float kLargestSprite = 1400;
constexpr int kSmallGlyphs = 40;
constexpr int kLargeGlyphs = 80;
/// Packing on shelves wastes some of the atlas, so only this share counts as room for finer pictures.
constexpr double kUsableShare = 0.8;
/// After a Refine that did not fit, the share of its pictures that a frame may draw before it is tried again: a screen
/// near the limit is not drawn three times a frame.
constexpr double kRetryShare = 0.9;

/// Repeats the outermost pixels once, so that filtering never picks up a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap padded{bitmap.size + 2};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * static_cast<std::size_t>(padded.size.y));
    for (int y = -1; y <= bitmap.size.y; ++y)
        for (int x = -1; x <= bitmap.size.x; ++x) {
            const glm::ivec2 source = glm::clamp({x, y}, glm::ivec2(0), bitmap.size - 1);
            padded.pixels.push_back(
                bitmap.pixels[static_cast<std::size_t>(source.y) * static_cast<std::size_t>(bitmap.size.x) +
                              static_cast<std::size_t>(source.x)]);
        }
    return padded;
}

} // namespace

glm::ivec2 Atlas::RasterSize(const Sprite& sprite, float pixelsPerUnit, float detail) {
    const float longestSide = std::max(sprite.size.x, sprite.size.y);
    const float wanted = Clamp(pixelsPerUnit * detail, 1 / longestSide, kLargestSprite / longestSide);
    const float step = std::ceil(std::log2(wanted) * kStepsPerDoubling);
    return glm::ivec2(glm::ceil(sprite.size * std::exp2(step / kStepsPerDoubling)));
}

Rect Atlas::Find(const Sprite& sprite, float pixelsPerUnit) {
    const glm::ivec2 size = RasterSize(sprite, pixelsPerUnit, _spriteDetail);
    // Keyed by the size drawn, which comes in a few steps a doubling.
    const auto [entry, isNew] = _sprites.try_emplace({sprite.Id(), size.x * kSize + size.y});
    if (isNew) {
        entry->second.texels = Add(sprite.Rasterize(size));
        const glm::ivec2 refined = RasterSize(sprite, pixelsPerUnit, std::min(_spriteDetail * 2, 1.0f)) + 2;
        entry->second.refinedArea = static_cast<std::int64_t>(refined.x) * refined.y;
    }
    Use(entry->second);
    return entry->second.texels;
}

Atlas::Glyph Atlas::Find(FontStyle style, int glyph, float pixelsPerEm) {
    const int fieldSize = pixelsPerEm < kLargeGlyphs ? kSmallGlyphs : kLargeGlyphs;
    const auto [entry, isNew] = _glyphs.try_emplace({style, glyph, fieldSize});
    if (isNew)
        if (const Font::Field field = Font::Of(style).DistanceField(glyph, fieldSize); !field.bitmap.pixels.empty()) {
            entry->second.texels = {Add(field.bitmap), field.bounds};
            entry->second.refinedArea = static_cast<std::int64_t>(field.bitmap.size.x + 2) * (field.bitmap.size.y + 2);
        }
    Use(entry->second);
    return entry->second.texels;
}

template <class Texels>
void Atlas::Use(Entry<Texels>& entry) {
    if (entry.frame != _frame)
        _refinedTexels += entry.refinedArea;
    entry.frame = _frame;
}

void Atlas::BeginFrame() {
    ++_frame;
    _refinedTexels = 0;
}

void Atlas::Coarsen() {
    Clear();
    _spriteDetail = std::max(_spriteDetail / 2, kCoarsestSpriteDetail);
}

bool Atlas::CanRefine() const {
    const double room = kUsableShare * kSize * kSize;
    const double retryBelow = kRetryShare * static_cast<double>(_failedRefine);
    const auto wanted = static_cast<double>(_refinedTexels);
    return _spriteDetail < 1 && !_hasOverflowed && wanted < room && wanted < retryBelow;
}

void Atlas::Refine() {
    _texelsAtRefine = _refinedTexels;
    Clear();
    _spriteDetail = std::min(_spriteDetail * 2, 1.0f);
}

void Atlas::UndoRefine() {
    _failedRefine = _texelsAtRefine;
    Coarsen();
}

void Atlas::Clear() {
    _sprites.clear();
    _glyphs.clear();
    _shelves.clear();
    _uploads.clear();
    _hasOverflowed = false;
    _refinedTexels = 0;
    Add({{2, 2}, std::vector(4, glm::u8vec4(255))});
}

Rect Atlas::Add(const Bitmap& bitmap) {
    const std::optional<glm::ivec2> at = Reserve(bitmap.size + 2);
    _hasOverflowed |= !at;
    if (!at)
        return White();
    _uploads.push_back({*at, WithRim(bitmap)});
    return {Vec2(at->x + 1, at->y + 1 + bitmap.size.y), Vec2(bitmap.size.x, -bitmap.size.y)};
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    constexpr int kShelfStep = 16;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) {
        return each.height >= height && each.height <= 2 * height && each.next.x + size.x <= kSize;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + height > kSize || size.x > kSize)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

} // namespace varnel
