/*
 * Holds a pointer to a std::map and sends lookups, counting and iteration to it through one
 * accessor, which puts an empty map in place of a missing one. Only Keys and Values copy the
 * contents, in ascending key order.
 */
#pragma once
// A live, read-only view of a map that an analysis class owns: it shows the
// map's later changes, and every changing call throws.

#include <map>
#include <stdexcept>
#include <vector>

namespace qv::game {

template <class TKey, class TValue>
class ReadOnlyDictionary {
  public:
    using Map = std::map<TKey, TValue>;

    ReadOnlyDictionary() = default;
    // Keeps the address only: the map has to outlive the view and must not be a temporary.
    explicit ReadOnlyDictionary(const Map& map) : map_(&map) {}

    // Throws std::out_of_range for an absent key, where std::map's own operator[] would insert
    // one.
    const TValue& operator[](const TKey& key) const { return map().at(key); }
    bool ContainsKey(const TKey& key) const { return map().contains(key); }
    // On a miss `value` keeps what it held.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = map().find(key);
        if (it == map().end()) return false;
        value = it->second;
        return true;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [k, v] : map()) keys.push_back(k);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [k, v] : map()) values.push_back(v);
        return values;
    }
    int Count() const { return static_cast<int>(map().size()); }
    bool IsReadOnly() const { return true; }
    typename Map::const_iterator begin() const { return map().begin(); }
    typename Map::const_iterator end() const { return map().end(); }

    [[noreturn]] void Add(const TKey&, const TValue&) const { refuse(); }
    [[noreturn]] void Remove(const TKey&) const { refuse(); }
    [[noreturn]] void Clear() const { refuse(); }

  private:
    const Map& map() const {
        // One shared empty map, so that begin() and end() of an unbound view belong to the same
        // container.
        static const Map empty;
        return map_ ? *map_ : empty;
    }
    [[noreturn]] static void refuse() { throw std::logic_error("This dictionary is read-only"); }

    const Map* map_ = nullptr;
};

}  // namespace qv::game
