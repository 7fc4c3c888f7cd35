/*
 * Runs the loaded scenes: each is a hidden root object, and the components below it are called
 * through one list per hook as the world's phases come round. Load copies a scene asset and wakes
 * the copy, while Schedule fills the lists and RunHook calls and compacts them. Destruction takes
 * two steps: DestroyNow ends an object and retires its ids but parks its memory, and DestroyDoomed
 * frees that memory in the Destruction phase. Close tears everything down in repeated passes.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/HierarchyChanges.h"
#include "Engine/Scene/ProjectSettings.h"

namespace varnel {

SceneManager::SceneManager() {
    const auto forward = [this](Phase phase, Hook hook, void (Component::*method)()) {
        World::On(phase).Subscribe(this, [this, hook, method] { RunHook(hook, method); });
    };
    forward(Phase::Start, Hook::Start, &Component::RunStart);
    forward(Phase::FixedUpdate, Hook::FixedUpdate, &Component::FixedUpdate);
    forward(Phase::Update, Hook::Update, &Component::Update);
    forward(Phase::LateUpdate, Hook::LateUpdate, &Component::LateUpdate);
    forward(Phase::Gizmos, Hook::Gizmos, &Component::OnDrawGizmos);
    forward(Phase::DebugGui, Hook::DebugGui, &Component::OnGUI);
    World::On(Phase::Destruction).Subscribe(this, &SceneManager::DestroyDoomed);
    World::On(Phase::CloseScenes).Subscribe(this, &SceneManager::Close);

    // This root must stay at index 0: LoadedScenes and FindRoot skip the first entry, so it is
    // neither listed nor unloaded by name. It is marked active directly, as it has no components
    // to wake.
    SceneObject& kept = *_roots.emplace_back(std::make_unique<SceneObject>("Kept across scenes"));
    kept._isSceneRoot = kept._isActiveInHierarchy = true;
}

bool SceneManager::Load(std::string_view name) {
    const Handle<Scene> scene = Assets().Load<Scene>(name);
    if (!scene) {
        Log::Error("No scene is named \"{}\"", name);
        return false;
    }
    NoteHierarchyChange();
    // Loading adds to the scenes already present, and the asset itself is left untouched because
    // only its duplicate runs.
    SceneObject& root = *_roots.emplace_back(scene->Root().Duplicate());
    root.SetName(scene->Name());
    // The flag must be set before RefreshActivity, since a parentless object without it counts as
    // inactive and nothing would wake. The active root is chosen first too, so it is in place when
    // hooks run.
    root._isSceneRoot = true;
    if (!_activeRoot)
        _activeRoot = root;
    root.RefreshActivity();
    return true;
}

bool SceneManager::Load(int buildIndex) {
    return Load(NameOf(buildIndex));
}

void SceneManager::Unload(std::string_view name) {
    // Destroy only dooms the root, so the scene remains until the Destruction phase. If two loaded
    // scenes share a name, the one loaded first goes.
    if (SceneObject* root = FindRoot(name))
        root->Destroy();
}

bool SceneManager::SetActiveScene(std::string_view name) {
    SceneObject* root = FindRoot(name);
    if (root)
        _activeRoot = root;
    return root != nullptr;
}

std::vector<std::string> SceneManager::LoadedScenes() const {
    std::vector<std::string> names;
    for (const auto& root : std::span(_roots).subspan(1))
        names.push_back(root->Name());
    return names;
}

std::string SceneManager::NameOf(int buildIndex) {
    const std::vector<std::string>& scenes = ProjectSettings::Current().scenes;
    // An index outside the build's list gives an empty name rather than a read past its end.
    return buildIndex >= 0 && buildIndex < std::ssize(scenes) ? scenes[static_cast<std::size_t>(buildIndex)] : "";
}

SceneObject* SceneManager::FindRoot(std::string_view name) const {
    for (const auto& root : std::span(_roots).subspan(1))
        if (root->Name() == name)
            return root.get();
    return nullptr;
}

Handle<SceneObject> SceneManager::FindWithTag(std::string_view tag) const {
    if (const auto* objects = _tagged.Find(tag))
        for (const Handle<SceneObject>& object : *objects)
            if (object && object->IsActiveInHierarchy() && object->Tag() == tag)
                return object;
    return nullptr;
}

Handle<SceneObject> SceneManager::Find(std::string_view name) const {
    Handle<SceneObject> found;
    const auto match = [&](SceneObject& object) {
        // Visit cannot be stopped early, so the test on found keeps the first match while the walk
        // goes on.
        if (!found && !object._isSceneRoot && object.Name() == name)
            found = object;
    };
    for (const auto& root : _roots)
        root->Visit(match, SceneObject::Search::ActiveOnly);
    return found;
}

std::size_t SceneManager::ObjectCount() const {
    std::size_t count = 0;
    for (const auto& root : _roots)
        root->Visit([&](const SceneObject& object) { count += object._isSceneRoot ? 0 : 1; });
    return count;
}

SceneObject& SceneManager::Add(std::unique_ptr<SceneObject> object, Handle<SceneObject> parent) {
    return (parent ? *parent : ActiveRoot()).Adopt(std::move(object));
}

void SceneManager::NoteTag(SceneObject& object) {
    if (object.Tag().empty())
        return;
    std::vector<Handle<SceneObject>>& objects = _tagged[object.Tag()];
    // Absent handles are cleared out whenever a tag is noted, which keeps the list from growing
    // with destroyed objects. The search after it prevents duplicates when an object is activated
    // again.
    std::erase(objects, nullptr);
    if (std::ranges::find(objects, object.Id(), &Handle<SceneObject>::Id) == objects.end())
        objects.emplace_back(object);
}

void SceneManager::Schedule(Component& component) {
    const auto list = [&](Hook hook) {
        // Skips a hook that the component does not use or is already listed for, so it is not
        // called twice in one pass.
        if ((component._listedHooks | component._unusedHooks) & Component::Bit(hook))
            return;
        component._listedHooks |= Component::Bit(hook);
        auto& components = _hookLists[static_cast<std::size_t>(hook)];
        // A hook that seldom runs, such as Gizmos, would otherwise collect the destroyed for ever.
        if (components.size() == components.capacity() && hook != _runningHook) {
            // Purging only when the vector is full spreads the cost: 64 entries of which 40
            // survive get room for 80. The list being run is exempt, because RunHook holds indices
            // into it that an erase would shift.
            std::erase(components, nullptr);
            components.reserve(2 * components.size());
        }
        components.emplace_back(component);
    };
    // While Start is still due, the component goes on that list alone, so no update reaches it
    // before its Start. The other lists follow once the Start bit is among the unused hooks.
    if (!(component._unusedHooks & Component::Bit(Hook::Start)))
        list(Hook::Start);
    else
        for (const Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate, Hook::Gizmos, Hook::DebugGui})
            list(hook);
}

// Calls the running components in the order they were scheduled, and drops the others from the list.
void SceneManager::RunHook(Hook hook, void (Component::*method)()) {
    auto& components = _hookLists[static_cast<std::size_t>(hook)];
    const unsigned bit = Component::Bit(hook);
    std::size_t kept = 0;
    _runningHook = hook;
    // The size is read on each turn, so components that a hook schedules into this list run in the
    // same pass. Survivors move down as it goes: A, absent, C becomes A, C with kept at 2.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component)
            continue;
        if (component->_isRunning)
            RunGuarded(*component, [&] { (component->*method)(); });
        // Asked again after the call, since the hook may have stopped the component. The pointer
        // still holds even if it destroyed itself, because DestroyNow parks the memory. Clearing
        // the bit in the other branch lets Schedule list the component again later.
        if (component->_isRunning && !(component->_unusedHooks & bit))
            components[kept++] = components[i];
        else
            component->_listedHooks &= ~bit;
    }
    _runningHook.reset();
    components.resize(kept);
}

void SceneManager::DestroyNow(SceneObject& object) {
    const bool isInScene = object.Root()._isSceneRoot;
    // Objects outside a scene are ignored. The flag stops a second entry when a hook destroys the
    // object that is already ending.
    if (!isInScene || std::exchange(object._isEnding, true))
        return;
    object._isDoomed = true;
    NoteHierarchyChange();
    // With _isEnding set, this turns the whole subtree inactive, so components are refreshed as
    // inactive before Finish is called on them.
    object.RefreshActivity();
    for (const Handle<Component>& component :
         object.GetComponentsInChildren<Component>(SceneObject::Search::IncludeInactive))
        if (component)
            component->Finish();

    // Ids are retired only after the hooks have run, so handles to these objects still resolve
    // during them and turn absent together afterwards.
    object.Visit([](SceneObject& part) {
        for (const auto& component : part._components)
            component->RetireId();
        part.RetireId();
    });
    if (object._parent) {
        _destroyed.push_back(object.Detach());
    } else {
        const auto root = std::ranges::find(_roots, &object, &std::unique_ptr<SceneObject>::get);
        // Without the flag, a later DestroyNow on this parked root finds no scene above it and
        // returns.
        object._isSceneRoot = false;
        _destroyed.push_back(std::move(*root));
        _roots.erase(root);
    }
}

void SceneManager::DestroyNow(Component& component) {
    NoteHierarchyChange();
    component.Finish();
    component.RetireId();
    auto& components = component.Owner()._components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*place));
    components.erase(place);
}

void SceneManager::DestroyDoomed() {
    // By index: destroy hooks may doom more.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        // Something doomed on its own but already gone with its parent resolves to neither type
        // and is skipped.
        if (const Handle<SceneObject> object = _doomed[i].As<SceneObject>())
            DestroyNow(*object);
        else if (const Handle<Component> component = _doomed[i].As<Component>())
            DestroyNow(*component);
    }
    _doomed.clear();
    // The list is emptied before its former contents are destroyed, so destructors do not run
    // while it still holds them.
    std::exchange(_destroyed, {});
}

// Everything is disabled before anything is told of its destruction, and told before anything is gone, so that
// clean-up code still finds the objects it works with.
void SceneManager::Close() {
    // Hooks run by one pass may create or wake further components, so passes repeat until one
    // starts with none awake.
    for (bool foundAwake = true; foundAwake;) {
        const auto components = FindComponents<Component>(SceneObject::Search::IncludeInactive);
        foundAwake = std::ranges::any_of(components, [](const auto& component) { return component->_isAwake; });
        for (const Handle<Component>& component : components)
            if (component)
                component->SetEnabled(false);
        for (const Handle<Component>& component : components)
            if (component)
                component->Finish();
    }
    std::exchange(_destroyed, {});
    // Only now are the objects freed. The roots themselves stay in the list and lose their
    // children.
    for (const auto& root : _roots)
        std::exchange(root->_children, {});
}

SceneObject& Instantiate(const SceneObject& original, Handle<SceneObject> parent) {
    return Scenes().Add(original.Duplicate(), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, Handle<SceneObject> parent) {
    std::unique_ptr<SceneObject> copy = original.Duplicate();
    // Position and rotation are meant in world space and are converted to the parent's. The scale
    // of the result is dropped for the original's local scale, so a parent's scale affects the
    // copy as it would any child.
    const Transform local = (parent ? parent->WorldTransform() : Transform{}).Localize({position, rotation});
    copy->SetLocalTransform({local.position, local.rotation, original.LocalScale()});
    // Added last, so that components wake with the object already in place.
    return Scenes().Add(std::move(copy), parent);
}

} // namespace varnel
