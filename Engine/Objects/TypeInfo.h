#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Objects/Object.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace varnel {

class CopyMap;

/// What can be done with a value whose type is known only at run time.
struct ValueType {
    void (*read)(void* value, const Json& json, ContentReader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, CopyMap& map);
};

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    /// `holder` is the Object base of a class, or the record itself.
    void* (*address)(void* holder);
};

struct MethodInfo {
    std::string_view name;
    /// Missing arguments take their type's default value. Returns null for a method without a result.
    Json (*invoke)(Object& object, std::span<const Json> arguments, ContentReader& reader);
};

/// A class derived from Object, as its VARNEL_CLASS line describes it.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Object> (*)();

    TypeInfo(std::string name, const TypeInfo* base, std::span<const FieldInfo> fields,
             std::span<const MethodInfo> methods, Factory factory);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// Null for a name that no registered class has.
    [[nodiscard]] static const TypeInfo* Find(std::string_view name);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    /// Null for a class that is abstract or needs constructor arguments.
    [[nodiscard]] std::unique_ptr<Object> Create() const { return _factory ? _factory() : nullptr; }

    /// Inherited members come first.
    [[nodiscard]] std::span<const FieldInfo> Fields() const { return _fields; }
    [[nodiscard]] const FieldInfo* FindField(std::string_view name) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view name) const;

private:
    std::string _name;
    const TypeInfo* _base;
    std::vector<FieldInfo> _fields;
    std::vector<MethodInfo> _methods;
    Factory _factory;
};

/// The originals of a copy and what stands for each, so that references among them point into the copy.
class CopyMap {
public:
    void Add(const Object& original, const Object& copy) { _copies[original.Id().index] = copy.Id(); }
    /// An object that was not copied stands for itself.
    [[nodiscard]] ObjectId Remap(ObjectId original) const;

private:
    std::unordered_map<std::uint32_t, ObjectId> _copies;
};

void CopyFields(std::span<const FieldInfo> fields, void* to, const void* from, CopyMap& map);
/// `to` is of the class of `from`.
void CopyFields(Object& to, const Object& from, CopyMap& map);
[[nodiscard]] Json WriteFields(std::span<const FieldInfo> fields, const void* holder);
/// The class under "$type", then the listed fields.
[[nodiscard]] Json WriteObject(const Object& object);

/// Both throw std::logic_error for a class that cannot be created by name.
[[nodiscard]] std::unique_ptr<Object> CreateLike(const Object& original);
[[nodiscard]] std::unique_ptr<Object> CloneObject(const Object& original, CopyMap& map);

/// A new object of the same class with the listed fields copied, owned objects included.
template <class T>
[[nodiscard]] std::unique_ptr<T> CloneOf(const T& original) {
    CopyMap map;
    return std::unique_ptr<T>(static_cast<T*>(CloneObject(original, map).release()));
}

/// A type's name without namespace or pointer mark, for messages.
[[nodiscard]] std::string PlainTypeName(const std::type_info& type);
/// The type's plain name after "a" or "an", for messages: "an ExpGainAction".
[[nodiscard]] std::string ATypeName(const std::type_info& type);

} // namespace varnel
