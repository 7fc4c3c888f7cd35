/*
 * Keeps the registry of classes by name and uses their descriptions to copy, clone and write
 * objects without knowing their C++ types. Each TypeInfo holds its base's members followed by its
 * own, so one loop over the fields covers an entire object. Cloning creates an object of the same
 * class, enters the pair in a CopyMap and then copies the fields with that map at hand.
 */
#include "Engine/Objects/TypeInfo.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <stdexcept>

namespace varnel {
namespace {

std::unordered_map<std::string_view, const TypeInfo*>& Registry() {
    // Created on first use, because classes register during static initialisation, when a global
    // in this file might not exist yet.
    static std::unordered_map<std::string_view, const TypeInfo*> registry;
    return registry;
}

/// Searches from the back, so that a subclass's member hides its base's.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::span<const FieldInfo> fields,
                   std::span<const MethodInfo> methods, Factory factory)
    : _name(std::move(name)), _base(base), _factory(factory) {
    // The base's lists are copied here and not consulted later, so the base must be complete by
    // now.
    if (base) {
        _fields = base->_fields;
        _methods = base->_methods;
    }
    _fields.insert(_fields.end(), fields.begin(), fields.end());
    _methods.insert(_methods.end(), methods.begin(), methods.end());
    // The key is a view of _name and the value is this address, so a TypeInfo must stay in place
    // once constructed.
    if (!Registry().emplace(_name, this).second)
        throw std::logic_error("Two classes are registered as " + _name);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (_base && _base->IsA(other));
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindByName(_fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindByName(_methods, name);
}

ObjectId CopyMap::Remap(ObjectId original) const {
    const auto found = _copies.find(original.index);
    // The map is searched by slot index alone, so an outdated id could hit the entry of a newer
    // object in the same slot; Resolve rules that out. Ids of objects that were not copied come
    // back unchanged.
    return found != _copies.end() && original.Resolve() ? found->second : original;
}

void CopyFields(std::span<const FieldInfo> fields, void* to, const void* from, CopyMap& map) {
    for (const FieldInfo& field : fields)
        field.type->copy(field.address(to), field.address(const_cast<void*>(from)), map);
}

void CopyFields(Object& to, const Object& from, CopyMap& map) {
    // The fields are those of `from`, so `to` must be of the same class or derive from it; nothing
    // here checks that.
    CopyFields(from.GetTypeInfo().Fields(), &to, &from, map);
}

Json WriteFields(std::span<const FieldInfo> fields, const void* holder) {
    Json json = Json::Members{};
    for (const FieldInfo& field : fields)
        json.Set(field.name, field.type->write(field.address(const_cast<void*>(holder))));
    return json;
}

Json WriteObject(const Object& object) {
    // The class name shares one level with the fields; its '$' marks it as a key that ReadObject
    // leaves alone.
    Json json = Json::Members{{"$type", object.ClassName()}};
    const Json fields = WriteFields(object.GetTypeInfo().Fields(), &object);
    for (const auto& [name, value] : fields.AsObject())
        json.Set(name, value);
    return json;
}

std::unique_ptr<Object> CreateLike(const Object& original) {
    std::unique_ptr<Object> copy = original.GetTypeInfo().Create();
    const Object* created = copy.get();
    // An unregistered subclass reports its nearest registered base, whose factory would create
    // only that base. Comparing the real types catches this, as well as a class that has no
    // factory.
    if (!created || typeid(*created) != typeid(original))
        throw std::logic_error(PlainTypeName(typeid(original)) + " cannot be copied");
    return copy;
}

std::unique_ptr<Object> CloneObject(const Object& original, CopyMap& map) {
    std::unique_ptr<Object> copy = CreateLike(original);
    // Must come before the fields are copied, so that a reference from the original to itself can
    // be remapped to the copy.
    map.Add(original, *copy);
    CopyFields(*copy, original, map);
    return copy;
}

std::string PlainTypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    std::erase(name, '*');
    // Looks for the last scope before any template arguments: "varnel::Handle<varnel::Door>"
    // becomes "Handle<varnel::Door>", and "varnel::Door*" becomes "Door".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string ATypeName(const std::type_info& type) {
    constexpr std::string_view kVowels = "AEIOU";
    const std::string name = PlainTypeName(type);
    // Chooses the article by the first letter: "an Object", but "a Color".
    return (!name.empty() && kVowels.find(name.front()) != std::string_view::npos ? "an " : "a ") + name;
}

} // namespace varnel
