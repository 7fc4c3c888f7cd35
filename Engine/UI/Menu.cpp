/*
 * Keeps the menu screens in one list whose order is the stacking order. Open moves a screen to the
 * end and Dismiss marks it closed; both then call Restack, which assigns sort orders and switches
 * covered screens off or on. The back action goes to the top screen's OnBackPressed, which by
 * default returns to Close. Activating a screen can run hooks that call back in here, so state is
 * recorded before each switch.
 */
#include "Engine/UI/Menu.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Canvas.h"

namespace varnel {
namespace {

constexpr int kLowestMenuOrder = 100;
// Content binds the back key, as it does the game's own actions.
constexpr std::string_view kMenuActions = "MenuInputActions";
constexpr std::string_view kBackAction = "Menu/Back";

bool IsAlive(const Handle<MenuBase>& menu) {
    return menu && !menu->Owner().IsBeingDestroyed();
}

} // namespace

VARNEL_REGISTER(MenuBase)

void MenuBase::OnBackPressed() {
    Menus().Close(*this);
}

MenuStack::MenuStack() {
    const Handle<InputActionAsset> actions = Assets().Load<InputActionAsset>(kMenuActions);
    _actions = actions ? actions->Instantiate() : nullptr;
    InputAction* back = _actions ? _actions->FindAction(kBackAction) : nullptr;
    // Reached both when the asset is absent and when it lacks the action.
    if (!back) {
        Log::Error(R"(No back key for menus: the content has no input action "{}" in "{}")", kBackAction, kMenuActions);
        return;
    }
    _actions->Enable();
    back->Performed.Subscribe(this, [this](const InputContext&) { Back(); });
}

// Defined here because the header only forward-declares InputActionAsset, which the unique_ptr
// must see complete to delete.
MenuStack::~MenuStack() = default;

Handle<MenuBase> MenuStack::Open(const TypeInfo& type) {
    Handle<MenuBase> menu = Find(type);
    if (!menu)
        menu = Create(type);
    if (!menu)
        return nullptr;

    // Copied before the erase below removes the old entry. The canvas can't supply `ownSortOrder`
    // any more, as Restack overwrites its value.
    const Entry opened{menu, EntryOf(*menu).ownSortOrder, true};
    std::erase_if(_entries, [&](const Entry& entry) { return entry.menu == menu || !IsAlive(entry.menu); });
    _entries.push_back(opened);
    // Those beneath go first, so that what they undo as they are hidden does not undo what this one does as it wakes.
    Restack();
    // Restack leaves this screen inactive, since its entry already says uncovered. The entry is
    // looked up again because hooks may have closed or covered the screen meanwhile.
    if (menu && EntryOf(*menu).isOpen && !EntryOf(*menu).isCovered)
        menu->Owner().SetActive(true);
    return menu;
}

void MenuStack::Close(const MenuBase& menu) {
    if (Top().Get() == &menu)
        Dismiss(menu);
}

void MenuStack::Dismiss(const MenuBase& menu) {
    const auto entry = std::ranges::find(_entries, &menu, [](const Entry& each) { return each.menu.Get(); });
    if (entry == _entries.end() || !entry->isOpen)
        return;
    // Cleared before the hooks run, so a nested Dismiss of the same screen returns early and Top
    // skips it.
    entry->isOpen = false;
    if (menu.destroyWhenClosed)
        menu.Owner().Destroy();
    menu.Owner().SetActive(false);
    Restack();
}

void MenuStack::CloseTop() {
    if (const Handle<MenuBase> top = Top())
        Close(*top);
}

// A top screen that doesn't answer swallows the key; it isn't passed to those beneath.
void MenuStack::Back() const {
    if (const Handle<MenuBase> top = Top(); top && top->answersBackKey)
        top->OnBackPressed();
}

Handle<MenuBase> MenuStack::Top() const {
    for (const Entry& entry : _entries | std::views::reverse)
        if (entry.isOpen && IsAlive(entry.menu))
            return entry.menu;
    return nullptr;
}

// Closed screens that were kept count too, and so does a subclass of `type`.
Handle<MenuBase> MenuStack::Find(const TypeInfo& type) const {
    for (const Entry& entry : _entries)
        if (IsAlive(entry.menu) && entry.menu->GetTypeInfo().IsA(type))
            return entry.menu;
    return nullptr;
}

Handle<MenuBase> MenuStack::Create(const TypeInfo& type) {
    const Handle<Template> original = Assets().Load<Template>(type.Name());
    const Handle<MenuBase> stored = original ? original->Root().GetComponent<MenuBase>() : nullptr;
    if (!stored || !stored->GetTypeInfo().IsA(type)) {
        Log::Error("Cannot show {0}: no template of that name has a {0} on its root", type.Name());
        return nullptr;
    }
    std::unique_ptr<SceneObject> copy = original->Root().Duplicate();
    // Keeps the copy asleep as it joins the scene; Open activates it after restacking.
    copy->SetActive(false);
    SceneObject& screen = Scenes().Add(std::move(copy));
    Scenes().KeepAcrossScenes(screen);
    return _entries.emplace_back(screen.GetComponent<MenuBase>(), screen.GetOrAddComponent<Canvas>().sortOrder).menu;
}

// `menu` must have an entry, as the search result is dereferenced directly. The reference holds
// only until the list changes.
MenuStack::Entry& MenuStack::EntryOf(const MenuBase& menu) {
    return *std::ranges::find(_entries, &menu, [](const Entry& entry) { return entry.menu.Get(); });
}

// A screen's hooks may open and close others, so the stack is looked at afresh after each switch.
void MenuStack::Restack() {
    int order = kLowestMenuOrder - 1;
    for (const Entry& entry : _entries)
        if (entry.isOpen && IsAlive(entry.menu)) {
            // Own orders of 0, 200 and 0, from the bottom up, become 100, 200 and 201.
            order = std::max(order + 1, entry.ownSortOrder);
            entry.menu->Owner().GetOrAddComponent<Canvas>().sortOrder = order;
        }

    bool isCovered = false;
    for (Entry& entry : _entries | std::views::reverse) {
        if (!entry.isOpen || !IsAlive(entry.menu))
            continue;
        // The new state is stored before the switch, so a nested Restack doesn't repeat it.
        // Starting over afterwards avoids iterators that a hook may have invalidated; a pass
        // without a switch ends the recursion.
        if (std::exchange(entry.isCovered, isCovered) != isCovered) {
            entry.menu->Owner().SetActive(!isCovered);
            return Restack();
        }
        isCovered |= entry.menu->hidesMenusBeneath;
    }
}

} // namespace varnel
