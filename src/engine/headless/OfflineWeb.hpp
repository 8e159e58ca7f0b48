#pragma once

#include "engine/io/Web.hpp"

namespace orvalin {

/// No network: every request fails at once.
class OfflineWeb final : public Web {
public:
    bool IsOnline() const override { return false; }
    PendingReply Send(WebRequest /*request*/) override {
        return std::make_shared<std::optional<WebReply>>(WebReply{"No network"});
    }
    void Poll() override {}
    bool IsBusy() const override { return false; }
};

}  // namespace orvalin
