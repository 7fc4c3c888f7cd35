#pragma once

#include "Engine/Loop/World.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// A component that can be listed among the running ones of its kind, `T`. A subclass that overrides OnEnable or
/// OnDisable calls these too.
template <class T>
class Running : public Component {
public:
    /// In no particular order. Do not enable or disable any while iterating.
    [[nodiscard]] static std::span<T* const> All() { return List(); }

protected:
    void OnEnable() override {
        _slot = List().size();
        List().push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        if (!_slot)
            return;
        List()[*_slot] = List().back();
        static_cast<Running*>(List().back())->_slot = _slot;
        List().pop_back();
        _slot.reset();
    }

private:
    // Only `T` derives from its own list.
    Running() = default;
    friend T;

    struct Members {
        std::vector<T*> list;
    };
    static std::vector<T*>& List() { return Service<Members>().list; }

    std::optional<std::size_t> _slot;
};

} // namespace varnel
