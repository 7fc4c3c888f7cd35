/*
 * Loads assets from the content files by name, on demand and once each. An entry's slot moves from
 * Listed through Created, BeingRead and Read to Enabled; creating an object is kept apart from
 * filling it, so references can be handed out early. Loading ends in FinishLoading, which reads
 * what is still unread, runs the deferred checks, logs errors and enables the assets, those
 * referred to first. Closing disables them in reverse order and frees them.
 */
#include "Engine/Assets/AssetLibrary.h"

#include "Engine/Core/Log.h"

#include <ranges>

namespace varnel {
namespace {

bool IsInFolder(std::string_view file, std::string_view folder) {
    // The slash keeps the folder "Art" from matching "Artists/a.json"; an empty folder takes every
    // file.
    return folder.empty() || (file.starts_with(folder) && file.substr(folder.size()).starts_with('/'));
}

} // namespace

AssetLibrary::AssetLibrary() {
    World::On(Phase::CloseAssets).Subscribe(this, &AssetLibrary::Close);
}

void AssetLibrary::Open(ContentFiles files) {
    if (!_slots.empty())
        throw std::logic_error("The asset library is already open");
    // Slots point at these entries and the name index points at slots, so neither may move from
    // here on.
    _files = std::move(files);
    _errors = _files.Errors();
    for (const ContentFiles::Entry& entry : _files.Entries())
        _byName.emplace(entry.name, &_slots.emplace_back(&entry));
    FinishLoading();
}

Handle<Asset> AssetLibrary::Load(std::string_view name, const TypeInfo& type) {
    const std::vector<Slot*> candidates = Candidates(name, type);
    // With several candidates the first one is taken, whereas Resolve reports them as an error.
    return candidates.empty() ? nullptr : LoadNow(*candidates.front());
}

std::vector<Handle<Asset>> AssetLibrary::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Handle<Asset>> assets;
    // By index, since loading can append slots. Those made in place have no entry and come after
    // all that do, so the first of them ends the loop.
    for (std::size_t i = 0; i < _slots.size() && _slots[i].entry; ++i)
        if (_slots[i].entry->type->IsA(type) && IsInFolder(_slots[i].entry->file, folder))
            if (const Handle<Asset> asset = LoadNow(_slots[i]))
                assets.push_back(asset);
    return assets;
}

Handle<Asset> AssetLibrary::Create(const Json& json, const TypeInfo& type) {
    ContentReader reader(type.Name(), _errors, this);
    const Handle<Asset> asset = ReadInPlace(json, type, reader);
    FinishLoading();
    return asset;
}

std::vector<ContentError> AssetLibrary::Validate(const ContentFiles& files) {
    const World world({.isPlaying = false});
    AssetLibrary& library = Assets();
    // Set before Open, which already ends in FinishLoading; that would otherwise log the errors
    // and empty the list returned here.
    library._isValidating = true;
    library.Open(files);
    library.ReportDuplicateNames();
    std::ignore = library.LoadAll<Asset>();
    return library._errors;
}

bool AssetLibrary::IsBeingRead(const Asset& asset) const {
    return std::ranges::any_of(_reading, [&](const Slot* slot) { return slot->asset.get() == &asset; });
}

std::optional<Json> AssetLibrary::Invoke(Object& object, std::string_view method, std::span<const Json> arguments) {
    const MethodInfo* info = object.GetTypeInfo().FindMethod(method);
    if (!info)
        return std::nullopt;

    // The method runs as soon as its arguments are read, so the assets they name must be ready at once.
    struct ReadyAssets : ReferenceResolver {
        Object* Resolve(const Json& json, const ReferenceTarget& target, ContentReader&) override {
            const Handle<Asset> asset = Assets().Load(json.AsString(), target.nearestClass());
            if (!asset)
                throw JsonError(fmt::format("no {} is named {}", PlainTypeName(target.type), json.Dump()));
            return asset.Get();
        }
        std::optional<Color> FindColor(std::string_view name) override { return Assets().FindColor(name); }
        void Defer(std::function<void()>) override {}
    } resolver;
    std::vector<ContentError> errors;
    ContentReader reader("", errors, &resolver);
    Json result = info->invoke(object, arguments, reader);
    if (!errors.empty())
        throw JsonError(errors.front().message);
    return result;
}

bool AssetLibrary::SetField(Object& object, std::string_view field, const Json& value) {
    const FieldInfo* info = object.GetTypeInfo().FindField(field);
    if (!info)
        return false;
    // Faults in the value itself land in this list and make the result false; those met in
    // creating or reading the assets it names go to _errors.
    std::vector<ContentError> errors;
    ContentReader(object.Name(), errors, this).ReadValue(*info->type, info->address(&object), value);
    FinishLoading();
    return errors.empty();
}

Object* AssetLibrary::Resolve(const Json& json, const ReferenceTarget& target, ContentReader& reader) {
    if (json.IsObject())
        return ReadInPlace(json, target.nearestClass(), reader);

    const std::vector<Slot*> candidates = Candidates(json.AsString(), target.nearestClass());
    if (candidates.size() == 1)
        return Request(*candidates.front());
    reader.Error(fmt::format("{} {} is named {}", candidates.empty() ? "no" : "more than one",
                             PlainTypeName(target.type), json.Dump()));
    return nullptr;
}

std::optional<Color> AssetLibrary::FindColor(std::string_view name) {
    const Handle<Palette> palette = Load<Palette>("Palette");
    const Color* color = palette ? palette->colors.Find(name) : nullptr;
    return color ? std::optional(*color) : std::nullopt;
}

