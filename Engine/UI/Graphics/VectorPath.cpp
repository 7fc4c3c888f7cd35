/*
 * Reads a path from text into straight segments and answers geometric questions about them.
 * ReadJson runs a PathParser, whose pen and start point carry over from command to command, and
 * curves become short lines on the way. Malformed text throws a JsonError before the old segments
 * are replaced. The measuring methods go through the segments and rely on none having zero length.
 */
#include "Engine/UI/Graphics/VectorPath.h"

#include <charconv>

namespace varnel {
namespace {

constexpr int kLinesPerCurve = 12;

class PathParser {
public:
    explicit PathParser(std::string_view text) : _text(text) {}

    std::vector<VectorPath::Segment> Parse() {
        char command = 0;
        // Numbers without a new letter repeat the last command. After M they draw lines, so "M 0 0
        // 10 0 10 10 Z" gives a triangle.
        while (SkipBlanks()) {
            if (std::isalpha(static_cast<unsigned char>(_text.front()))) {
                command = _text.front();
                _text.remove_prefix(1);
            }
            command = Follow(command);
        }
        return std::move(_segments);
    }

private:
    /// Returns the command that further numbers belong to.
    char Follow(char command) {
        switch (command) {
        case 'M': _start = _pen = Point(); return 'L';
        case 'L': LineTo(Point()); break;
        case 'H': LineTo({Number(), _pen.y}); break;
        case 'V': LineTo({_pen.x, Number()}); break;
        case 'Q': CurveThrough<3>({_pen, Point(), Point()}); break;
        case 'C': CurveThrough<4>({_pen, Point(), Point(), Point()}); break;
        // The pen is back at the start, and 0 makes numbers straight after Z an error.
        case 'Z': LineTo(_start); return 0;
        default: throw JsonError("expected one of the commands M, L, H, V, Q, C and Z");
        }
        return command;
    }

    // Mixes neighbouring points until one is left, which lies on the curve. Halfway through (0,
    // 0), (10, 0), (10, 10) this gives (5, 0) and (10, 5), then (7.5, 2.5).
    template <std::size_t Count>
    void CurveThrough(const std::array<Vec2, Count>& controls) {
        for (int step = 1; step <= kLinesPerCurve; ++step) {
            std::array<Vec2, Count> points = controls;
            for (std::size_t left = Count - 1; left > 0; --left)
                for (std::size_t i = 0; i < left; ++i)
                    points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / kLinesPerCurve);
            LineTo(points[0]);
        }
    }

    void LineTo(Vec2 point) {
        // A segment without length would make DistanceToEdge divide by 0.
        if (point != _pen)
            _segments.push_back({std::exchange(_pen, point), point});
    }

    bool SkipBlanks() {
        _text.remove_prefix(std::min(_text.find_first_not_of(" ,"), _text.size()));
        return !_text.empty();
    }

    float Number() {
        SkipBlanks();
        float value = 0;
        const auto [end, error] = std::from_chars(_text.begin(), _text.end(), value);
        // from_chars also accepts "inf" and "nan", which are refused here.
        if (error != std::errc{} || !std::isfinite(value))
            throw JsonError(fmt::format("expected a number at \"{}\"", _text));
        _text = {end, _text.end()};
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y.
    Vec2 Point() { return {Number(), Number()}; }

    std::string_view _text;
    std::vector<VectorPath::Segment> _segments;
    Vec2 _pen{0, 0};
    Vec2 _start{0, 0};
};

} // namespace

// Compares squares and takes one root at the end. The share is clamped to the segment: from (0, 0)
// to (10, 0), the point (13, 4) is 5 away from the end. An empty path gives a huge distance.
float VectorPath::DistanceToEdge(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [from, to] : segments) {
        const Vec2 along = to - from;
        const float share = Clamp01(Dot(point - from, along) / SquaredLength(along));
        nearest = std::min(nearest, SquaredLength(point - from - along * share));
    }
    return std::sqrt(nearest);
}

// Counts the edges crossed to the right of the point; an odd number means inside. The unequal
// comparison counts a shared corner once and skips level edges, which would divide by 0. Open
// figures are not closed here.
bool VectorPath::Encloses(Vec2 point) const {
    bool isInside = false;
    for (const auto& [from, to] : segments)
        if ((from.y > point.y) != (to.y > point.y))
            isInside ^= point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
    return isInside;
}

Rect VectorPath::Bounds() const {
    Vec2 min = segments.empty() ? Vec2(0) : segments.front().from;
    Vec2 max = min;
    for (const auto& [from, to] : segments) {
        min = glm::min(min, glm::min(from, to));
        max = glm::max(max, glm::max(from, to));
    }
    return {min, max - min};
}

void VectorPath::ReadJson(const Json& json, ContentReader&) {
    segments = PathParser(json.AsString()).Parse();
}

} // namespace varnel
