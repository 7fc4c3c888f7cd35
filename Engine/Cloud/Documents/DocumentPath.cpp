/*
 * Builds references by copying the parent's id list and appending one id, so in a valid reference
 * an odd count of ids is a collection and an even count a document. A refused id is still stored
 * and shows up in the path; only the validity flag, combined with the parent's at each step, tells
 * that it is bad.
 */
#include "Engine/Cloud/Documents/DocumentPath.h"

#include <algorithm>

namespace varnel {
namespace {

constexpr std::size_t kMaxIdLength = 256;

std::string Join(const std::vector<std::string>& ids) {
    std::string path;
    for (const std::string& id : ids) {
        if (!path.empty())
            path += '/';
        path += id;
    }
    return path;
}

const std::string& LastOrEmpty(const std::vector<std::string>& ids) {
    static const std::string kNone;
    return ids.empty() ? kNone : ids.back();
}

} // namespace

bool IsValidCloudId(std::string_view id) {
    // Without the cast, where char is signed, bytes of UTF-8 text from 0x80 up would be negative,
    // compare below 0x20 and be refused.
    const auto isForbidden = [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    return !id.empty() && id.size() <= kMaxIdLength && id != "." && id != ".." && std::ranges::none_of(id, isForbidden);
}

CollectionRef::CollectionRef(std::string_view id) : _ids{std::string(id)}, _isValid(IsValidCloudId(id)) {}

DocumentRef CollectionRef::Document(std::string_view id) const {
    DocumentRef document;
    document._ids = _ids;
    document._ids.emplace_back(id);
    document._isValid = _isValid && IsValidCloudId(id);
    return document;
}

const std::string& CollectionRef::Id() const {
    return LastOrEmpty(_ids);
}

std::string CollectionRef::Path() const {
    return Join(_ids);
}

CollectionRef DocumentRef::Collection(std::string_view id) const {
    CollectionRef collection;
    collection._ids = _ids;
    collection._ids.emplace_back(id);
    collection._isValid = _isValid && IsValidCloudId(id);
    return collection;
}

CollectionRef DocumentRef::Parent() const {
    CollectionRef collection;
    // An empty reference has no last id to drop, and end() - 1 would be out of range.
    collection._ids.assign(_ids.begin(), _ids.end() - (_ids.empty() ? 0 : 1));
    collection._isValid = _isValid;
    return collection;
}

const std::string& DocumentRef::Id() const {
    return LastOrEmpty(_ids);
}

std::string DocumentRef::Path() const {
    return Join(_ids);
}

} // namespace varnel
