/*
 * Reads JSON into objects and values, and collects errors with the file and path where they arose
 * instead of stopping at the first. Scopes extend the path as reading goes deeper, ReadValue and
 * ReadObject turn exceptions into entries in the list, and ReadFields matches members to fields
 * between them. References and deferred checks go to the resolver, if there is one.
 */
#include "Engine/Objects/ContentReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace varnel {

std::string ContentError::ToString() const {
    return field.empty() ? fmt::format("{}: {}", file, message) : fmt::format("{}: {}: {}", file, field, message);
}

// The length before the addition is kept as the mark of where the outer path ends. A dot goes only
// between parts: "doors", then "width", gives "doors.width".
ContentReader::Scope::Scope(ContentReader& reader, std::string_view field)
    : _reader(reader), _outerLength(reader._path.size()) {
    reader._path.append(_outerLength == 0 ? "" : ".").append(field);
}

ContentReader::Scope::Scope(ContentReader& reader, std::size_t index)
    : _reader(reader), _outerLength(reader._path.size()) {
    // An index follows without a dot, as in "doors[2]".
    fmt::format_to(std::back_inserter(reader._path), "[{}]", index);
}

// The error list is held by reference and must outlive this reader and all its copies.
ContentReader::ContentReader(std::string file, std::vector<ContentError>& errors, ReferenceResolver* resolver)
    : _file(std::move(file)), _errors(errors), _resolver(resolver) {}

ContentReader ContentReader::WithResolver(ReferenceResolver& resolver) const {
    // The copy starts at the same path and adds to the same error list; this reader keeps its own
    // resolver.
    ContentReader reader = *this;
    reader._resolver = &resolver;
    return reader;
}

void ContentReader::Error(std::string message) {
    _errors.push_back({_file, _path, std::move(message)});
}

void ContentReader::Error(std::string_view field, std::string message) {
    const Scope scope(*this, field);
    Error(std::move(message));
}

void ContentReader::ReadValue(const ValueType& type, void* value, const Json& json) {
    try {
        type.read(value, json, *this);
    } catch (const JsonError& error) {
        Error(error.what());
    }
}

void ContentReader::ReadFields(std::span<const FieldInfo> fields, void* holder, const Json& json) {
    // Goes by what the JSON has, so fields it does not mention keep their values. Names with a
    // '$', such as "$type", are instructions to the reader and not fields.
    for (const auto& [name, value] : json.AsObject()) {
        if (name.starts_with('$'))
            continue;
        const Scope scope(*this, name);
        const auto field = std::ranges::find(fields, name, &FieldInfo::name);
        if (field == fields.end())
            Error("unknown field");
        else
            ReadValue(*field->type, field->address(holder), value);
    }
}

void ContentReader::ReadObject(Object& object, const Json& json) {
    // The object stays on this stack while its fields are read and OnLoaded runs. Catching every
    // standard exception below ensures that it is taken off again.
    _objects.push_back(&object);
    try {
        ReadFields(object.GetTypeInfo().Fields(), &object, json);
        // Runs after the fields are in. Bad values inside them were already caught in ReadValue
        // and do not prevent this call.
        object.OnLoaded(*this);
    } catch (const std::exception& error) {
        Error(error.what());
    }
    _objects.pop_back();
}

std::unique_ptr<Object> ContentReader::CreateObject(const TypeInfo& base, const Json& json) {
    const Json* className = json.AsObject().Find("$type");
    // Without a "$type" the base class itself is meant.
    return CreateObject(base, std::string_view(className ? className->AsString() : base.Name()));
}

std::unique_ptr<Object> ContentReader::CreateObject(const TypeInfo& base, std::string_view className) {
    const TypeInfo* type = TypeInfo::Find(className);
    // Create gives null for an abstract class. The checks below run in this order because `type`
    // must be known before it can be asked anything.
    std::unique_ptr<Object> object = type && type->IsA(base) ? type->Create() : nullptr;
    if (!type)
        Error(fmt::format("unknown type \"{}\"", className));
    else if (!type->IsA(base))
        Error(fmt::format("{} is not a kind of {}", className, base.Name()));
    else if (!object)
        Error(fmt::format("{} is abstract: name one of its kinds under \"$type\"", className));
    return object;
}

ObjectId ContentReader::ReadReference(const Json& json, const ReferenceTarget& target) {
    // Tested before the resolver, so an empty reference is accepted even where references cannot
    // be used.
    if (json.IsNull())
        return {};
    if (!_resolver)
        throw JsonError("references cannot be used here");
    const Object* object = _resolver->Resolve(json, target, *this);
    // When the resolver finds nothing, the result is an empty id and no error is added here; it
    // was handed this reader to report with.
    if (object && !target.accepts(*object))
        throw JsonError(fmt::format("\"{}\" is not {}", object->Name(), ATypeName(target.type)));
    return object ? object->Id() : ObjectId{};
}

void ContentReader::Defer(std::function<void(ContentReader&)> check) {
    // Without a resolver nothing would run the check later, so it is dropped.
    if (!_resolver)
        return;
    // The check runs when this reader has moved on or is gone, so it gets one of its own with the
    // present path. The error list is still shared and must live until then.
    ContentReader place(_file, _errors);
    place._path = _path;
    _resolver->Defer([place, check = std::move(check)]() mutable {
        // No ReadValue or ReadObject surrounds the check when it runs, so its exceptions are
        // turned into errors here.
        try {
            check(place);
        } catch (const std::exception& error) {
            place.Error(error.what());
        }
    });
}

} // namespace varnel
