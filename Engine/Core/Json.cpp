#include "Engine/Core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>

namespace varnel {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 100;
// Looked up by the variant's index, so the order must match the alternatives of _value.
constexpr std::array<std::string_view, 7> kKindNames{"null",   "true or false", "a whole number", "a number",
                                                     "a text", "a list",        "an object"};

Json FromDocument(const Document& document) {
    if (document.is_boolean())
        return document.get<bool>();
    // Numbers above the signed 64-bit range, from 9223372036854775808 on, become doubles. This
    // must come before the integer test, which is true for unsigned numbers too.
    if (document.is_number_unsigned() && !std::in_range<std::int64_t>(document.get<std::uint64_t>()))
        return document.get<double>();
    if (document.is_number_integer())
        return document.get<std::int64_t>();
    if (document.is_number())
        return document.get<double>();
    if (document.is_string())
        return document.get_ref<const std::string&>();
    if (document.is_array()) {
        Json::Array items;
        items.reserve(document.size());
        for (const Document& item : document)
            items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_object()) {
        Json::Members members;
        for (const auto& [key, value] : document.items())
            members[key] = FromDocument(value);
        return members;
    }
    return {};
}

Document ToDocument(const Json& json) {
    if (json.IsBool())
        return json.AsBool();
    // Integers are tested first, as IsNumber is true for them too and would write 3 as 3.0.
    if (json.IsInteger())
        return json.AsInteger();
    if (json.IsNumber())
        return json.AsNumber();
    if (json.IsString())
        return json.AsString();
    if (json.IsArray()) {
        // Starts as an explicit array, so that an empty list is written as [] and not as null.
        Document items = Document::array();
        for (const Json& item : json.AsArray())
            items.push_back(ToDocument(item));
        return items;
    }
    if (json.IsObject()) {
        Document members = Document::object();
        for (const auto& [key, value] : json.AsObject())
            members[key] = ToDocument(value);
        return members;
    }
    return nullptr;
}

// Goes through the float's shortest decimal text: 0.1f widened directly would be
// 0.10000000149011612, while its text "0.1" reads back as the double 0.1.
double WithShortestSpelling(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double result = value;
    std::from_chars(text.begin(), end, result);
    return result;
}

/// Refuses nesting deeper than the reader recurses safely, and a key written twice in one object: the library would
/// keep the last of the two without a word, and a hand-edited file would quietly lose the value its author saw first.
class ParseGuard {
public:
    bool operator()(int depth, Document::parse_event_t event, const Document& parsed) {
        using Event = Document::parse_event_t;
        if (depth > kMaxDepth)
            throw JsonError("nested too deeply");
        if (event == Event::object_start || event == Event::array_start)
            _open.push_back({.isArray = event == Event::array_start});
        else if (event == Event::object_end || event == Event::array_end)
            _open.pop_back();
        else if (event == Event::key)
            Note(parsed.get_ref<const std::string&>());
        // True keeps the element; false would make the library drop it from the document.
        return true;
    }

private:
    struct Container {
        bool isArray = false;
        std::vector<std::string> keys;
    };

    // Keys stay listed until their object closes, so the last one is also the field being read,
    // which Path relies on for the outer containers.
    void Note(const std::string& key) {
        std::vector<std::string>& keys = _open.back().keys;
        if (std::ranges::find(keys, key) != keys.end())
            throw JsonError(fmt::format("{}: written twice", Path(key)));
        keys.push_back(key);
    }

    /// Where the key stands, as the content errors spell a field: "components.Enemy._maxHealth", "[]" for a list.
    [[nodiscard]] std::string Path(const std::string& key) const {
        // The innermost container is left out, because the key itself stands for its field. In
        // {"a": [{"b": 1, "b": 2}]} the outer object gives "a", the list adds "[]", and the result
        // is "a[].b".
        std::string path;
        for (std::size_t i = 0; i + 1 < _open.size(); ++i)
            path += _open[i].isArray ? "[]" : (path.empty() ? "" : ".") + _open[i].keys.back();
        return path.empty() ? key : path + "." + key;
    }

    // The containers open at this point of the text, outermost first.
    std::vector<Container> _open;
};

} // namespace

Json::Json(float value) : _value(WithShortestSpelling(value)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    try {
        ParseGuard guard;
        // std::ref makes the parser work on this guard instead of a copy. The two flags turn on
        // exceptions and the skipping of comments. A JsonError from the guard is not caught below
        // and leaves unchanged.
        return FromDocument(Document::parse(text, std::ref(guard), true, true));
    } catch (const Document::exception& error) {
        // The library starts its messages with an identifier in brackets that tells an author nothing.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    // Non-ASCII text is written as it is rather than escaped, and invalid UTF-8 becomes U+FFFD
    // instead of throwing.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

template <class T>
const T& Json::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    throw JsonError(fmt::format("expected {}, found {}", expected, kKindNames[_value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    return As<std::int64_t>("a whole number");
}

double Json::AsNumber() const {
    // Integers widen to double, so beyond 2^53 they may be rounded.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return As<Array>("a list");
}

const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

const Json& Json::operator[](std::string_view key) const {
    // Outlives the call, so lookups can be chained through missing members: json["a"]["b"] is null
    // when "a" is missing.
    static const Json null;
    const Json* member = IsObject() ? AsObject().Find(key) : nullptr;
    return member ? *member : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull())
        _value = Members{};
    // The cast is allowed because the members belong to this non-const object. An existing key
    // keeps its place and gets the new value; AsObject throws for any other kind.
    const_cast<Members&>(AsObject())[key] = std::move(value);
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull())
        _value = Array{};
    const_cast<Array&>(AsArray()).push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double compare as doubles, so 1 equals 1.0, while two integers compare
    // exactly. Objects are equal only when their keys also stand in the same order.
    return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsNumber() == other.AsNumber()
                                                                              : _value == other._value;
}

} // namespace varnel
