#pragma once

#include "Engine/Core/Log.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace varnel {

/// Keeps returned items for reuse. `Item` is a handle: one that has become absent while stored is dropped.
template <class Item>
class ObjectPool {
public:
    /// Only `create` is required.
    struct Setup {
        std::function<Item()> create;
        std::function<void(const Item&)> onTake;
        std::function<void(const Item&)> onReturn;
        std::function<void(const Item&)> onDestroy;
        std::size_t capacity = 10;
        std::size_t maxStored = 10000;
    };

    explicit ObjectPool(Setup setup) : _setup(std::move(setup)) { _stored.reserve(_setup.capacity); }

    /// The item returned last, or a new one.
    Item Take() {
        Item item{};
        for (; !item && !_stored.empty(); _stored.pop_back())
            item = _stored.back();
        if (!item)
            item = _setup.create();
        Notify(_setup.onTake, item);
        return item;
    }

    /// A full pool destroys the item. Returning one twice logs an error and changes nothing.
    void Return(Item item) {
        if (!item)
            return;
        if (std::ranges::find(_stored, item) != _stored.end()) {
            Log::Error("An object was returned to its pool twice");
            return;
        }
        Notify(_setup.onReturn, item);
        if (_stored.size() < _setup.maxStored)
            _stored.push_back(item);
        else
            Notify(_setup.onDestroy, item);
    }

    /// Destroys the stored items.
    void Clear() {
        for (const Item& item : std::exchange(_stored, {}))
            Notify(_setup.onDestroy, item);
    }

    [[nodiscard]] std::size_t StoredCount() const { return _stored.size(); }

private:
    static void Notify(const std::function<void(const Item&)>& callback, const Item& item) {
        if (callback && item)
            callback(item);
    }

    Setup _setup;
    std::vector<Item> _stored;
};

} // namespace varnel
