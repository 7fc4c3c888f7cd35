#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Objects/TypeInfo.h"

#include <functional>
#include <optional>

namespace varnel {

struct ContentError {
    std::string file;
    std::string field;
    std::string message;

    /// "file: field: message"
    [[nodiscard]] std::string ToString() const;
};

/// The kind of object that a Handle field takes.
struct ReferenceTarget {
    const TypeInfo& (*nearestClass)();
    bool (*accepts)(const Object&);
    const std::type_info& type;
};

/// Gives names in content their meaning.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Reports through the reader and returns null when `json` refers to nothing suitable.
    virtual Object* Resolve(const Json& json, const ReferenceTarget& target, ContentReader& reader) = 0;
    virtual std::optional<Color> FindColor(std::string_view name) = 0;
    /// Runs `check` when everything that is being loaded has been read.
    virtual void Defer(std::function<void()> check) = 0;
};

/// Fills values from JSON. A bad value is reported with its file and field and keeps its default; reading goes on.
class ContentReader {
public:
    /// Names the field being read for as long as it lives.
    class Scope {
    public:
        Scope(ContentReader& reader, std::string_view field);
        Scope(ContentReader& reader, std::size_t index);
        ~Scope() { _reader._path.resize(_outerLength); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ContentReader& _reader;
        std::size_t _outerLength;
    };

    /// Without a resolver, references and colour names are errors.
    ContentReader(std::string file, std::vector<ContentError>& errors, ReferenceResolver* resolver = nullptr);

    /// The same place in the same file, with other meanings for names.
    [[nodiscard]] ContentReader WithResolver(ReferenceResolver& resolver) const;
    [[nodiscard]] ReferenceResolver* Resolver() const { return _resolver; }

    void Error(std::string message);
    void Error(std::string_view field, std::string message);

    /// Defined in Codec.h.
    template <class T>
    void Read(T& value, const Json& json);
    template <class T>
    void ReadField(std::string_view field, T& value, const Json& json);
    /// A record's listed fields, for a ReadJson of its own that also accepts a short form.
    template <class Record>
    void ReadRecord(Record& record, const Json& json);

    void ReadValue(const ValueType& type, void* value, const Json& json);
    void ReadFields(std::span<const FieldInfo> fields, void* holder, const Json& json);
    /// The listed fields, then the object's OnLoaded. Keys that start with '$' are left to the caller.
    void ReadObject(Object& object, const Json& json);
    /// An unread object of the class under "$type", or of `base` itself; null after an error.
    [[nodiscard]] std::unique_ptr<Object> CreateObject(const TypeInfo& base, const Json& json);
    [[nodiscard]] std::unique_ptr<Object> CreateObject(const TypeInfo& base, std::string_view className);
    [[nodiscard]] ObjectId ReadReference(const Json& json, const ReferenceTarget& target);

    /// Runs `check` at this field once the assets being loaded have all been read.
    void Defer(std::function<void(ContentReader&)> check);

    /// The innermost object being read that is a `T`, or null.
    template <class T>
    [[nodiscard]] T* Enclosing() const {
        for (std::size_t i = _objects.size(); i-- > 0;)
            if (T* object = dynamic_cast<T*>(_objects[i]))
                return object;
        return nullptr;
    }

private:
    std::string _file;
    std::string _path;
    std::vector<ContentError>& _errors;
    ReferenceResolver* _resolver;
    std::vector<Object*> _objects;
};

} // namespace varnel
