/*
 * Turns the name tables of the devices into one flat list, in which a control is just an index.
 * Lookups by name or path search that list and return the index wrapped in a Control, and the
 * accessors read the entry back. Other code can therefore keep per-control data in an array of
 * Count elements.
 */
#include "Engine/Input/Control.h"

#include "Engine/Core/Text.h"

namespace varnel {
namespace {

struct DeviceLayout {
    Device device;
    std::string_view pathPrefix;
    std::string_view controlNames;
};

// The order of the tables fixes the indices: a to z take 0 to 25, the digits 26 to 35, and space
// is 36. Names are split at single spaces, so each piece of a literal that is followed by another
// must end with one, or "9" and "space" would become a single name.
constexpr std::array kLayouts{
    DeviceLayout{Device::Keyboard, "<Keyboard>/",
                 "a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 "
                 "space enter escape tab backspace delete insert home end pageUp pageDown "
                 "upArrow downArrow leftArrow rightArrow leftShift rightShift leftCtrl rightCtrl leftAlt rightAlt "
                 "backquote minus equals leftBracket rightBracket backslash semicolon quote comma period slash "
                 "f1 f2 f3 f4 f5 f6 f7 f8 f9 f10 f11 f12"},
    DeviceLayout{Device::Gamepad, "<Gamepad>/",
                 "leftStick rightStick buttonSouth buttonEast buttonWest buttonNorth start select "
                 "leftShoulder rightShoulder leftTrigger rightTrigger leftStickPress rightStickPress "
                 "dpad/up dpad/down dpad/left dpad/right"},
    DeviceLayout{Device::Mouse, "<Mouse>/", "leftButton rightButton middleButton"},
};

struct ControlInfo {
    Device device;
    std::string_view name;
};

const std::vector<ControlInfo>& AllControls() {
    // Built at the first call and unchanged afterwards, so indices stay valid for the whole run.
    static const std::vector<ControlInfo> controls = [] {
        std::vector<ControlInfo> all;
        for (const DeviceLayout& layout : kLayouts)
            for (const std::string_view name : Split(layout.controlNames, ' '))
                all.push_back({layout.device, name});
        return all;
    }();
    return controls;
}

// The parameters are unsigned because std::tolower is undefined for negative character values.
bool IsSameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

} // namespace

std::optional<Control> Control::Find(Device device, std::string_view name) {
    const std::vector<ControlInfo>& controls = AllControls();
    // Lengths must match too, so "f1" does not find "f11".
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].device == device && std::ranges::equal(controls[i].name, name, IsSameLetter))
            return Control(i);
    return std::nullopt;
}

std::optional<Control> Control::FromPath(std::string_view path) {
    // The prefix must match in case, unlike the name behind it: "<Keyboard>/SPACE" is found,
    // "<keyboard>/space" is not. Only the prefix is cut off, so "<Gamepad>/dpad/up" looks up
    // "dpad/up".
    for (const DeviceLayout& layout : kLayouts)
        if (path.starts_with(layout.pathPrefix))
            return Find(layout.device, path.substr(layout.pathPrefix.size()));
    return std::nullopt;
}

std::size_t Control::Count() {
    return AllControls().size();
}

Device Control::GetDevice() const {
    return AllControls()[_index].device;
}

std::string_view Control::Name() const {
    return AllControls()[_index].name;
}

bool Control::IsStick() const {
    // A stick's press, such as "leftStickPress", does not end this way and so counts as a button.
    return Name().ends_with("Stick");
}

} // namespace varnel
