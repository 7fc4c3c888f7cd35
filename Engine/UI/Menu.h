#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

class InputActionAsset;

/// A screen on the menu stack. Derive from Menu<T>.
class MenuBase : public Component {
public:
    /// Otherwise it is deactivated, and kept for the next time.
    bool destroyWhenClosed = true;
    /// Deactivates the screens beneath it for as long as it is open.
    bool hidesMenusBeneath = false;
    /// Whether the back key reaches OnBackPressed.
    bool answersBackKey = true;

    /// The back action: by default it closes this screen, if it is on top.
    virtual void OnBackPressed();

    VARNEL_CLASS(MenuBase, Component, destroyWhenClosed, hidesMenusBeneath, answersBackKey, OnBackPressed)
};

/// The open screens. Each is drawn over those beneath it, and no lower than its canvas's own sort order.
/// Reach it through Menus().
class MenuStack : public Object {
public:
    /// Listens for the back action "Menu/Back" of the content's MenuInputActions; without it, logs an error and
    /// answers no back key.
    MenuStack();
    ~MenuStack() override;

    /// Makes the screen from the template named after its class, unless it exists, and puts it on top.
    /// Without such a template it logs an error and returns an absent handle.
    Handle<MenuBase> Open(const TypeInfo& type);
    /// Does nothing unless the screen is on top.
    void Close(const MenuBase& menu);
    /// Closes an open screen wherever it stands, for a screen that ends itself whatever opened over it.
    void Dismiss(const MenuBase& menu);
    void CloseTop();
    /// What the back action does (escape, or the east button on a gamepad, as content binds it).
    void Back() const;

    [[nodiscard]] Handle<MenuBase> Top() const;
    /// Open or kept; absent otherwise.
    [[nodiscard]] Handle<MenuBase> Find(const TypeInfo& type) const;

private:
    struct Entry {
        Handle<MenuBase> menu;
        int ownSortOrder = 0;
        bool isOpen = false;
        bool isCovered = false;
    };

    Handle<MenuBase> Create(const TypeInfo& type);
    Entry& EntryOf(const MenuBase& menu);
    void Restack();

    /// The open ones among them are in stack order.
    std::vector<Entry> _entries;
    /// Its own copy of the menu actions, enabled for as long as the stack lives.
    std::unique_ptr<InputActionAsset> _actions;
};

[[nodiscard]] inline MenuStack& Menus() {
    return Service<MenuStack>();
}

/// A screen of which there is one; `T` is the subclass, and its VARNEL_CLASS line names MenuBase as the base.
template <class T>
class Menu : public MenuBase {
public:
    /// Absent before the first Show, and once the screen is closed for good.
    [[nodiscard]] static Handle<T> Instance() { return Menus().Find(T::StaticTypeInfo()).template As<T>(); }

    /// The screen is awake when this returns.
    static Handle<T> Show() { return Menus().Open(T::StaticTypeInfo()).template As<T>(); }

    /// Closes the screen only when it is on top.
    static void Hide() {
        if (const Handle<T> menu = Instance())
            Menus().Close(*menu);
    }

private:
    // Only `T` derives from its own Menu.
    Menu() = default;
    friend T;
};

} // namespace varnel
