/*
 * Supplies the custom mutator for fuzzers whose input is JSON. It parses the input, walks from the
 * root down to a random value, changes that value and prints the document back into the same
 * buffer. Text that doesn't parse goes to libFuzzer's own mutation instead, as does half of the
 * text that does.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <random>

#include "Fuzzing.hpp"

namespace orvalin::fuzz {

/// Half of the time changes one value of a JSON text and leaves it well formed, which changing bytes seldom does.
inline std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    using nlohmann::json;
    static const json kOddValues = json::parse(R"([null, true, false, 0, -1, 1, 2, 2147483647, -2147483648, 4294967295,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 3155378975999999999, 0.5, 1e300, "", " ",
        "-1", "9223372036854775807", "{0}", "../..", "\u0000", "file:///etc/passwd", "http://a", "SHOP01", "SHOP09",
        "SHOP10", "SHOP13", "BLK012", "BLK034", [], {}, [[]], [{}], [null]])");

    std::minstd_rand random(seed);
    json document = json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    json* value = &document;
    // Each level is entered with a chance of seven in eight, so a whole branch or the root can be
    // picked too. The empty check also keeps the modulo from dividing by zero.
    while (value->is_structured() && !value->empty() && random() % 8 != 0) {
        value = &*std::next(value->begin(), static_cast<std::ptrdiff_t>(random() % value->size()));
    }
    // Half of the picked arrays grow by a duplicate element. It is copied first, as growing the
    // array may move the original.
    if (value->is_array() && !value->empty() && random() % 2 == 0) {
        value->push_back(json(value->at(random() % value->size())));
    } else {
        *value = kOddValues.at(random() % kOddValues.size());
    }
    // Invalid UTF-8 is replaced, where the default handler would throw. Text beyond maxSize is cut
    // off, and may then no longer parse.
    return Replace(data, maxSize, AsBytes(document.dump(-1, ' ', false, json::error_handler_t::replace)));
}

}  // namespace orvalin::fuzz
