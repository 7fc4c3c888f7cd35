#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Loop/World.h"

#include <system_error>

namespace varnel {

/// Small values that outlive the run, in the profile's preferences.json. A getter gives its fallback when the key is
/// missing or holds another kind of value. A damaged file reads as empty and is set aside, not overwritten.
class Preferences {
public:
    Preferences();
    /// Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    [[nodiscard]] bool HasKey(std::string_view key) const { return _values.Contains(key); }
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value) { Change(key, value); }
    void SetString(std::string_view key, std::string_view value) { Change(key, value); }
    void DeleteKey(std::string_view key) { Change(key, {}); }

    /// Writes only the keys that this run changed, so another running copy keeps its own. The file is replaced whole
    /// or not at all. A failure is logged as a warning and returned, and the next Save tries those keys again.
    std::error_code Save();

private:
    void Change(std::string_view key, Json value);
    void WriteChanges() const;

    std::filesystem::path _file; // Empty in a world without a profile.
    Json::Members _values;
    Json::Members _unsaved; // Null stands for a deletion.
};

[[nodiscard]] inline Preferences& Prefs() {
    return Service<Preferences>();
}

} // namespace varnel
