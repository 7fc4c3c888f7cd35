/*
 * Converts numbers, text, vectors, colours, curves and the like between JSON and their C++ types.
 * The larger readers are built from the smaller ones through Parsed and ReadVector, so a bad
 * number deep inside a gradient fails with the same JsonError as a lone one. The ContentReader is
 * passed down all the way because a colour may need its resolver to look up a name. The writers
 * produce list forms that the matching readers accept.
 */
#include "Engine/Objects/PlainValues.h"

#include "Engine/Objects/ContentReader.h"

#include <limits>
#include <utility>

namespace varnel {
namespace {

const Json::Array& ListOf(std::size_t count, const Json& json) {
    if (json.AsArray().size() != count)
        throw JsonError(fmt::format("expected a list of {}, found a list of {}", count, json.AsArray().size()));
    return json.AsArray();
}

// Reads a part into a fresh value. Composite readers assign their result only after all parts have
// parsed, so a bad part leaves the target as it was.
template <class T>
T Parsed(const Json& json, ContentReader& reader) {
    T value{};
    ReadPlain(value, json, reader);
    return value;
}

// The length and the component type come from the vector type. A Vec3 thus demands exactly 3
// items, and the components of an ivec2 go through the range check for int.
template <class Vector>
void ReadVector(Vector& value, const Json& json, ContentReader& reader) {
    const Json::Array& items = ListOf(Vector::length(), json);
    for (int i = 0; i < Vector::length(); ++i)
        ReadPlain(value[i], items[static_cast<std::size_t>(i)], reader);
}

template <class Vector>
Json WriteVector(const Vector& value) {
    Json json;
    for (int i = 0; i < Vector::length(); ++i)
        json.Push(value[i]);
    return json;
}

// Hex is tried first, so a palette entry cannot redefine a name that parses as hex. Without a
// resolver, hex is the only form that works.
Color NamedColor(const std::string& name, const ContentReader& reader) {
    std::optional<Color> color = Color::FromHex(name);
    if (!color && reader.Resolver())
        color = reader.Resolver()->FindColor(name);
    if (!color)
        throw JsonError(fmt::format(R"("{}" is neither "#rrggbb" nor a colour of the palette)", name));
    return *color;
}

template <class Key>
void RequireRisingTimes(const std::vector<Key>& keys) {
    // Neighbours with equal times pass: 0, 1, 1, 2 is accepted, while 0, 2, 1 throws.
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        throw JsonError("the keys' times must rise");
}

} // namespace

void ReadPlain(bool& value, const Json& json, ContentReader&) {
    value = json.AsBool();
}

void ReadPlain(int& value, const Json& json, ContentReader&) {
    // Checked before the cast, which would otherwise turn a number such as 3000000000 into a
    // different int.
    if (!std::in_range<int>(json.AsInteger()))
        throw JsonError("the number is out of range");
    value = static_cast<int>(json.AsInteger());
}

void ReadPlain(std::int64_t& value, const Json& json, ContentReader&) {
    value = json.AsInteger();
}

void ReadPlain(float& value, const Json& json, ContentReader&) {
    // The comparison is made in double, before narrowing: 1e39 is beyond the largest float, about
    // 3.4e38, and converting it would be undefined.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max())
        throw JsonError("the number is out of range");
    value = static_cast<float>(json.AsNumber());
}

void ReadPlain(double& value, const Json& json, ContentReader&) {
    value = json.AsNumber();
}

void ReadPlain(std::string& value, const Json& json, ContentReader&) {
    value = json.AsString();
}

void ReadPlain(Json& value, const Json& json, ContentReader&) {
    value = json;
}

void ReadPlain(Vec2& value, const Json& json, ContentReader& reader) {
    ReadVector(value, json, reader);
}

void ReadPlain(Vec3& value, const Json& json, ContentReader& reader) {
    ReadVector(value, json, reader);
}

void ReadPlain(Vec4& value, const Json& json, ContentReader& reader) {
    ReadVector(value, json, reader);
}

void ReadPlain(glm::ivec2& value, const Json& json, ContentReader& reader) {
    ReadVector(value, json, reader);
}

void ReadPlain(Quat& value, const Json& json, ContentReader& reader) {
    value = Euler(Parsed<Vec3>(json, reader));
}

void ReadPlain(Color& value, const Json& json, ContentReader& reader) {
    if (json.IsString()) {
        value = NamedColor(json.AsString(), reader);
        return;
    }
    const Json::Array& items = json.AsArray();
    // Two items can only be a name or hex text with an alpha, as in ["#ff0000", 0.5], since number
    // lists have three or four.
    if (items.size() == 2) {
        value = NamedColor(items[0].AsString(), reader).WithAlpha(Parsed<float>(items[1], reader));
        return;
    }
    // Three numbers get an alpha of 1. Any other count is read as a Vec4, so five numbers are
    // reported as "expected a list of 4, found a list of 5".
    const Vec4 rgba = items.size() == 3 ? Vec4(Parsed<Vec3>(json, reader), 1) : Parsed<Vec4>(json, reader);
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

void ReadPlain(Bounds& value, const Json& json, ContentReader& reader) {
    const Json::Array& items = ListOf(2, json);
    value = {Parsed<Vec3>(items[0], reader), Parsed<Vec3>(items[1], reader)};
}

void ReadPlain(Rect& value, const Json& json, ContentReader& reader) {
    const Json::Array& items = ListOf(2, json);
    value = {Parsed<Vec2>(items[0], reader), Parsed<Vec2>(items[1], reader)};
}

void ReadPlain(Curve& value, const Json& json, ContentReader& reader) {
    if (json.IsNumber()) {
        value = Curve::Constant(Parsed<float>(json, reader));
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Json& key : json.AsArray()) {
        // A key of four is time, value, slope in and slope out. Any other key must be a pair of
        // time and value, and its slopes stay unset.
        if (key.AsArray().size() == 4) {
            const auto numbers = Parsed<Vec4>(key, reader);
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        } else {
            const auto numbers = Parsed<Vec2>(key, reader);
            keys.push_back({numbers[0], numbers[1]});
        }
    }
    // Checked on the local list, so that a curve with unordered keys never replaces the old one.
    RequireRisingTimes(keys);
    value.keys = std::move(keys);
}

void ReadPlain(Gradient& value, const Json& json, ContentReader& reader) {
    std::vector<Gradient::Key> keys;
    for (const Json& key : json.AsArray()) {
        const Json::Array& items = ListOf(2, key);
        // The second item may take any form that a colour takes, for example [0.5, ["#ff0000",
        // 0.2]].
        keys.push_back({Parsed<float>(items[0], reader), Parsed<Color>(items[1], reader)});
    }
    RequireRisingTimes(keys);
    value.keys = std::move(keys);
}

Json WritePlain(const Vec2& value) {
    return WriteVector(value);
}

Json WritePlain(const Vec3& value) {
    return WriteVector(value);
}

Json WritePlain(const Vec4& value) {
    return WriteVector(value);
}

Json WritePlain(const glm::ivec2& value) {
    return WriteVector(value);
}

Json WritePlain(const Quat& value) {
    // Goes back to the three angles that the reader passes to Euler, not the four components of
    // the quaternion.
    return WriteVector(EulerAngles(value));
}

Json WritePlain(const Color& value) {
    // Writes the resolved components; a palette name that the colour was read from is not kept.
    return WriteVector(value.Rgba());
}

Json WritePlain(const Bounds& value) {
    return Json::Array{WriteVector(value.center), WriteVector(value.size)};
}

Json WritePlain(const Rect& value) {
    return Json::Array{WriteVector(value.min), WriteVector(value.size)};
}

Json WritePlain(const Curve& value) {
    // Starts as a list, so that a curve without keys is still written as one.
    Json json = Json::Array{};
    // The slopes are written only when both are set, which matches the two key sizes that the
    // reader knows.
    for (const Curve::Key& key : value.keys)
        json.Push(key.inSlope && key.outSlope ? WriteVector(Vec4(key.time, key.value, *key.inSlope, *key.outSlope))
                                              : WriteVector(Vec2(key.time, key.value)));
    return json;
}

Json WritePlain(const Gradient& value) {
    Json json = Json::Array{};
    for (const Gradient::Key& key : value.keys)
        json.Push(Json::Array{key.time, WritePlain(key.color)});
    return json;
}

} // namespace varnel
