/*
 * Builds a tree of scene objects from JSON. The first pass walks down the tree, creating objects
 * or finding those a template brought, and setting their properties; component fields are only
 * queued in `_unread`. The second pass reads the queued fields, once every object exists.
 * References met there arrive in Resolve, which follows paths within the tree and leaves other
 * names to the asset library.
 */
#include "Engine/Scene/HierarchyReader.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Text.h"
#include "Engine/Scene/Template.h"

namespace varnel {
namespace {

// The keys that Describe accepts on an object. Others are reported, except those that begin with
// '$'.
constexpr std::array<std::string_view, 10> kObjectKeys{"name",     "template", "tag",   "layer",      "active",
                                                       "position", "rotation", "scale", "components", "children"};

/// Reads in two passes, objects and then fields, so that a field can refer to an object further down the file.
class HierarchyReader : public ReferenceResolver {
public:
    explicit HierarchyReader(const ContentReader& outer) : _reader(outer.WithResolver(*this)) {}

    std::unique_ptr<SceneObject> Read(const std::string& name, const Json& json) {
        // A name written in the JSON wins over the one passed in.
        std::unique_ptr<SceneObject> root =
            CreateObject(json["name"].IsString() ? json["name"].AsString() : name, json);
        _root = root.get();
        Describe(*root, json);
        for (UnreadComponent& unread : _unread) {
            // Relative paths and '#' searches in these fields start from the object that holds the
            // component.
            _current = &unread.component->Owner();
            unread.reader.ReadObject(*unread.component, *unread.json);
        }
        return root;
    }

    // A string that begins with '.', '/' or '#' is a path; anything else goes to the assets. When
    // the target does not accept the object found, the first of its components that fits is taken,
    // so "../Lamp" can also stand for a component on Lamp.
    Object* Resolve(const Json& json, const ReferenceTarget& target, ContentReader& reader) override {
        const bool isPath = json.IsString() && json.AsString().find_first_of("./#") == 0;
        if (!isPath)
            return Assets().Resolve(json, target, reader);

        SceneObject* object = FollowPath(json.AsString());
        if (!object)
            throw JsonError(fmt::format("no object is at {}", json.Dump()));
        if (target.accepts(*object))
            return object;
        for (const auto& component : object->Components())
            if (target.accepts(*component))
                return component.get();
        throw JsonError(fmt::format("the object at {} has no {}", json.Dump(), PlainTypeName(target.type)));
    }

    std::optional<Color> FindColor(std::string_view name) override { return Assets().FindColor(name); }
    void Defer(std::function<void()> check) override { Assets().Defer(std::move(check)); }

private:
    // A component whose fields wait for the second pass. `json` is not owned and must stay alive
    // until Read is done. `reader` is a copy made while the scope of the component's class is
    // open.
    struct UnreadComponent {
        Component* component;
        const Json* json;
        ContentReader reader;
    };

    // A duplicate keeps its template's name unless `name` has text. When the template fails to
    // load, LoadBase has reported it and a plain object takes its place, so the rest of the file
    // is still read.
    std::unique_ptr<SceneObject> CreateObject(const std::string& name, const Json& json) {
        const Handle<Template> base = json["template"].IsNull() ? nullptr : LoadBase(json["template"]);
        std::unique_ptr<SceneObject> object = base ? base->Root().Duplicate() : std::make_unique<SceneObject>(name);
        if (!name.empty())
            object->SetName(name);
        return object;
    }

    Handle<Template> LoadBase(const Json& name) {
        const Handle<Template> base = name.IsString() ? Assets().Load<Template>(name.AsString()) : nullptr;
        if (!base)
            _reader.Error("template", fmt::format("no Template is named {}", name.Dump()));
        else if (Assets().IsBeingRead(*base))
            _reader.Error("template", fmt::format("template cycle: {} contains itself", name.Dump()));
        else
            return base;
        return nullptr;
    }

    // A JsonError ends the description of this object alone: it is reported here, and AddChildren
    // goes on to the next sibling.
    void Describe(SceneObject& object, const Json& json) {
        try {
            for (const auto& [key, value] : json.AsObject())
                if (!key.starts_with('$') && std::ranges::find(kObjectKeys, key) == kObjectKeys.end())
                    _reader.Error(key, "unknown field");
            ReadProperties(object, json);
            if (!json["components"].IsNull())
                AddComponents(object, json["components"]);
            if (!json["children"].IsNull())
                AddChildren(object, json["children"]);
        } catch (const JsonError& error) {
            _reader.Error(error.what());
        }
    }