std::vector<AssetLibrary::Slot*> AssetLibrary::Candidates(std::string_view name, const TypeInfo& type) {
    std::vector<Slot*> candidates;
    for (auto [named, end] = _byName.equal_range(name); named != end; ++named)
        if (named->second->entry->type->IsA(type))
            candidates.push_back(named->second);
    return candidates;
}

// A reference needs only the object, so its fields are read later. That is what lets assets refer to each other.
Asset* AssetLibrary::Request(Slot& slot) {
    if (slot.stage == Stage::Listed) {
        // Set before the attempt, so an entry whose object cannot be created is tried once and
        // gives null from then on.
        slot.stage = Stage::Created;
        ContentReader reader(slot.entry->file, _errors);
        slot.asset.reset(
            static_cast<Asset*>(reader.CreateObject(Asset::StaticTypeInfo(), *slot.entry->json).release()));
        if (slot.asset) {
            slot.asset->SetName(slot.entry->name);
            _unread.push_back(&slot);
        }
    }
    // What an asset asks for while being read becomes its reference and is enabled before it; what
    // is asked for from outside waits in _requested.
    if (slot.asset && slot.stage != Stage::Enabled)
        (_reading.empty() ? _requested : _reading.back()->references).push_back(&slot);
    return slot.asset.get();
}

Asset* AssetLibrary::ReadInPlace(const Json& json, const TypeInfo& type, ContentReader& reader) {
    const TypeInfo& base = type.IsA(Asset::StaticTypeInfo()) ? type : Asset::StaticTypeInfo();
    std::unique_ptr<Asset> asset(static_cast<Asset*>(reader.CreateObject(base, json).release()));
    if (!asset)
        return nullptr;
    asset->SetName(json["$name"].IsString() ? json["$name"].AsString() : asset->ClassName());
    // This slot has no entry and is not in _byName, so no other asset can refer to it by name.
    Slot& slot = _slots.emplace_back(nullptr, std::move(asset));
    // A shared asset cannot refer to the scene objects around it, so it is read with the library's names alone.
    ContentReader inner = reader.WithResolver(*this);
    // Reading comes before Request: it takes the stage past Listed, where Request would look for
    // an entry, and leaves _reading as it was, so the asset is recorded with the one around it.
    Read(slot, json, inner);
    return Request(slot);
}

Handle<Asset> AssetLibrary::LoadNow(Slot& slot) {
    if (slot.stage != Stage::Enabled && Request(slot)) {
        // Read here because FinishLoading does nothing while another asset is being read.
        Read(slot);
        FinishLoading();
    }
    return slot.asset.get();
}

void AssetLibrary::Read(Slot& slot) {
    // Covers an asset still waiting in _unread that LoadNow has read already, and one that is
    // asked for again during its own reading.
    if (slot.stage != Stage::Created)
        return;
    ContentReader reader(slot.entry->file, _errors, this);
    const ContentReader::Scope scope(reader, slot.entry->isListed ? slot.entry->name : "");
    Read(slot, *slot.entry->json, reader);
}

void AssetLibrary::Read(Slot& slot, const Json& json, ContentReader& reader) {
    slot.stage = Stage::BeingRead;
    _reading.push_back(&slot);
    // An exception must not skip the pop below. The asset counts as read even so, with whatever it
    // had taken in.
    try {
        slot.asset->Read(json, reader);
    } catch (const std::exception& error) {
        reader.Error(error.what());
    }
    _reading.pop_back();
    slot.stage = Stage::Read;
}

void AssetLibrary::FinishLoading() {
    if (!_reading.empty())
        return;
    for (; !_unread.empty(); _unread.pop_front())
        Read(*_unread.front());

    // A deferred check may load more; its assets are read above, and the outermost call does the rest.
    if (std::exchange(_isFinishing, true))
        return;
    for (; !_deferred.empty(); _deferred.pop_front())
        _deferred.front()();
    // Cleared before enabling, so an OnEnable that loads more assets gets them finished and
    // enabled at once.
    _isFinishing = false;

    const std::vector<Slot*> requested = std::exchange(_requested, {});
    if (_isValidating)
        return;
    for (const ContentError& error : std::exchange(_errors, {}))
        Log::Error("{}", error.ToString());
    for (Slot* slot : requested)
        Enable(*slot);
}

void AssetLibrary::Enable(Slot& slot) {
    if (slot.stage != Stage::Read)
        return;
    // Set before the references are followed, which ends the recursion when assets refer to each
    // other.
    slot.stage = Stage::Enabled;
    for (Slot* reference : std::exchange(slot.references, {}))
        Enable(*reference);
    // If A refers to B, B is appended first, and Close, working from the back, disables A while B
    // is still enabled.
    _enabled.push_back(&slot);
    RunGuarded(*slot.asset, [&] { slot.asset->OnEnable(); });
}

void AssetLibrary::ReportDuplicateNames() {
    // Of each pair only one entry reports, because the address comparison holds one way round; it
    // also keeps an entry from matching itself. Assets of different classes may share a name.
    for (const ContentFiles::Entry& entry : _files.Entries())
        for (const Slot* other : Candidates(entry.name, *entry.type))
            if (other->entry < &entry && other->entry->type == entry.type)
                _errors.push_back(
                    {entry.file, entry.name,
                     fmt::format("{} also has a {} of this name", other->entry->file, entry.type->Name())});
}

void AssetLibrary::Close() {
    while (!_enabled.empty()) {
        Asset& asset = *_enabled.back()->asset;
        _enabled.pop_back();
        RunGuarded(asset, [&] { asset.OnDisable(); });
    }
    _byName.clear();
    _slots.clear();
}

} // namespace varnel
