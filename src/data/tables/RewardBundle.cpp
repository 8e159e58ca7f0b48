/*
 * Converts reward bundles from and to JSON, keeping the order of the keys.
 */
#include "data/tables/RewardBundle.hpp"

#include <nlohmann/json.hpp>

#include <limits>

#include "data/codec/DecodeError.hpp"

namespace orvalin::data {

RewardBundle ParseRewardBundle(std::string_view json) {
    const auto object = nlohmann::ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
    // Text that can't be parsed gives a discarded value, which is no object either, so this test
    // covers both cases.
    if (!object.is_object()) throw DecodeError("a reward bundle is not a JSON object");

    RewardBundle bundle;
    for (const auto& [key, value] : object.items()) {
        // Compared as a double, before get<int> could overflow: 2147483647 passes, 2147483648
        // throws.
        if (!value.is_number() || std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
            throw DecodeError("a reward bundle has no quantity for " + key);
        }
        bundle.Add(key, value.get<int>());
    }
    return bundle;
}

std::string ToJson(const RewardBundle& bundle) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, quantity] : bundle) object[key] = quantity;
    return object.dump();
}

}  // namespace orvalin::data
