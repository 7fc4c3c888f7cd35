#pragma once

#include "Engine/Objects/ContentReader.h"

#include <filesystem>
#include <memory>

namespace varnel {

/// The parsed JSON files of a content folder. Cheap to copy, and independent of any world.
/// A file holds one asset, named after the file, or a list of assets that each have a "$name".
class ContentFiles {
public:
    struct Entry {
        std::string file; ///< Relative to the content folder.
        std::string name;
        bool isListed = false;
        const TypeInfo* type = nullptr;
        std::shared_ptr<const Json> json;
    };

    ContentFiles() = default;
    /// Reads every *.json below the folder, in path order. What cannot be read is listed in Errors.
    explicit ContentFiles(std::filesystem::path folder);

    /// The Content folder of the checkout that this program was built in.
    [[nodiscard]] static std::filesystem::path ShippedFolder();

    /// Adds a file's assets. They replace any of the same name and class.
    void Override(const std::string& file, std::string_view text);

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    [[nodiscard]] const std::vector<ContentError>& Errors() const { return _errors; }

private:
    std::vector<Entry> Parse(const std::string& file, std::string_view text);

    std::filesystem::path _folder;
    std::vector<Entry> _entries;
    std::vector<ContentError> _errors;
};

} // namespace varnel
