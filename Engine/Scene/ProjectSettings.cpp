/*
 * Loads the project's settings on first use and checks their contents in OnLoaded. Current keeps
 * the asset in a shared handle, so later calls skip the load. The checks compare names with the
 * library's file entries and report each one that matches nothing, without loading what it names.
 */
#include "Engine/Scene/ProjectSettings.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Scene/Template.h"

namespace varnel {

VARNEL_REGISTER(ProjectSettings)

const ProjectSettings& ProjectSettings::Current() {
    auto& settings = Service<Handle<ProjectSettings>>();
    if (!settings)
        settings = Assets().Load<ProjectSettings>("Project");
    return *settings;
}

void ProjectSettings::OnLoaded(ContentReader& reader) {
    if (layers.size() > Layer::kCount)
        reader.Error("layers", fmt::format("at most {} layers can exist", Layer::kCount));

    // Scenes are listed by name so that they, and all they refer to, load only when opened.
    for (const std::string& name : scenes) {
        // The type must match too, so an asset of another type that shares the name does not pass
        // for a scene.
        const auto isThatScene = [&](const ContentFiles::Entry& entry) {
            return entry.name == name && entry.type == &Scene::StaticTypeInfo();
        };
        if (std::ranges::none_of(Assets().Files().Entries(), isThatScene))
            reader.Error("scenes", fmt::format("no Scene is named \"{}\"", name));
    }
    for (const std::string& name : preloadedAssets)
        if (std::ranges::none_of(Assets().Files().Entries(), [&](const auto& entry) { return entry.name == name; }))
            reader.Error("preloadedAssets", fmt::format("no asset is named \"{}\"", name));
}

} // namespace varnel