    // Each value starts as what the object has now, so that fields left out of the JSON keep what
    // the template or the defaults gave.
    void ReadProperties(SceneObject& object, const Json& json) {
        std::string tag = object.Tag();
        Layer layer = object.GetLayer();
        bool isActive = object.IsActiveSelf();
        Transform local = object.LocalTransform();
        _reader.ReadField("tag", tag, json);
        _reader.ReadField("layer", layer, json);
        _reader.ReadField("active", isActive, json);
        _reader.ReadField("position", local.position, json);
        _reader.ReadField("rotation", local.rotation, json);
        _reader.ReadField("scale", local.scale, json);
        object.SetTag(std::move(tag));
        object.SetLayer(layer);
        object.SetActive(isActive);
        object.SetLocalTransform(local);
    }

    /// A component that the object's template already has is changed, not added. A list always adds.
    void AddComponents(SceneObject& object, const Json& components) {
        for (const auto& [className, fields] : components.AsObject()) {
            const ContentReader::Scope scope(_reader, className);
            const auto inherited = std::ranges::find(object.Components(), className, &Component::ClassName);
            // Where the template brought one Lamp, {"Lamp": {}} leaves one, while {"Lamp": [{},
            // {}]} makes three.
            if (fields.IsArray())
                for (const Json& each : fields.AsArray())
                    AddComponent(object, className, each);
            else if (inherited != object.Components().end())
                _unread.push_back({inherited->get(), &fields, _reader});
            else
                AddComponent(object, className, fields);
        }
    }

    void AddComponent(SceneObject& object, std::string_view className, const Json& fields) {
        // The cast relies on CreateObject having been asked for a kind of Component. A null result
        // is skipped.
        std::unique_ptr<Component> component(
            static_cast<Component*>(_reader.CreateObject(Component::StaticTypeInfo(), className).release()));
        if (component)
            _unread.push_back({&object.AddComponent(std::move(component)), &fields, _reader});
    }

    /// A child named like one from the object's template (or by a path to a deeper one) changes that one.
    void AddChildren(SceneObject& parent, const Json& children) {
        // Counted before the loop adds any, to tell the template's children from those of this
        // list.
        const std::size_t inheritedCount = parent.Children().size();
        for (const Json& json : children.AsArray()) {
            std::string name;
            _reader.ReadField("name", name, json);
            // A nameless child goes by its template's name in the scope.
            const ContentReader::Scope scope(
                _reader, name.empty() && json["template"].IsString() ? json["template"].AsString() : name);
            const Handle<SceneObject> existing = parent.Find(name);
            // With two inherited children, a match at index 1 is changed, but one at index 2 came
            // from this list, so the entry makes a second child of that name. This needs Adopt to
            // append. A match under another parent is deeper in the template and is changed too.
            const bool isInherited =
                existing && (existing->Parent() != &parent || existing->SiblingIndex() < inheritedCount);
            Describe(isInherited ? *existing : parent.Adopt(CreateObject(name, json)), json);
        }
    }

    // From Door inside House, "../Window" goes up to House and then finds Window. Empty steps and
    // "." stay in place, so a leading '/' only selects the root. Once a step finds nothing, the
    // remaining ones are skipped and the result is null.
    SceneObject* FollowPath(std::string_view path) const {
        if (path.starts_with('#'))
            return FindNearest(path.substr(1));
        Handle<SceneObject> object = path.starts_with('/') ? _root : _current;
        for (const std::string_view step : Split(path, '/'))
            if (object && !step.empty() && step != ".")
                object = step == ".." ? object->Parent() : object->Find(step);
        return object.Get();
    }

    // Searches outward: the current object and its descendants, then the same for each parent up
    // to the top, so a namesake close by wins over one farther off.
    SceneObject* FindNearest(std::string_view name) const {
        for (Handle<SceneObject> scope = _current; scope; scope = scope->Parent())
            if (const Handle<SceneObject> found = scope->Name() == name ? scope : scope->FindDescendant(name))
                return found.Get();
        return nullptr;
    }

    ContentReader _reader;
    std::vector<UnreadComponent> _unread;
    SceneObject* _root = nullptr;
    // Null throughout the first pass, then the owner of the component being read.
    SceneObject* _current = nullptr;
};

} // namespace

std::unique_ptr<SceneObject> ReadHierarchy(const std::string& name, const Json& json, ContentReader& reader) {
    return HierarchyReader(reader).Read(name, json);
}

} // namespace varnel
