#pragma once

#include <thread>

#include "loopback/LoopbackServer.hpp"
#include "platform/web/CurlWeb.hpp"
#include "support/ServicesTest.hpp"

namespace orvalin {

/// The services with real requests to a server on loopback. A request ends in the frame after it was sent.
class OnlineTest : public ServicesTest {
protected:
    using Delivery = LoopbackServer::Delivery;

    class TestWeb final : public Web {
    public:
        bool IsConnected = true;
        /// Keeps the requests that are under way from ending.
        bool IsStalled = false;
        /// For a server that is known not to answer: a short wait in place of the request's own.
        bool IsImpatient = false;
        /// The time-outs that the game asked for.
        std::vector<float> Timeouts;

        bool IsOnline() const override { return IsConnected; }
        bool IsBusy() const override { return _real.IsBusy(); }
        PendingReply Send(WebRequest request) override {
            Timeouts.push_back(request.TimeoutSeconds);
            if (IsImpatient) request.TimeoutSeconds = 0.1f;
            return _real.Send(std::move(request));
        }
        void Poll() override {
            while (!IsStalled && _real.IsBusy()) {
                _real.Poll();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }

    private:
        platform::CurlWeb _real;
    };

    /// A way for an exchange to go wrong.
    struct Mishap {
        const char* Name;
        LoopbackServer::Reply Reply;
        bool IsTransportFailure = false;
        bool IsRefused = false;
    };

    static std::vector<Mishap> Mishaps() {
        const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
        return {{"refused", {}, true, true},
                {"time-out", {.How = Delivery::Never}, true},
                {"cut off", {.Body = std::string(64, ' '), .How = Delivery::CutOff}, true},
                {"redirect to a file", {.Status = 302, .Location = "file:///dev/null"}, true},
                {"error status", {"<h1>Sorry</h1>", 500}},
                {"garbage", {"\xFF\xFE{{"}},
                {"deep JSON", {"{\"RESDATA\":" + deep + "}"}}};
    }

    ~OnlineTest() override { Stop(); }

    void BootOnline() {
        Boot({Outside.TheClock, Outside.TheFiles, Network, Outside.TheAudio, Outside.TheDevice, Outside.TheGraphics,
              Outside.TheText});
    }

    /// Lets it happen to the path, and returns the server's address that makes it so.
    std::string Arrange(const Mishap& mishap, const std::string& path) {
        Server.Answer(path, mishap.Reply);
        Network.IsImpatient = mishap.Reply.How == Delivery::Never;
        return mishap.IsRefused ? Server.RefusingAddress() : Server.Address();
    }

    LoopbackServer Server;
    TestWeb Network;
};

}  // namespace orvalin
