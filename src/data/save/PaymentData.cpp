/*
 * Starts a purchase record with the operating system filled in and the other fields at their
 * defaults.
 */
#include "data/save/PaymentData.hpp"

#include "engine/io/Device.hpp"

namespace orvalin::data {

PaymentData PaymentData::Create() {
    return {.os = Device::Instance().Info().OperatingSystem};
}

}  // namespace orvalin::data
