/*
 * Keeps a tree of owned objects and the state that flows down it: world transforms, which are
 * marked stale on a change and computed when read, and activity, which is pushed down at once.
 * Moving an object is a Detach followed by an Adopt, and Adopt brings both kinds of state in line
 * with the new parent. Changes to the tree also raise a shared counter, and objects that become
 * active are reported to the scene manager for its tag lookup.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/HierarchyChanges.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

struct HierarchyCount {
    std::uint64_t changes = 0;
};

} // namespace

std::uint64_t HierarchyChanges() {
    return Service<HierarchyCount>().changes;
}

void NoteHierarchyChange() {
    ++Service<HierarchyCount>().changes;
}

VARNEL_REGISTER(SceneObject)

void SceneObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    // An inactive object needs no note yet, since PropagateActivity reports its tag when it
    // becomes active.
    if (_isActiveInHierarchy)
        Scenes().NoteTag(*this);
}

void SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    MarkWorldStale();
}

void SceneObject::SetActive(bool isActive) {
    // Only a real change raises the counter. The refresh below may run regardless, as
    // PropagateActivity stops at once when nothing differs.
    if (std::exchange(_isActiveSelf, isActive) != isActive)
        NoteHierarchyChange();
    RefreshActivity();
}

void SceneObject::Destroy() {
    // The flag lets only the first call through, so an object is not queued twice.
    if (!std::exchange(_isDoomed, true))
        Scenes().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    Scenes().DestroyNow(*this);
}

Handle<SceneObject> SceneObject::Parent() const {
    // The hidden scene root is reported as no parent, so game code sees the scene's top objects as
    // roots.
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldTransform) {
    // With no parent given, the object goes directly below the topmost object of its present tree,
    // which in a running scene is the hidden root. An object that has no parent itself cannot be
    // moved this way and is left alone.
    SceneObject& newParent = parent ? *parent : Root();
    if (!_parent || &newParent == _parent)
        return;
    // Without this test the object would end up owning itself through its own descendant, cut off
    // from the rest of the tree.
    if (newParent.IsWithin(*this)) {
        Log::Error("{} cannot become a child of {}, which is within it", _name, newParent._name);
        return;
    }
    // This must come before Detach, since the object's world transform still depends on the old
    // parent.
    if (keepWorldTransform)
        _local = newParent.WorldTransform().Localize(WorldTransform());
    newParent.Adopt(Detach());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Each call matches one part of the path. "Arm/Hand" looks for a child "Arm" and asks it for
    // "Hand". Only the first child of a matching name is followed, even if a later one of the same
    // name holds the rest.
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children)
        if (const Handle<SceneObject> found = child->_name == name ? child.get() : child->FindDescendant(name))
            return found;
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                                    siblings.begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    SceneObject* parent = _parent;
    if (!parent)
        return;
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // The parent pointer is restored directly instead of through Adopt, because neither activity
    // nor the world transform changes.
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = parent->_children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    _parent = parent;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::SetLocalTransform(const Transform& local) {
    if (local == _local)
        return;
    _local = local;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Taking the parent's rotation off the left leaves the local part: for a parent turned 90
    // degrees about an axis, a wanted 120 about the same axis becomes a local 30.
    SetLocalRotation(glm::normalize(_parent ? Inverse(_parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
    if (HasDirection(direction))
        SetRotation(LookRotation(direction, up));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.Refresh();
    return added;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit, Search search) const {
    visit(const_cast<SceneObject&>(*this));
    // Going by index and reading the size anew lets the callback add children without invalidating
    // the loop.
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->IsIncludedIn(search))
            _children[i]->Visit(visit, search);
}

std::unique_ptr<SceneObject> SceneObject::Duplicate() const {
    CopyMap map;
    // The map pairs each original with its copy, so the second pass can find the component to fill
    // and redirect references. The copy has no scene root above it, so nothing in it becomes
    // active here.
    std::unique_ptr<SceneObject> copy = DuplicateShape(map);
    Visit([&](const SceneObject& original) {
        for (const auto& component : original._components)
            CopyFields(*map.Remap(component->Id()).Resolve(), *component, map);
    });
    return copy;
}

// Every object and component must exist before any field is copied, since fields may refer forwards.
std::unique_ptr<SceneObject> SceneObject::DuplicateShape(CopyMap& map) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_local = _local;
    copy->_isActiveSelf = _isActiveSelf;
    map.Add(*this, *copy);
    // Attach leaves out the Refresh that AddComponent does, as the fields are not copied yet.
    for (const auto& component : _components)
        map.Add(*component,
                copy->Attach(std::unique_ptr<Component>(static_cast<Component*>(CreateLike(*component).release()))));
    for (const auto& child : _children)
        copy->Adopt(child->DuplicateShape(map));
    return copy;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    NoteHierarchyChange();
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.MarkWorldStale();
    // The parent pointer must be set by now, since activity is worked out from it. Hooks of waking
    // components can run inside this call.
    adopted.RefreshActivity();
    return adopted;
}

const Transform& SceneObject::RefreshWorldTransform() const {
    // Asking the parent refreshes its stale ancestors too, so a fresh object does not sit below a
    // stale one. MarkWorldStale relies on that when it stops early.
    _world = _parent ? _parent->WorldTransform() * _local : _local;
    _isWorldStale = false;
    return _world;
}

// Below a stale object everything is stale already, which keeps repeated moves cheap.
void SceneObject::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true))
        return;
    for (const auto& component : _components)
        if (component->_isRunning && !(component->_unusedHooks & Component::Bit(Component::Hook::TransformChanged)))
            component->OnTransformChanged();
    for (const auto& child : _children)
        child->MarkWorldStale();
}

// All flags settle before any hook runs, so that a waking component sees its whole hierarchy active.
void SceneObject::RefreshActivity() {
    // Handles rather than pointers, because a hook run by one Refresh may destroy a component
    // further down the list.
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);
    for (const Handle<Component>& component : affected)
        if (component)
            component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Handle<Component>>& affected) {
    // An object is active when its own switch and those of all its ancestors are on, up to a scene
    // root. Outside a scene the chain ends without such a root, so everything there stays
    // inactive. Being destroyed overrides the switch.
    const bool isActive = _isActiveSelf && !_isEnding && (_isSceneRoot || (_parent && _parent->_isActiveInHierarchy));
    // What lies below depends on this object only through this flag, so an unchanged flag ends the
    // walk.
    if (isActive == std::exchange(_isActiveInHierarchy, isActive))
        return;
    if (isActive)
        Scenes().NoteTag(*this);
    for (const auto& component : _components)
        affected.emplace_back(component.get());
    for (const auto& child : _children)
        child->PropagateActivity(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    NoteHierarchyChange();
    component->_owner = this;
    return *_components.emplace_back(std::move(component));
}

// Requires a parent. The caller becomes the owner, and the activity flags and cached world
// transform stay as they were until Adopt or the caller deals with them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    NoteHierarchyChange();
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

} // namespace varnel
