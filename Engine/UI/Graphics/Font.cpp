/*
 * Reads a TrueType face through stb_truetype and serves glyph indices, spacing in ems and distance
 * fields. If the file cannot be read, the error is logged, _info stays empty and queries return
 * zero or an empty field.
 */
#include "Engine/UI/Graphics/Font.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <stb/stb_truetype.h>

namespace varnel {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/roboto/unhinted";
constexpr unsigned char kOnEdge = 128;

} // namespace

Font::Font(std::string_view file) : _info(std::make_unique<stbtt_fontinfo>()) {
    const std::filesystem::path path = std::filesystem::path(kFontFolder) / file;
    // Kept as a member because stb_truetype reads from these bytes on every later call instead of
    // copying them.
    _bytes = ReadFile(path).value_or("");
    if (!_bytes.empty() && stbtt_InitFont(_info.get(), reinterpret_cast<const unsigned char*>(_bytes.data()), 0)) {
        _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    } else {
        Log::Error("Cannot read the font {}", path.string());
        _info.reset();
    }
}

Font::~Font() = default;

const Font& Font::Of(FontStyle style) {
    // Both faces load on the first call, whichever style it asks for.
    static const Font body("RobotoCondensed-Bold.ttf");
    static const Font heading("RobotoTTF/Roboto-BlackItalic.ttf");
    return style == FontStyle::Heading ? heading : body;
}

int Font::GlyphOf(char32_t character) const {
    return _info ? stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character)) : 0;
}

float Font::Advance(int glyph) const {
    int advance = 0;
    if (_info)
        stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, nullptr);
    return static_cast<float>(advance) * _emsPerUnit;
}

float Font::Kerning(int glyph, int next) const {
    return _info ? static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), glyph, next)) * _emsPerUnit : 0;
}

Font::Field Font::DistanceField(int glyph, int pixelsPerEm) const {
    if (!_info)
        return {};
    const auto em = static_cast<float>(pixelsPerEm);
    // Values fall from kOnEdge at the outline to 0 at this many pixels outside it.
    const float reach = kFieldReach * em;
    glm::ivec2 size(0);
    glm::ivec2 topLeft(0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> values(
        stbtt_GetGlyphSDF(_info.get(), _emsPerUnit * em, glyph, static_cast<int>(std::ceil(reach)), kOnEdge,
                          kOnEdge / reach, &size.x, &size.y, &topLeft.x, &topLeft.y),
        [](unsigned char* field) { stbtt_FreeSDF(field, nullptr); });
    // A glyph without an outline, such as a space, has no field.
    if (!values)
        return {};
    // stb counts y downwards from the baseline: a top of -30 and a height of 40 put the bottom at
    // -10 pixels, or -0.25 em at 40 pixels per em.
    Field field{{size}, {Vec2(topLeft.x, -topLeft.y - size.y) / em, Vec2(size) / em}};
    for (const unsigned char value : std::span(values.get(), static_cast<std::size_t>(size.x * size.y)))
        field.bitmap.pixels.emplace_back(value);
    return field;
}

} // namespace varnel
