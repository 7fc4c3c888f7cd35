/*
 * Turns the members that a class lists in its macro into a TypeInfo. VARNEL_CLASS hands the list
 * to Boost.Describe and declares the type functions. VARNEL_REGISTER defines them, and its static
 * reference makes DescribeClass run during static initialisation, before anyone looks the class up
 * by name in main. Every listed method is wrapped in its own InvokeMethod, which reads the
 * arguments from JSON, makes the call and returns the result as JSON.
 */
#pragma once

#include "Engine/Objects/Codec.h"

#include <boost/describe/class.hpp>

#include <tuple>

/// Ends a class derived from Object. Lists the fields that content sets and copies carry, and the methods that can be
/// called by name (animation events, buttons, tools). Its source file says VARNEL_REGISTER.
#define VARNEL_CLASS(Class, Base, ...)                                                                                 \
    BOOST_DESCRIBE_CLASS(Class, (), (), (), (__VA_ARGS__))                                                             \
public:                                                                                                                \
    using DescribedBase = Base;                                                                                        \
    static const ::varnel::TypeInfo& StaticTypeInfo();                                                                 \
    const ::varnel::TypeInfo& GetTypeInfo() const override;

/// Makes a class known by name. The types of its listed fields must be complete here.
#define VARNEL_REGISTER(Class)                                                                                         \
    const ::varnel::TypeInfo& Class::StaticTypeInfo() {                                                                \
        static const ::varnel::TypeInfo type = ::varnel::detail::DescribeClass<Class>(#Class);                         \
        return type;                                                                                                   \
    }                                                                                                                  \
    const ::varnel::TypeInfo& Class::GetTypeInfo() const {                                                             \
        return StaticTypeInfo();                                                                                       \
    }                                                                                                                  \
    [[maybe_unused]] static const ::varnel::TypeInfo& kRegistered##Class = Class::StaticTypeInfo();

/// Ends a plain struct that is held by value in fields, and lists its own fields.
#define VARNEL_RECORD(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (), (), (__VA_ARGS__))
// Gives the base to Boost.Describe itself, whereas VARNEL_CLASS leaves that list empty and names
// its base in DescribedBase.
#define VARNEL_DERIVED_RECORD(Record, Base, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (), (), (__VA_ARGS__))

namespace varnel::detail {

template <class Method>
struct Signature;

template <class Result, class Class, class... Args>
struct Signature<Result (Class::*)(Args...)> {
    using Arguments = std::tuple<std::remove_cvref_t<Args>...>;
    static constexpr bool kHasResult = !std::is_void_v<Result>;
};

template <class Result, class Class, class... Args>
struct Signature<Result (Class::*)(Args...) const> : Signature<Result (Class::*)(Args...)> {};

// Arguments that are missing keep their value-initialised state and surplus ones are ignored: a
// method taking (int, float) called with [3] gets 3 and 0. The cast to T is unchecked, so `object`
// must be a T or derive from it.
template <class T, class Member>
Json InvokeMethod(Object& object, std::span<const Json> arguments, ContentReader& reader) {
    using Method = Signature<std::remove_const_t<decltype(Member::pointer)>>;
    const auto call = [&](auto&... values) -> Json {
        // The fold over the comma operator runs from left to right, which is what pairs each value
        // with its own argument.
        [[maybe_unused]] std::size_t next = 0;
        ((next < arguments.size()
              ? Codec<std::remove_cvref_t<decltype(values)>>::Read(values, arguments[next++], reader)
              : void()),
         ...);
        if constexpr (Method::kHasResult)
            return ToJson((static_cast<T&>(object).*Member::pointer)(std::move(values)...));
        else
            return (static_cast<T&>(object).*Member::pointer)(std::move(values)...), Json();
    };
    typename Method::Arguments values{};
    return std::apply(call, values);
}

template <class T, template <class...> class List, class... Member>
constexpr std::array<MethodInfo, sizeof...(Member)> DescribeMethods(List<Member...>) {
    // One instantiation per member yields a plain function pointer, so the table can be built at
    // compile time.
    return {MethodInfo{Member::name, &InvokeMethod<T, Member>}...};
}

template <class T>
TypeInfo DescribeClass(const char* name) {
    using namespace boost::describe;
    static_assert(std::derived_from<T, typename T::DescribedBase>);
    static constexpr auto kFields = DescribeFields<T, Object>(describe_members<T, mod_any_access>{});
    static constexpr auto kMethods = DescribeMethods<T>(describe_members < T, mod_any_access | mod_function > {});
    // Stays null for abstract classes and those without a default constructor: they are
    // registered, but cannot be created by name.
    TypeInfo::Factory factory = nullptr;
    if constexpr (std::is_default_constructible_v<T>)
        factory = [] { return std::unique_ptr<Object>(new T); };
    // Asking the base for its TypeInfo builds that first, whatever order the source files are
    // initialised in. The result is constructed directly in VARNEL_REGISTER's static; this matters
    // because the constructor registers its own address.
    return TypeInfo(name, &T::DescribedBase::StaticTypeInfo(), kFields, kMethods, factory);
}

} // namespace varnel::detail
