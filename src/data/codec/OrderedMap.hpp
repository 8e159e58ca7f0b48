#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvalin::data {

/// A dictionary that keeps its pairs in the order they were added, which is the order they are stored and shown in.
/// Adding a pair invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const value_type& pair : pairs) Add(pair.first, pair.second);
    }

    /// Appends a pair. Returns false, changing nothing, when the key is taken.
    bool Add(Key key, Value value) {
        if (!_positions.emplace(key, _pairs.size()).second) return false;
        _pairs.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// The key's value, appended as zero when it is missing.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        Add(key, Value{});
        return _pairs.back().second;
    }

    /// The key's value, or null.
    const Value* Find(const auto& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_pairs[found->second].second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value; throws std::out_of_range when it is missing.
    const Value& At(const auto& key) const {
        if (const Value* found = Find(key)) return *found;
        throw std::out_of_range("no such key in the dictionary");
    }

    bool Contains(const auto& key) const { return _positions.contains(key); }

    void clear() { *this = {}; }
    bool empty() const { return _pairs.empty(); }
    std::size_t size() const { return _pairs.size(); }
    const_iterator begin() const { return _pairs.begin(); }
    const_iterator end() const { return _pairs.end(); }

    bool operator==(const OrderedMap& other) const { return _pairs == other._pairs; }

private:
    std::vector<value_type> _pairs;
    std::map<Key, std::size_t, std::less<>> _positions;
};

}  // namespace orvalin::data
