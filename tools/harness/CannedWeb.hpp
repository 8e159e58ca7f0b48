#pragma once

#include <functional>

#include "engine/io/Web.hpp"

namespace orvalin::harness {

/// A network on which a function answers every request, so many frames later. It is never busy, so it costs no time.
class CannedWeb final : public Web {
public:
    std::function<WebReply(const WebRequest&)> Answer;
    int DelayFrames = 1;

    bool IsOnline() const override { return true; }
    bool IsBusy() const override { return false; }

    PendingReply Send(WebRequest request) override {
        _underWay.push_back({_frame + DelayFrames, Answer(request), std::make_shared<std::optional<WebReply>>()});
        return _underWay.back().Pending;
    }

    void Poll() override {
        ++_frame;
        for (Exchange& exchange : _underWay) {
            if (exchange.DueFrame <= _frame) *exchange.Pending = std::move(exchange.Reply);
        }
        std::erase_if(_underWay, [this](const Exchange& exchange) { return exchange.DueFrame <= _frame; });
    }

private:
    struct Exchange {
        long DueFrame;
        WebReply Reply;
        PendingReply Pending;
    };

    std::vector<Exchange> _underWay;
    long _frame = 0;
};

}  // namespace orvalin::harness
