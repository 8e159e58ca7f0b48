#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"

namespace orvalin::services {

/// Works off the request queue of the local-only save, one request at a time.
class NetworkHelper final : public Component {
public:
    /// Receives the reply's text, whatever its status, or `kTransportError`.
    using Completion = std::function<void(const std::string&)>;

    static constexpr char kTransportError[] = "error";
    /// The queue keeps only this many of the latest requests while a server can't be reached, some hundreds of
    /// kilobytes, far below what the local-only save may hold. Requests carry no purchase, so the oldest go first.
    static constexpr std::size_t kQueueLimit = 1000;
    /// While no server is configured nothing drains the queue, so it keeps fewer.
    static constexpr std::size_t kQueueLimitWithoutServer = 100;

    /// The first use starts the sender.
    static NetworkHelper& Instance();

    /// The game server's address, or empty.
    static std::string APIURI();
    static bool IsInternetConnection();

    /// Queues a request for `url`, relative to the API's root. It survives a restart; its completion does not.
    static void RequestAddQueue(std::string url, std::string method, std::string bodyJsonString, Completion onComplete);
    /// Sends at once, and only once.
    static void Request(const std::string& url, std::string method, std::string bodyJsonString, Completion onComplete);

private:
    /// Receives nothing after a transport failure.
    using ReplyHandler = std::function<void(const std::optional<std::string>&)>;

    static Routine RequestInternal(std::string url, std::string method, std::string body, ReplyHandler onComplete);

    void Started() override;
    Routine etorRequestQueue();
    void SendHead();

    bool _isSendingRequestQueueState = false;
};

}  // namespace orvalin::services
