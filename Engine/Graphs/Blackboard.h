#pragma once

#include "Engine/Objects/Reflect.h"

#include <variant>

namespace varnel {

/// In content: true or false, a whole number, a number with a point, a text, a vector, or null for an object.
struct BlackboardValue {
    std::variant<Handle<Object>, bool, int, float, std::string, Vec3> value;

    bool operator==(const BlackboardValue&) const = default;
};

template <>
struct Codec<BlackboardValue> {
    static void Read(BlackboardValue& value, const Json& json, ContentReader& reader);
    static Json Write(const BlackboardValue& value);
    static void Copy(BlackboardValue& to, const BlackboardValue& from, CopyMap&) { to = from; }
};

/// The named values that a graph, its nested graphs and the code around them share.
class Blackboard {
public:
    /// The type's default when the variable is missing or of another type.
    template <class T>
    [[nodiscard]] T Get(std::string_view name) const {
        const BlackboardValue* entry = _values.Find(name);
        if constexpr (kIsHandle<T>) {
            const auto* object = entry ? std::get_if<Handle<Object>>(&entry->value) : nullptr;
            return object ? T(dynamic_cast<decltype(T().Get())>(object->Get())) : T();
        } else {
            const T* value = entry ? std::get_if<T>(&entry->value) : nullptr;
            return value ? *value : T{};
        }
    }

    /// Adds a missing variable.
    template <class T>
    void Set(std::string_view name, const T& value) {
        if constexpr (kIsHandle<T>)
            _values[name].value = Handle<Object>::FromId(value.Id());
        else
            _values[name].value = value;
    }

    [[nodiscard]] OrderedMap<std::string, BlackboardValue>& Values() { return _values; }

    template <class T>
    static constexpr bool kIsHandle = requires(ObjectId id) { T::FromId(id); };

private:
    OrderedMap<std::string, BlackboardValue> _values;
};

} // namespace varnel
