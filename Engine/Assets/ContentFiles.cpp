/*
 * Turns a folder of JSON text into a flat list of entries, each pairing a name and an asset class
 * with its piece of parsed JSON. The constructor and Override both send text through Parse, which
 * hands back the usable entries and adds a ContentError for what it had to drop. No asset object
 * is built here: the class is looked up and checked, and the fields stay plain JSON.
 */
#include "Engine/Assets/ContentFiles.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Files.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

// Throws instead of returning null. Parse catches it per asset, so one bad class costs that asset
// and not its neighbours.
const TypeInfo& AssetClassOf(const Json& json) {
    if (!json["$type"].IsString())
        throw JsonError("an asset needs its class under \"$type\"");
    const std::string& name = json["$type"].AsString();
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type)
        throw JsonError(fmt::format("unknown type \"{}\"", name));
    if (!type->IsA(Asset::StaticTypeInfo()))
        throw JsonError(fmt::format("{} is not a kind of Asset", name));
    return *type;
}

} // namespace

ContentFiles::ContentFiles(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    std::vector<fs::path> paths;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(_folder, error))
        if (item.path().extension() == ".json")
            paths.push_back(item.path());
    if (error)
        _errors.push_back({_folder.string(), "", error.message()});

    // Directory iteration has no defined order; sorting makes the order of the entries repeatable.
    std::ranges::sort(paths);
    for (const fs::path& path : paths) {
        const std::string file = path.lexically_relative(_folder).generic_string();
        if (const std::optional<std::string> text = ReadFile(path))
            std::ranges::move(Parse(file, *text), std::back_inserter(_entries));
        else
            _errors.push_back({file, "", "cannot be read"});
    }
}

fs::path ContentFiles::ShippedFolder() {
    // Programs are built into build/<preset>/bin.
    return (ProgramFolder() / "../../../Content").lexically_normal();
}

void ContentFiles::Override(const std::string& file, std::string_view text) {
    for (Entry& entry : Parse(file, text)) {
        // An entry of the same name but another class stays. Text that fails to parse yields no
        // entries, so the old ones survive.
        std::erase_if(_entries, [&](const Entry& old) { return old.name == entry.name && old.type == entry.type; });
        _entries.push_back(std::move(entry));
    }
}

std::vector<ContentFiles::Entry> ContentFiles::Parse(const std::string& file, std::string_view text) {
    std::shared_ptr<const Json> document;
    try {
        document = std::make_shared<const Json>(Json::Parse(text));
    } catch (const JsonError& error) {
        _errors.push_back({file, "", error.what()});
        return {};
    }

    std::vector<Entry> entries;
    const bool isList = document->IsArray();
    const std::span<const Json> assets = isList ? document->AsArray() : std::span(document.get(), 1);
    for (const Json& asset : assets) {
        try {
            if (isList && !asset["$name"].IsString())
                throw JsonError("an asset in a list needs a \"$name\"");
            // "Props/Crate.json" without a "$name" gives "Crate".
            const std::string name =
                asset["$name"].IsString() ? asset["$name"].AsString() : fs::path(file).stem().string();
            const TypeInfo& type = AssetClassOf(asset);
            // The pointer aims at this one asset but shares ownership of the whole document, so
            // the array outlives the call.
            entries.push_back({file, name, isList, &type, {document, &asset}});
        } catch (const JsonError& error) {
            _errors.push_back({file, isList ? fmt::format("[{}]", &asset - assets.data()) : "", error.what()});
        }
    }
    return entries;
}

} // namespace varnel
