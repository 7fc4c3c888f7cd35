#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/ContentFiles.h"
#include "Engine/Loop/World.h"

#include <deque>

namespace varnel {

/// Loads assets from the content files on first use, with everything they refer to, and owns them.
/// Names need only be unique among the assets that one lookup could mean. Content errors are logged.
class AssetLibrary : public Object, public ReferenceResolver {
public:
    AssetLibrary();

    /// Once, before anything is loaded.
    void Open(ContentFiles files);
    [[nodiscard]] const ContentFiles& Files() const { return _files; }

    /// Absent when there is no such asset.
    template <class T>
    [[nodiscard]] Handle<T> Load(std::string_view name) {
        return Load(name, T::StaticTypeInfo()).template As<T>();
    }
    [[nodiscard]] Handle<Asset> Load(std::string_view name, const TypeInfo& type);

    /// Every `T` in files below that folder of the content, in path order.
    template <class T>
    [[nodiscard]] std::vector<Handle<T>> LoadAll(std::string_view folder = "") {
        std::vector<Handle<T>> assets;
        for (const Handle<Asset>& asset : LoadAll(folder, T::StaticTypeInfo()))
            assets.push_back(asset.As<T>());
        return assets;
    }
    [[nodiscard]] std::vector<Handle<Asset>> LoadAll(std::string_view folder, const TypeInfo& type);

    /// A new asset from its description, owned like a loaded one but not found by name. Absent after an error.
    template <class T>
    [[nodiscard]] Handle<T> Create(const Json& json) {
        return Create(json, T::StaticTypeInfo()).template As<T>();
    }
    [[nodiscard]] Handle<Asset> Create(const Json& json, const TypeInfo& type);

    /// Loads `files` in a world of its own, without enabling anything, and returns what is wrong with them.
    /// No other world may exist.
    [[nodiscard]] static std::vector<ContentError> Validate(const ContentFiles& files);

    /// Whether the asset's own entry is being read right now, which for a template built on it means a cycle.
    [[nodiscard]] bool IsBeingRead(const Asset& asset) const;

    /// Calls a listed method by name. Returns its result, or nothing when the class has no such method.
    /// Throws JsonError for an argument that does not fit.
    std::optional<Json> Invoke(Object& object, std::string_view method, std::span<const Json> arguments = {});
    /// Sets a listed field by name. False when there is no such field or the value does not fit it.
    bool SetField(Object& object, std::string_view field, const Json& value);

    Object* Resolve(const Json& json, const ReferenceTarget& target, ContentReader& reader) override;
    std::optional<Color> FindColor(std::string_view name) override;
    void Defer(std::function<void()> check) override { _deferred.push_back(std::move(check)); }

private:
    enum class Stage { Listed, Created, BeingRead, Read, Enabled };

    struct Slot {
        const ContentFiles::Entry* entry = nullptr; // Null for an asset written in place.
        std::unique_ptr<Asset> asset;
        Stage stage = Stage::Listed;
        std::vector<Slot*> references;
    };

    std::vector<Slot*> Candidates(std::string_view name, const TypeInfo& type);
    Asset* Request(Slot& slot);
    Asset* ReadInPlace(const Json& json, const TypeInfo& type, ContentReader& reader);
    Handle<Asset> LoadNow(Slot& slot);
    void Read(Slot& slot);
    void Read(Slot& slot, const Json& json, ContentReader& reader);
    void FinishLoading();
    void Enable(Slot& slot);
    void ReportDuplicateNames();
    void Close();

    ContentFiles _files;
    std::deque<Slot> _slots;
    std::unordered_multimap<std::string_view, Slot*> _byName;
    std::deque<Slot*> _unread;
    std::vector<Slot*> _reading;
    std::vector<Slot*> _requested;
    std::vector<Slot*> _enabled;
    std::deque<std::function<void()>> _deferred;
    std::vector<ContentError> _errors;
    bool _isFinishing = false;
    bool _isValidating = false;
};

[[nodiscard]] inline AssetLibrary& Assets() {
    return Service<AssetLibrary>();
}

} // namespace varnel
