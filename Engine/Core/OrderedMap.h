#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace varnel {

/// A small map that keeps its entries in the order they were added. Lookup is a linear scan.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is missing. The pointer lasts until the map changes.
    template <class K>
    [[nodiscard]] const Value* Find(const K& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }

    template <class K>
    [[nodiscard]] Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    [[nodiscard]] bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// Appends a default value when the key is missing.
    template <class K>
    Value& operator[](const K& key) {
        if (Value* value = Find(key))
            return *value;
        return _entries.emplace_back(Key(key), Value{}).second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end())
            return false;
        _entries.erase(found);
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_entries, predicate);
    }

    void clear() { _entries.clear(); }
    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace varnel
