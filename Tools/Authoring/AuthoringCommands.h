#pragma once

#include "Engine/Assets/ContentFiles.h"

#include <filesystem>
#include <iosfwd>
#include <string>

// The authoring verbs of ./tool: what developers run by hand on the content. Each works in a world of its own over
// the content files, logs what went wrong, and returns the exit status. Output files are written whole or not at
// all, so a failed export leaves no file behind.
namespace varnel::Authoring {

/// `kind` is empty or "all" for the combined document, or one of character, cinematic, cutscene, audio,
/// animation, template and sprite.
int ExportAssets(const ContentFiles& files, std::string_view kind, const std::filesystem::path& output);
/// `mission` is the name of a MissionSequence asset.
int ExportMission(const ContentFiles& files, std::string_view mission, const std::filesystem::path& output);
/// One CinematicsDataSO in full, or every scene of the cinematics container when `scene` is empty.
int ExportCinematics(const ContentFiles& files, std::string_view scene, const std::filesystem::path& output);
/// The fight locations under the object of that name in the scene.
int ExportCombatLocations(const ContentFiles& files, std::string_view scene, std::string_view object,
                          const std::filesystem::path& output);
/// The downloadable skill table, at the prices of the skills' own data.
int ExportSkillConfig(const ContentFiles& files, const std::filesystem::path& output);
/// Copies the old template table into the asset database and checks the result; 0 when the check passes. The
/// content files are not changed.
int Migrate(const ContentFiles& files);

struct Operation {
    /// An asset's name, or with `scene` the name of an object in it.
    std::string target;
    std::string method;
    /// A JSON array of the method's arguments.
    std::string arguments = "[]";
    /// Empty for an asset.
    std::string scene;
    /// The class of the object's component whose method to call; needed with `scene`.
    std::string component;
};

/// Calls a method listed by the target's class and prints its result as JSON on `out`. Fails for an unknown target
/// or method, arguments that do not fit, and a method that answers false.
int Invoke(const ContentFiles& files, const Operation& operation, std::ostream& out);

} // namespace varnel::Authoring
