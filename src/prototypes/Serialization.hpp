#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace orvalin::prototypes {

/// Carries a dictionary through a serialiser that knows only lists.
template <class TKey, class TValue>
class Serialization {
public:
    using Dictionary = std::map<TKey, TValue>;

    explicit Serialization(Dictionary target = {}) : _target(std::move(target)) {}

    /// What the serialiser writes and reads.
    std::vector<TKey> Keys;
    std::vector<TValue> Values;

    const Dictionary& ToDictionary() const { return _target; }

    void OnBeforeSerialize() {
        Keys.clear();
        Values.clear();
        for (const auto& [key, value] : _target) {
            Keys.push_back(key);
            Values.push_back(value);
        }
    }

    /// What the longer list has over is dropped; of a repeated key the first value holds.
    void OnAfterDeserialize() {
        _target.clear();
        for (std::size_t i = 0; i < std::min(Keys.size(), Values.size()); ++i) _target.emplace(Keys[i], Values[i]);
    }

private:
    Dictionary _target;
};

}  // namespace orvalin::prototypes
