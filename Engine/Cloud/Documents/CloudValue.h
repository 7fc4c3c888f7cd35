#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/OrderedMap.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace varnel {

/// A moment in UTC, to the microsecond.
struct CloudTimestamp {
    std::int64_t microseconds = 0;

    [[nodiscard]] static CloudTimestamp From(std::chrono::system_clock::time_point time);
    [[nodiscard]] std::chrono::system_clock::time_point Time() const;
    bool operator==(const CloudTimestamp&) const = default;
};

/// Adds to a number field when written; a missing or non-numeric field starts from 0. Only in writes.
struct CloudIncrement {
    std::int64_t delta = 0;
    bool operator==(const CloudIncrement&) const = default;
};

class CloudValue;
using CloudFields = OrderedMap<std::string, CloudValue>;
using CloudArray = std::vector<CloudValue>;

/// One typed value of a document field.
class CloudValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, CloudTimestamp, CloudArray,
                                 CloudFields, CloudIncrement>;

    CloudValue() = default;
    CloudValue(bool value) : _value(value) {}
    CloudValue(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    CloudValue(double value) : _value(value) {}
    CloudValue(const char* text) : _value(std::string(text)) {}
    CloudValue(std::string text) : _value(std::move(text)) {}
    CloudValue(CloudTimestamp time) : _value(time) {}
    CloudValue(CloudArray items);
    CloudValue(CloudFields fields);
    CloudValue(CloudIncrement increment) : _value(increment) {}
    CloudValue(const CloudValue&);
    CloudValue(CloudValue&&) noexcept;
    CloudValue& operator=(const CloudValue&);
    CloudValue& operator=(CloudValue&&) noexcept;
    ~CloudValue();

    [[nodiscard]] const Variant& Get() const { return _value; }
    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    /// Null when the value is of another kind.
    template <class T>
    [[nodiscard]] const T* As() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    [[nodiscard]] T* As() {
        return std::get_if<T>(&_value);
    }
    /// The type's name, as logs print it ("int64", "double", "string", ...).
    [[nodiscard]] std::string_view KindName() const;
    /// For logs: numbers and texts as they are, maps and lists as JSON.
    [[nodiscard]] std::string ToText() const;

    bool operator==(const CloudValue& other) const;

private:
    Variant _value;
};

/// The store's own spelling of fields, keeping every kind apart. Throws JsonError on text it did not write.
[[nodiscard]] Json EncodeFields(const CloudFields& fields);
[[nodiscard]] CloudFields DecodeFields(const Json& json);

/// `into` takes every field of `fields`: maps merge key by key, increments add, anything else replaces.
void MergeFields(CloudFields& into, const CloudFields& fields);
/// The fields as stored when they replace a document: increments become their sums from 0.
[[nodiscard]] CloudFields ResolveIncrements(const CloudFields& fields);

} // namespace varnel
