#pragma once

#include "Engine/Math/Transform.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

namespace varnel {

/// Tells whether a component is a T. A class whose own VARNEL_CLASS line describes it is told by its TypeInfo, a
/// walk up a few pointers; any other (an interface, an undescribed subclass) by dynamic_cast, which across the
/// game's shared libraries compares type names and costs a scene-wide search most of its time.
template <class T>
class IsComponentOf {
public:
    IsComponentOf() {
        if constexpr (kIsDescribed)
            _type = &T::StaticTypeInfo();
    }
    [[nodiscard]] bool operator()(const Component& component) const {
        if constexpr (kIsDescribed)
            return component.GetTypeInfo().IsA(*_type);
        else
            return dynamic_cast<const T*>(&component) != nullptr;
    }

private:
    static constexpr bool kIsDescribed =
        requires { requires std::is_same_v<decltype(&T::GetTypeInfo), const TypeInfo& (T::*)() const>; };
    const TypeInfo* _type = nullptr;
};

/// A named place in the hierarchy: a transform, its components and its children, all of which it owns.
/// Keep one by Handle. Lookups return absent handles, and those that descend skip inactive objects unless asked.
class SceneObject final : public Object {
public:
    enum class Search { ActiveOnly, IncludeInactive };

    /// An object outside any scene, as templates hold them. Game code uses Scenes().Create or Instantiate.
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    [[nodiscard]] Layer GetLayer() const { return _layer; }
    /// Counts as a change of transform, so that components which mirror the object take note.
    void SetLayer(Layer layer);

    [[nodiscard]] bool IsActiveSelf() const { return _isActiveSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// At the end of the frame, with all its children.
    void Destroy();
    /// Handles turn absent at once; references stay safe to use until the end of the frame.
    void DestroyNow();
    [[nodiscard]] bool IsBeingDestroyed() const { return _isDoomed; }

    // Hierarchy
    [[nodiscard]] Handle<SceneObject> Parent() const;
    /// An absent parent makes it a root of its scene. Parenting under its own descendant is refused with an error.
    void SetParent(Handle<SceneObject> parent, bool keepWorldTransform = true);
    /// Do not add, move or DestroyNow children while iterating.
    [[nodiscard]] std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    /// A child by name, or a deeper one by "Child/Grandchild".
    [[nodiscard]] Handle<SceneObject> Find(std::string_view path) const;
    /// The first of that name at any depth.
    [[nodiscard]] Handle<SceneObject> FindDescendant(std::string_view name) const;
    /// True for the object itself too.
    [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;
    [[nodiscard]] std::size_t SiblingIndex() const;
    /// An index beyond the end means last.
    void SetSiblingIndex(std::size_t index);
    /// A new child at the local origin.
    SceneObject& CreateChild(std::string name);

    // Transform
    [[nodiscard]] const Transform& LocalTransform() const { return _local; }
    [[nodiscard]] const Transform& WorldTransform() const { return _isWorldStale ? RefreshWorldTransform() : _world; }
    [[nodiscard]] Vec3 LocalPosition() const { return _local.position; }
    [[nodiscard]] Quat LocalRotation() const { return _local.rotation; }
    [[nodiscard]] Vec3 LocalScale() const { return _local.scale; }
    [[nodiscard]] Vec3 Position() const { return WorldTransform().position; }
    [[nodiscard]] Quat Rotation() const { return WorldTransform().rotation; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const { return WorldTransform().TransformPoint(local); }
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 point) const { return WorldTransform().InverseTransformPoint(point); }

    void SetLocalTransform(const Transform& local);
    void SetLocalPosition(Vec3 position) { SetLocalTransform({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalTransform({_local.position, rotation, _local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalTransform({_local.position, _local.rotation, scale}); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// A zero direction, or a point at the object's own position, keeps the current rotation.
    void LookAlong(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { LookAlong(point - Position(), up); }

    // Components. `T` may be a base class or an interface.
    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// On an active object the component wakes before this returns.
    Component& AddComponent(std::unique_ptr<Component> component);

    /// `configure` sets the new component up before it wakes.
    template <class T, class Configure = void (*)(T&)>
    T& AddComponent(Configure configure = [](T&) {}) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        static_cast<Component&>(component).Refresh();
        return component;
    }

    template <class T>
    [[nodiscard]] Handle<T> GetComponent() const {
        const IsComponentOf<T> isWanted;
        for (const auto& component : _components)
            if (isWanted(*component))
                return Handle<T>::FromId(component->Id());
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// This object first, then its ancestors.
    template <class T>
    [[nodiscard]] Handle<T> GetComponentInParent() const {
        const Handle<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// This object first, then its descendants depth first.
    template <class T>
    [[nodiscard]] Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Handle<T> found = GetComponent<T>();
        for (std::size_t i = 0; i < _children.size() && !found; ++i)
            if (_children[i]->IsIncludedIn(search))
                found = _children[i]->GetComponentInChildren<T>(search);
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> found;
        const IsComponentOf<T> isWanted;
        Visit(
            [&](const SceneObject& object) {
                for (const auto& component : object._components)
                    if (isWanted(*component))
                        found.push_back(Handle<T>::FromId(component->Id()));
            },
            search);
        return found;
    }

    /// Calls `visit` for this object and its descendants, parents first.
    void Visit(const std::function<void(SceneObject&)>& visit, Search search = Search::IncludeInactive) const;

    /// A copy of this object and all below it, outside any scene. References among them point into the copy.
    [[nodiscard]] std::unique_ptr<SceneObject> Duplicate() const;
    /// Takes an object that has no parent, keeping its local transform. In a running scene it wakes now.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class SceneManager;

    [[nodiscard]] bool IsIncludedIn(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }
    [[nodiscard]] std::unique_ptr<SceneObject> DuplicateShape(CopyMap& map) const;
    const Transform& RefreshWorldTransform() const;
    void MarkWorldStale();
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    SceneObject& Root();

    std::string _name;
    std::string _tag;
    Layer _layer;
    Transform _local;
    mutable Transform _world;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable bool _isWorldStale = true;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isSceneRoot = false; // The hidden parent of a running scene's root objects.
    bool _isDoomed = false;
    bool _isEnding = false;

    VARNEL_CLASS(SceneObject, Object, SetActive)
};

template <class T>
Handle<T> Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace varnel
