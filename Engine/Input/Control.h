#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnel {

enum class Device : std::uint8_t { Keyboard, Gamepad, Mouse };

/// One key, button or stick of a kind of device. Control.cpp lists the names.
class Control {
public:
    /// Empty for an unknown name. Case does not matter.
    [[nodiscard]] static std::optional<Control> Find(Device device, std::string_view name);
    /// The same for a binding's path, such as "<Keyboard>/space".
    [[nodiscard]] static std::optional<Control> FromPath(std::string_view path);
    [[nodiscard]] static std::size_t Count();

    /// Below Count.
    [[nodiscard]] std::size_t Index() const { return _index; }
    [[nodiscard]] Device GetDevice() const;
    [[nodiscard]] std::string_view Name() const;
    [[nodiscard]] bool IsStick() const;

    bool operator==(const Control&) const = default;

private:
    explicit Control(std::size_t index) : _index(index) {}

    std::size_t _index;
};

} // namespace varnel
