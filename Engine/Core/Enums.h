#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Defines an enum class numbered from 0 whose names content and logs can use.
#define VARNEL_DEFINE_ENUM(Enum, ...) BOOST_DEFINE_ENUM_CLASS(Enum, __VA_ARGS__)
/// Names the values of an enum that numbers them itself; the nested form stands inside the enclosing class.
#define VARNEL_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define VARNEL_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace varnel {

template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// Every value with its name, in declaration order.
template <NamedEnum E>
inline constexpr auto kEnumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>{});

/// The value's name, or its number when it has none.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
    for (const Enumerator<E>& enumerator : kEnumerators<E>)
        if (enumerator.value == value)
            return std::string(enumerator.name);
    return std::to_string(static_cast<long long>(value));
}

/// Names are compared exactly.
template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator<E>& enumerator : kEnumerators<E>)
        if (enumerator.name == name)
            return enumerator.value;
    return std::nullopt;
}

} // namespace varnel

template <varnel::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return fmt::formatter<std::string_view>::format(varnel::EnumName(value), context);
    }
};
