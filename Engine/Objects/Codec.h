/*
 * Gives each field type a Codec with Read, Write and Copy, picked at compile time by
 * specialisation. kValueType wraps a Codec in functions over void pointers, so that ContentReader
 * and the field tables can handle values whose type they do not know. Containers and records read
 * their parts back through the reader, which catches the JsonError of each part, so one bad
 * element is reported under its own path and the rest are still read. Write and Copy recurse from
 * Codec to Codec instead.
 */
#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/Objects/ContentReader.h"
#include "Engine/Objects/Handle.h"
#include "Engine/Objects/PlainValues.h"

#include <boost/describe/members.hpp>

#include <utility>

// How each kind of field is read from JSON, written to it and copied. Reading throws JsonError for a bad value.
namespace varnel {

// Left undefined, so a field of a type without a codec fails to compile.
template <class T>
struct Codec;

// One constant table per type; its address is what a FieldInfo keeps. The void pointers must point
// to exactly a T, since nothing checks the casts.
template <class T>
inline constexpr ValueType kValueType{
    [](void* value, const Json& json, ContentReader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, CopyMap& map) {
        Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
    },
};

// Holds for whatever type has a fitting ReadPlain; a matching WritePlain is then needed as soon as
// the value is written.
template <class T>
concept PlainValue = requires(T& value, const Json& json, ContentReader& reader) { ReadPlain(value, json, reader); };

template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ContentReader& reader) { ReadPlain(value, json, reader); }
    static Json Write(const T& value) { return WritePlain(value); }
    static void Copy(T& to, const T& from, CopyMap&) { to = from; }
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(E& value, const Json& json, ContentReader&) {
        const std::optional<E> parsed = ParseEnum<E>(json.AsString());
        // Thrown before the assignment, so an unknown name leaves the old value in place.
        if (!parsed)
            throw JsonError("\"" + json.AsString() + "\" is not " + ATypeName(typeid(E)));
        value = *parsed;
    }
    static Json Write(E value) { return EnumName(value); }
    static void Copy(E& to, E from, CopyMap&) { to = from; }
};

/// An asset's name, an asset written in place, or a path to a scene object of the same file.
template <class T>
struct Codec<Handle<T>> {
    using NearestClass = std::conditional_t<std::derived_from<T, Object>, T, Object>;

    // T may be an interface that does not derive from Object. The lookup then goes by Object, the
    // NearestClass, and only this cast can tell whether what it found is a T.
    static bool Accepts(const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }
    static void Read(Handle<T>& value, const Json& json, ContentReader& reader) {
        value = Handle<T>::FromId(reader.ReadReference(json, {&NearestClass::StaticTypeInfo, &Accepts, typeid(T)}));
    }
    // Only the name is written, whichever of the three forms was read. An empty handle becomes
    // null.
    static Json Write(const Handle<T>& value) { return value ? Json(value.Id().Resolve()->Name()) : Json(); }
    // The id goes through the map, so a copy may refer to a different object than its source does.
    static void Copy(Handle<T>& to, const Handle<T>& from, CopyMap& map) {
        to = Handle<T>::FromId(map.Remap(from.Id()));
    }
};

/// An owned object of any subclass, named under "$type".
template <std::derived_from<Object> T>
struct Codec<std::unique_ptr<T>> {
    // The object is created from its "$type" first and filled afterwards. CreateObject gives null
    // after reporting an unsuitable class, so there may be nothing to fill. It returns only kinds
    // of T, which is what makes the static_cast valid.
    static void Read(std::unique_ptr<T>& value, const Json& json, ContentReader& reader) {
        value.reset(json.IsNull() ? nullptr
                                  : static_cast<T*>(reader.CreateObject(T::StaticTypeInfo(), json).release()));
        if (value)
            reader.ReadObject(*value, json);
    }
    static Json Write(const std::unique_ptr<T>& value) { return value ? WriteObject(*value) : Json(); }
    // Makes a copy of the whole object under its actual class; whatever `to` owned before is
    // destroyed.
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, CopyMap& map) {
        to.reset(from ? static_cast<T*>(CloneObject(*from, map).release()) : nullptr);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    // Null means empty. A bad value is reported by the reader and not thrown, so the optional then
    // still holds an element, starting from its default.
    static void Read(std::optional<T>& value, const Json& json, ContentReader& reader) {
        value.reset();
        if (!json.IsNull())
            reader.Read(value.emplace(), json);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyMap& map) {
        to.reset();
        if (from)
            Codec<T>::Copy(to.emplace(), *from, map);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, ContentReader& reader) {
        // A fresh vector, so no element keeps anything from before. An element that fails to read
        // still keeps its place, and the indices of the others match the file. This also works for
        // elements that cannot be copied, such as unique_ptr.
        items = std::vector<T>(json.AsArray().size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ContentReader::Scope scope(reader, i);
            reader.Read(items[i], json.AsArray()[i]);
        }
    }
    static Json Write(const std::vector<T>& items) {
        Json json = Json::Array{};
        for (const T& item : items)
            json.Push(Codec<T>::Write(item));
        return json;
    }
    // Copied one by one through the codec, so that owned objects are cloned and references go
    // through the map.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyMap& map) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i)
            Codec<T>::Copy(to[i], from[i], map);
    }
};

