#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Objects/Event.h"

namespace varnel {

/// A list kept in an asset. A subclass lists `items`. Iterate over a copy of Items if the list may change meanwhile.
template <class T>
class SharedList : public Asset {
public:
    Event<T> OnItemAdded;
    Event<T> OnItemRemoved;
    /// Clearing raises only this.
    Event<> OnCleared;

    virtual void Add(T item) {
        items.push_back(item);
        OnItemAdded.Raise(item);
    }

    /// Removes the first equal item; false when there is none.
    bool Remove(T item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end())
            return false;
        items.erase(found);
        OnItemRemoved.Raise(item);
        return true;
    }

    void Clear() {
        items.clear();
        OnCleared.Raise();
    }

    /// Raises nothing. Like operator[], throws std::out_of_range for a bad index.
    void Replace(std::size_t index, T item) { items.at(index) = std::move(item); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return items.at(index); }

    [[nodiscard]] bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }
    [[nodiscard]] std::size_t Count() const { return items.size(); }
    [[nodiscard]] const std::vector<T>& Items() const { return items; }

protected:
    std::vector<T> items;
};

} // namespace varnel
