/*
 * Turns key presses into focus moves and submits. A press first makes a new layout and collects
 * the controls in reach; only if the focused one is among them does the press act, otherwise it is
 * spent on placing the focus. Moving picks the cheapest control ahead and scrolls it into view.
 */
#include "Engine/UI/Controls/FocusNavigator.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Controls/ScrollView.h"

namespace varnel {
namespace {

struct NavigationKey {
    std::string_view key;
    std::string_view padButton;
    /// Zero submits.
    Vec2 direction;
};

constexpr std::array kNavigationKeys{
    NavigationKey{"upArrow", "dpad/up", {0, 1}},      NavigationKey{"downArrow", "dpad/down", {0, -1}},
    NavigationKey{"leftArrow", "dpad/left", {-1, 0}}, NavigationKey{"rightArrow", "dpad/right", {1, 0}},
    NavigationKey{"enter", "buttonSouth", {0, 0}},
};

/// Favours the control straight ahead over a nearer one off to the side.
constexpr float kSidewaysCost = 2;

/// One that is scrolled out of sight counts as in reach when its scroll view is.
bool IsInReach(const Selectable& control) {
    if (!control.interactable || !control.takesFocus)
        return false;
    const Handle<ScrollView> view = control.Owner().GetComponentInParent<ScrollView>();
    const Widget& window = view ? static_cast<const Widget&>(*view) : control;
    // Whatever lies frontmost at the centre must belong to the window's object or its descendants,
    // so a panel that covers it puts the control out of reach. This reads the last layout, which
    // KeepFocusInReach has just made.
    const Handle<Widget> hit = Canvases().PlacedAt(window.Placed().Center());
    return window.Placed().IsVisible() && hit && hit->Owner().IsWithin(window.Owner());
}

} // namespace

FocusNavigator::FocusNavigator() {
    Input().OnControlChanged.Subscribe(this, &FocusNavigator::OnControlChanged);
    Input().OnTouchesReady.Subscribe(this, [this] {
        if (!Input().Touches().empty())
            _focused = nullptr;
    });
}

void FocusNavigator::OnControlChanged(Control control) {
    const auto pressed = std::ranges::find_if(kNavigationKeys, [&](const NavigationKey& each) {
        return control.Name() == each.key || control.Name() == each.padButton;
    });
    // A value of zero is a release. KeepFocusInReach stands last because it makes a layout and can
    // move the focus, which must not happen for other controls or for releases.
    if (pressed == kNavigationKeys.end() || Input().Value(control) == Vec2(0) || !KeepFocusInReach())
        return;
    if (pressed->direction == Vec2(0))
        _focused->Submit();
    else
        Move(pressed->direction);
}

// Refills _reachable with bare pointers that are meant for this key press alone. On true the list
// holds the focused control, so Move never searches an empty list.
bool FocusNavigator::KeepFocusInReach() {
    _reachable.clear();
    for (Widget* widget : Canvases().Layout())
        if (auto* control = dynamic_cast<Selectable*>(widget); control && IsInReach(*control))
            _reachable.push_back(control);
    if (std::ranges::find(_reachable, _focused.Get()) != _reachable.end())
        return true;
    _focused = nullptr;
    // The front of the list is the control drawn furthest back.
    if (!_reachable.empty())
        Focus(*_reachable.front());
    return false;
}

void FocusNavigator::Move(Vec2 direction) {
    const auto cost = [&](const Selectable* control) {
        const Vec2 way = control->Placed().Center() - _focused->Placed().Center();
        const float ahead = Dot(way, direction);
        // Controls level with the focus or behind it are ruled out, and so is the focused one
        // itself, with ahead at 0. Going right, one at (100, 0) costs 100 and one at (60, 40)
        // costs 60 + 2 * 40 = 140, so the first wins.
        return ahead > 1 ? ahead + kSidewaysCost * Length(way - direction * ahead) : kUnlimited;
    };
    // If nothing lies ahead, even the minimum is kUnlimited and the focus stays.
    if (Selectable* nearest = std::ranges::min(_reachable, {}, cost); cost(nearest) < kUnlimited)
        Focus(*nearest);
}

void FocusNavigator::Focus(Selectable& control) {
    _focused = control;
    if (const Handle<ScrollView> view = control.Owner().GetComponentInParent<ScrollView>())
        view->Reveal(control);
}

} // namespace varnel
