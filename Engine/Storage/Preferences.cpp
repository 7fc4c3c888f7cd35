#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace varnel {
namespace {

/// Keeps other running copies out of the folder's preferences. The system lets go of it if the process dies.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : _descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Without the lock the file is still replaced whole; at worst the other copy's last change is lost.
        if (_descriptor >= 0)
            ::flock(_descriptor, LOCK_EX);
    }
    ~FolderLock() {
        if (_descriptor >= 0)
            ::close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

/// No values for a missing file; nothing at all for a damaged one.
std::optional<Json::Members> ReadValues(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    try {
        return text ? Json::Parse(*text).AsObject() : Json::Members{};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void Apply(Json::Members& values, std::string_view key, const Json& value) {
    if (value.IsNull())
        values.Remove(key);
    else
        values[key] = value;
}

} // namespace

Preferences::Preferences() {
    if (World::Options().profileFolder.empty())
        return;
    _file = World::Options().profileFolder / "preferences.json";
    if (std::optional<Json::Members> values = ReadValues(_file))
        _values = std::move(*values);
    else
        Log::Warning("{} is damaged; using the default preferences", _file.string());
}

Preferences::~Preferences() {
    // Save has logged a failure; there is nobody left to tell.
    std::ignore = Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = _values.Find(key);
    const bool fits = value && value->IsInteger() && std::in_range<int>(value->AsInteger());
    return fits ? static_cast<int>(value->AsInteger()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

std::error_code Preferences::Save() {
    if (_unsaved.empty() || _file.empty())
        return {};
    try {
        WriteChanges();
    } catch (const std::system_error& error) {
        Log::Warning("The preferences were not saved: {}", error.what());
        return error.code();
    }
    _unsaved.clear();
    return {};
}

void Preferences::Change(std::string_view key, Json value) {
    Apply(_values, key, value);
    _unsaved[key] = std::move(value);
}

void Preferences::WriteChanges() const {
    std::filesystem::create_directories(_file.parent_path());
    const FolderLock lock(_file.parent_path());
    std::optional<Json::Members> stored = ReadValues(_file);
    if (!stored) {
        std::filesystem::rename(_file, _file.string() + ".damaged");
        stored = _values;
    }
    for (const auto& [key, value] : _unsaved)
        Apply(*stored, key, value);
    WriteFileAtomically(_file, Json(std::move(*stored)).Dump(2) + "\n");
}

} // namespace varnel
