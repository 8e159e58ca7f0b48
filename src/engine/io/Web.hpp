#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvalin {

struct WebRequest {
    std::string Url;
    std::string Method = "GET";
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    float TimeoutSeconds = 30;
    /// A longer reply is a transport failure.
    std::size_t MaxReplyBytes = 1 << 20;
};

struct WebReply {
    /// Why no whole reply arrived; empty when one did, whatever its status.
    std::string TransportError;
    int Status = 0;
    std::string Body;

    bool IsTransportFailure() const { return !TransportError.empty(); }
    bool IsFailure() const { return IsTransportFailure() || Status >= 400; }
    std::string ErrorText() const { return IsTransportFailure() ? TransportError : "HTTP " + std::to_string(Status); }
};

/// Filled by the `Web::Poll` in which the request ends. Dropping it abandons the request.
using PendingReply = std::shared_ptr<std::optional<WebReply>>;

/// HTTP and HTTPS requests that never block a frame. Any other scheme is a transport failure, redirects included.
class Web {
public:
    static Web& Instance();
    virtual ~Web() = default;

    virtual bool IsOnline() const = 0;
    virtual PendingReply Send(WebRequest request) = 0;

    /// Moves the requests on; the frame loop calls it once a frame.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

}  // namespace orvalin
