#pragma once

#include "Engine/Core/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varnel {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their key order. The As... accessors throw JsonError for another kind.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Keeps the float's shortest spelling, so 0.1f is written as 0.1.
    Json(float value);
    Json(const char* text) : Json(std::string_view(text)) {}
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(std::string_view text);
    Json(Array items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws JsonError, which names the line and column.
    [[nodiscard]] static Json Parse(std::string_view text);
    /// One line by default; otherwise indented by that many blanks a level.
    [[nodiscard]] std::string Dump(int indent = -1) const;

    [[nodiscard]] bool IsNull() const { return Is<std::monostate>(); }
    [[nodiscard]] bool IsBool() const { return Is<bool>(); }
    [[nodiscard]] bool IsInteger() const { return Is<std::int64_t>(); }
    [[nodiscard]] bool IsNumber() const { return IsInteger() || Is<double>(); }
    [[nodiscard]] bool IsString() const { return Is<std::string>(); }
    [[nodiscard]] bool IsArray() const { return Is<Array>(); }
    [[nodiscard]] bool IsObject() const { return Is<Members>(); }

    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] const std::string& AsString() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] const Members& AsObject() const;

    /// Null when the member is missing or this is not an object.
    [[nodiscard]] const Json& operator[](std::string_view key) const;
    /// Null turns into an object on the first Set, and into an array on the first Push.
    Json& Set(std::string_view key, Json value);
    Json& Push(Json value);

    bool operator==(const Json& other) const;

private:
    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

} // namespace varnel
