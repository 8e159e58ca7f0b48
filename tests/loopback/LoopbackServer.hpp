#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvalin {

/// An HTTP server on a free port of 127.0.0.1, for as long as it lives. A path without an answer gets 404.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        /// The path with its query, as sent.
        std::string Target;
        std::string ContentType;
        std::string Body;
        /// The decoded fields of the query and of a form.
        std::map<std::string, std::string> Fields;
    };

    enum class Delivery {
        Whole,
        /// The connection is closed half-way through the body.
        CutOff,
        /// Nothing is sent until the server ends.
        Never,
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        Delivery How = Delivery::Whole;
        /// Where a redirect leads.
        std::string Location;
    };

    enum class Security {
        None,
        /// HTTPS, under a certificate that is right for the address but that nobody vouches for.
        SelfSigned,
    };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    int Port() const;
    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;
    /// An address on this machine that refuses every connection.
    std::string RefusingAddress() const;

    /// Gives this reply to every later GET or POST of the path.
    void Answer(const std::string& path, Reply reply);

    /// All that has arrived, in order.
    std::vector<Request> Requests() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

}  // namespace orvalin
