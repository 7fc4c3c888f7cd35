#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

class DocumentRef;

/// Ids alternate: collection, document, collection, ... An id is 1 to 256 bytes, not "." or "..", and holds no '/'
/// or control character, so no id can reach another document's path. A reference built from a bad id is invalid,
/// and so is every reference built from it; the store fails every call on one without touching anything.
class CollectionRef {
public:
    CollectionRef() = default;
    /// A collection at the top.
    explicit CollectionRef(std::string_view id);

    [[nodiscard]] DocumentRef Document(std::string_view id) const;
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] const std::string& Id() const;
    /// The ids joined with '/'.
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] const std::vector<std::string>& Ids() const { return _ids; }

private:
    friend class DocumentRef;
    std::vector<std::string> _ids;
    bool _isValid = false;
};

class DocumentRef {
public:
    DocumentRef() = default;

    [[nodiscard]] CollectionRef Collection(std::string_view id) const;
    [[nodiscard]] CollectionRef Parent() const;
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] const std::string& Id() const;
    [[nodiscard]] std::string Path() const;
    [[nodiscard]] const std::vector<std::string>& Ids() const { return _ids; }

    bool operator==(const DocumentRef&) const = default;

private:
    friend class CollectionRef;
    std::vector<std::string> _ids;
    bool _isValid = false;
};

[[nodiscard]] bool IsValidCloudId(std::string_view id);

} // namespace varnel
