/*
 * Converts cloud values to JSON and back, and merges field maps. Encode and EncodeFields call each
 * other down through nested maps, as Decode and DecodeFields do on the way back; keys are escaped
 * and restored in the two that handle fields. MergeFields applies increments to the values already
 * there through Add, and ResolveIncrements is the same merge onto an empty map.
 */
#include "Engine/Cloud/Documents/CloudValue.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace varnel {
namespace {

// Kinds that JSON cannot tell apart are wrapped in an object with one of these keys. A field name that starts with
// '$' gets a second one, so that no field can pass for a wrapper.
constexpr std::string_view kTimestampKey = "$timestamp";
constexpr std::string_view kIncrementKey = "$increment";

std::string EscapeKey(const std::string& key) {
    return key.starts_with('$') ? "$" + key : key;
}

// Drops one dollar sign from two or more: "$$a" becomes "$a". EscapeKey never writes a key with
// just one.
std::string UnescapeKey(const std::string& key) {
    return key.starts_with("$$") ? key.substr(1) : key;
}

Json Encode(const CloudValue& value);
CloudValue Decode(const Json& json);

Json EncodeValue(const CloudArray& items) {
    Json::Array array;
    for (const CloudValue& item : items)
        array.push_back(Encode(item));
    return array;
}

Json Encode(const CloudValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, CloudTimestamp>)
                return Json::Members{{std::string(kTimestampKey), v.microseconds}};
            else if constexpr (std::is_same_v<T, CloudIncrement>)
                return Json::Members{{std::string(kIncrementKey), v.delta}};
            else if constexpr (std::is_same_v<T, CloudArray>)
                return EncodeValue(v);
            else if constexpr (std::is_same_v<T, CloudFields>)
                return EncodeFields(v);
            else
                return Json(v);
        },
        value.Get());
}

CloudValue Decode(const Json& json) {
    if (json.IsNull())
        return {};
    if (json.IsBool())
        return json.AsBool();
    // Integers are tested before numbers in general, so they come back as int64 and not as double.
    if (json.IsInteger())
        return json.AsInteger();
    if (json.IsNumber())
        return json.AsNumber();
    if (json.IsString())
        return json.AsString();
    if (json.IsArray()) {
        CloudArray items;
        for (const Json& item : json.AsArray())
            items.push_back(Decode(item));
        return items;
    }
    const Json::Members& members = json.AsObject();
    // Only an object whose sole key is the wrapper counts. A map with the field "$timestamp" was
    // stored under "$$timestamp", so it fails this test and DecodeFields restores the name.
    if (members.size() == 1 && members.begin()->first == kTimestampKey)
        return CloudTimestamp{members.begin()->second.AsInteger()};
    if (members.size() == 1 && members.begin()->first == kIncrementKey)
        return CloudIncrement{members.begin()->second.AsInteger()};
    return DecodeFields(json);
}

// A double base gives a double. A base that is neither double nor int64, such as null or text,
// counts as 0. Overflow needs both numbers to have the same sign, so the sign of delta tells which
// end to stay at: the maximum plus 1 remains the maximum.
CloudValue Add(const CloudValue& base, std::int64_t delta) {
    if (const auto* number = base.As<double>())
        return *number + static_cast<double>(delta);
    const auto* whole = base.As<std::int64_t>();
    std::int64_t sum = 0;
    // A sum beyond the range stays at its end rather than wrapping.
    if (__builtin_add_overflow(whole ? *whole : 0, delta, &sum))
        sum = delta > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

} // namespace

// Cuts off anything finer than a microsecond: 1,234,567 ns after the epoch becomes 1,234.
CloudTimestamp CloudTimestamp::From(std::chrono::system_clock::time_point time) {
    return {std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count()};
}

std::chrono::system_clock::time_point CloudTimestamp::Time() const {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::microseconds(microseconds)));
}

CloudValue::CloudValue(CloudArray items) : _value(std::move(items)) {}
CloudValue::CloudValue(CloudFields fields) : _value(std::move(fields)) {}
CloudValue::CloudValue(const CloudValue&) = default;
CloudValue::CloudValue(CloudValue&&) noexcept = default;
CloudValue& CloudValue::operator=(const CloudValue&) = default;
CloudValue& CloudValue::operator=(CloudValue&&) noexcept = default;
CloudValue::~CloudValue() = default;

// The kinds must match too: int64 1 and double 1.0 are unequal.
bool CloudValue::operator==(const CloudValue& other) const {
    return _value == other._value;
}

std::string_view CloudValue::KindName() const {
    // Must follow the order of the variant's alternatives, since the index picks the name. An
    // alternative added without a name here would read as empty text.
    constexpr std::array<std::string_view, std::variant_size_v<Variant>> kNames{
        "null", "bool", "int64", "double", "string", "timestamp", "array", "map", "increment"};
    return kNames[_value.index()];
}

std::string CloudValue::ToText() const {
    // Text comes back without quotes and a timestamp as its bare number; an increment goes through
    // Encode and shows its wrapper.
    if (const auto* text = As<std::string>())
        return *text;
    if (const auto* time = As<CloudTimestamp>())
        return fmt::format("{}", time->microseconds);
    return Encode(*this).Dump();
}

Json EncodeFields(const CloudFields& fields) {
    Json::Members members;
    for (const auto& [key, value] : fields)
        members[EscapeKey(key)] = Encode(value);
    return members;
}

CloudFields DecodeFields(const Json& json) {
    CloudFields fields;
    for (const auto& [key, value] : json.AsObject())
        fields[UnescapeKey(key)] = Decode(value);
    return fields;
}

// Maps merge key by key and keep the keys that `fields` lacks; other plain values, arrays
// included, replace what was there. Merging {a: {x: increment 3}} into {a: {x: 1, y: 2}} gives {a:
// {x: 4, y: 2}}.
void MergeFields(CloudFields& into, const CloudFields& fields) {
    for (const auto& [key, value] : fields) {
        CloudValue& target = into[key];
        if (const auto* increment = value.As<CloudIncrement>())
            target = Add(target, increment->delta);
        else if (const auto* map = value.As<CloudFields>(); map && target.Is<CloudFields>())
            MergeFields(*target.As<CloudFields>(), *map);
        else if (map)
            target = ResolveIncrements(*map);
        else
            target = value;
    }
}

// An increment with nothing beneath it becomes its delta: {n: increment 3} gives {n: 3}.
// MergeFields relies on this when a map replaces a value that is not a map.
CloudFields ResolveIncrements(const CloudFields& fields) {
    CloudFields resolved;
    MergeFields(resolved, fields);
    return resolved;
}

} // namespace varnel
