/*
 * Loads a packaged resource by its name, turning a missing one into a DecodeError, to which
 * ReadTable adds that name.
 */
#include "data/tables/DataAssets.hpp"

#include "data/codec/DecodeError.hpp"

namespace orvalin::data {

Bytes RawDataBytesCollection::Bytes() const {
    auto bytes = Resources::Instance().LoadBytes(Name);
    if (!bytes) throw DecodeError("the resource is missing");
    return std::move(*bytes);
}

}  // namespace orvalin::data