/// A JSON object. Keys are texts, enum names, numbers or references.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static void Read(Map& map, const Json& json, ContentReader& reader) {
        map.clear();
        for (const auto& [name, value] : json.AsObject()) {
            const ContentReader::Scope scope(reader, name);
            Key key{};
            // Names in JSON are always text. For a number key the name is parsed, so "12" is read
            // as 12; other keys get the name as a JSON text, the form their codec expects.
            reader.Read(key, std::is_arithmetic_v<Key> ? Json::Parse(name) : Json(name));
            reader.Read(map[key], value);
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Members{};
        for (const auto& [key, value] : map) {
            const Json name = Codec<Key>::Write(key);
            // The reverse of Read: a text key is used as it is, while a number is dumped, so 12
            // becomes "12".
            json.Set(name.IsString() ? name.AsString() : name.Dump(), Codec<Value>::Write(value));
        }
        return json;
    }
    static void Copy(Map& to, const Map& from, CopyMap& map) {
        to.clear();
        for (const auto& [key, value] : from) {
            Key copy{};
            // Keys go through their codec as well, since a key may be a reference that needs
            // remapping.
            Codec<Key>::Copy(copy, key, map);
            Codec<Value>::Copy(to[copy], value, map);
        }
    }
};

namespace detail {

template <class T, class Holder, class Member>
void* FieldAddress(void* holder) {
    // Cast to Holder first, because that is what the void pointer was made from. Going straight to
    // T would give a wrong address wherever T does not sit at the start of Holder.
    return &(static_cast<T*>(static_cast<Holder*>(holder))->*Member::pointer);
}

template <class T, class Holder, template <class...> class List, class... Member>
constexpr std::array<FieldInfo, sizeof...(Member)> DescribeFields(List<Member...>) {
    // Expands to one entry per described member, in their order. The type is taken from the member
    // as seen through a T, which also works for inherited ones.
    return {FieldInfo{Member::name, &kValueType<std::remove_reference_t<decltype(std::declval<T&>().*Member::pointer)>>,
                      &FieldAddress<T, Holder, Member>}...};
}

template <class T>
std::span<const FieldInfo> RecordFields() {
    using namespace boost::describe;
    // Private and inherited members are included. The array is static, so the returned span stays
    // valid for the whole run.
    static constexpr auto kFields = DescribeFields<T, T>(describe_members < T, mod_any_access | mod_inherited > {});
    return kFields;
}

} // namespace detail

// Objects are kept out, since they are held through a handle or a unique_ptr and have codecs for
// those.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value && !std::derived_from<T, Object>;

/// A struct with a VARNEL_RECORD line: a JSON object of its listed fields. It may take over with
/// `void ReadJson(const Json&, ContentReader&)` and `Json WriteJson() const`. A copy takes only the listed fields.
template <Record T>
struct Codec<T> {
    static void Read(T& value, const Json& json, ContentReader& reader) {
        // Decided at compile time for each record: its own function if it has one with this
        // signature, otherwise its listed fields.
        if constexpr (requires { value.ReadJson(json, reader); })
            value.ReadJson(json, reader);
        else
            reader.ReadRecord(value, json);
    }
    static Json Write(const T& value) {
        if constexpr (requires { value.WriteJson(); })
            return value.WriteJson();
        else
            return WriteFields(detail::RecordFields<T>(), &value);
    }
    // A record's own ReadJson and WriteJson play no part here.
    static void Copy(T& to, const T& from, CopyMap& map) { CopyFields(detail::RecordFields<T>(), &to, &from, map); }
};

template <class T>
void ContentReader::Read(T& value, const Json& json) {
    // Goes through ReadValue, so a JsonError ends as a reported error and does not reach the
    // caller.
    ReadValue(kValueType<T>, &value, json);
}

template <class T>
void ContentReader::ReadField(std::string_view field, T& value, const Json& json) {
    // A missing member is no error and leaves the value as it was, so defaults set beforehand
    // survive.
    if (const Json* member = json.AsObject().Find(field)) {
        const Scope scope(*this, field);
        Read(value, *member);
    }
}

template <class R>
void ContentReader::ReadRecord(R& record, const Json& json) {
    // Does not look for ReadJson, so a record's own ReadJson can call this for its listed fields
    // without calling itself.
    ReadFields(detail::RecordFields<R>(), &record, json);
}

template <class T>
[[nodiscard]] Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

} // namespace varnel
