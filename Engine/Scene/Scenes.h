#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace varnel {

/// Owns the loaded scenes and calls their components' hooks. Reach it through Scenes().
class SceneManager : public Object {
public:
    SceneManager();

    /// Adds a scene to those loaded, and wakes it. The first one becomes the active scene.
    /// An unknown name or index logs an error and returns false.
    bool Load(std::string_view name);
    bool Load(int buildIndex);
    /// Destroys the scene's objects at the end of the frame.
    void Unload(std::string_view name);
    /// New root objects go to the active scene. False when that scene is not loaded.
    bool SetActiveScene(std::string_view name);
    /// In load order.
    [[nodiscard]] std::vector<std::string> LoadedScenes() const;
    /// The name at that index of the project's scene list; empty when there is none.
    [[nodiscard]] static std::string NameOf(int buildIndex);

    /// A new, empty root object.
    SceneObject& Create(std::string name) { return ActiveRoot().CreateChild(std::move(name)); }
    /// Makes it a root object that no unloading destroys.
    void KeepAcrossScenes(SceneObject& object) { object.SetParent(_roots.front().get()); }

    /// Lookups see only active objects and give absent handles. All but the one by tag walk the whole hierarchy.
    [[nodiscard]] Handle<SceneObject> FindWithTag(std::string_view tag) const;
    [[nodiscard]] Handle<SceneObject> Find(std::string_view name) const;

    template <class T>
    [[nodiscard]] Handle<T> FindComponent(SceneObject::Search search = SceneObject::Search::ActiveOnly) const {
        for (const auto& root : _roots)
            if (const Handle<T> found = root->GetComponentInChildren<T>(search))
                return found;
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>>
    FindComponents(SceneObject::Search search = SceneObject::Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        for (const auto& root : _roots)
            std::ranges::copy(root->GetComponentsInChildren<T>(search), std::back_inserter(found));
        return found;
    }

    [[nodiscard]] std::size_t ObjectCount() const;

    /// Puts an object that has no parent under `parent`, or into the active scene.
    SceneObject& Add(std::unique_ptr<SceneObject> object, Handle<SceneObject> parent = nullptr);

private:
    friend class Component;
    friend class SceneObject;
    using Hook = Component::Hook;

    [[nodiscard]] SceneObject* FindRoot(std::string_view name) const;
    SceneObject& ActiveRoot() { return _activeRoot ? *_activeRoot : *_roots.front(); }
    void NoteTag(SceneObject& object);

    void Schedule(Component& component);
    void RunHook(Hook hook, void (Component::*method)());

    void DestroyLater(Object& objectOrComponent) { _doomed.emplace_back(objectOrComponent); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyDoomed();
    void Close();

    std::vector<std::unique_ptr<SceneObject>> _roots; // The first holds what is kept across scenes.
    Handle<SceneObject> _activeRoot;
    OrderedMap<std::string, std::vector<Handle<SceneObject>>> _tagged;
    std::array<std::vector<Handle<Component>>, static_cast<std::size_t>(Hook::Count)> _hookLists;
    std::optional<Hook> _runningHook;
    std::vector<Handle<Object>> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

[[nodiscard]] inline SceneManager& Scenes() {
    return Service<SceneManager>();
}

/// A copy of a template's root or of a live object, with its local transform, awake by the time this returns.
SceneObject& Instantiate(const SceneObject& original, Handle<SceneObject> parent = nullptr);
/// The same at a world position, which the copy has before it wakes.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         Handle<SceneObject> parent = nullptr);

inline SceneObject& Instantiate(const Template& original, Handle<SceneObject> parent = nullptr) {
    return Instantiate(original.Root(), parent);
}

inline SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation,
                                Handle<SceneObject> parent = nullptr) {
    return Instantiate(original.Root(), position, rotation, parent);
}

} // namespace varnel
