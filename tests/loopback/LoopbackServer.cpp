/*
 * Runs a real HTTP or HTTPS server inside the test process, so that client code can be tried
 * against chosen replies, broken bodies and silence. The public class passes its calls to a
 * Listener, whose worker threads share the table of replies and the list of requests with the test
 * under one lock. A request is recorded first and then answered by its path. Ending the server
 * wakes the requests still held back before it waits for the threads.
 */
#include "loopback/LoopbackServer.hpp"

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orvalin {
namespace {

constexpr char kHost[] = "127.0.0.1";
/// Each request that is never answered keeps one.
constexpr std::size_t kThreadCount = 12;
constexpr std::size_t kMaxRequestBytes = 1 << 20;

std::string AddressOf(int port, const char* scheme = "http") {
    return std::string(scheme) + "://" + kHost + ':' + std::to_string(port);
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long kValidSeconds = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Starting an hour in the past makes the certificate valid at once, even if clocks differ a
    // little.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Subject and issuer are the same name, and the certificate is signed with its own key, which
    // makes it self-signed. Signing comes last, since the signature covers everything set before.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("the certificate is unusable");
    return server;
}

/// Holds a port without listening on it, so that nobody else can either.
class DeadPort {
public:
    // Port 0 lets the system choose a free port, which getsockname then reads back. Since listen
    // is not called, connections to it are refused.
    DeadPort() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_socket, generic, size) != 0 || getsockname(_socket, generic, &size) != 0) {
            throw std::runtime_error("no loopback port is free");
        }
        Number = ntohs(address.sin_port);
    }
    ~DeadPort() { close(_socket); }
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;

    int Number = 0;

private:
    int _socket;
};

}  // namespace

class LoopbackServer::Listener {
public:
    explicit Listener(Security security)
        : Scheme(security == Security::None ? "http" : "https"),
          _server(security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer()) {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { Handle(in, out); };
        _server->Get(".*", handler).Post(".*", handler).set_payload_max_length(kMaxRequestBytes);
        // The default would let two tests that run at once share a port.
        _server->set_socket_options([](socket_t) {});
        _server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
        // Binding is apart from listening so that the port is known, and a failure can be thrown,
        // before the thread starts.
        Port = _server->bind_to_any_port(kHost);
        if (Port < 0) throw std::runtime_error("no loopback port is free");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // Stopping it does nothing until it runs.
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~Listener() {
        {
            // Set under the lock, so that a handler cannot test the flag, miss the notification
            // and then sleep for good. It must precede the join, which waits for the held handlers
            // too.
            const std::scoped_lock lock(Lock);
            _isEnding = true;
        }
        _ended.notify_all();
        _server->stop();
        _thread.join();
    }

    const char* Scheme;
    int Port = 0;
    DeadPort Refusing;
    // Guards Replies, Received and _isEnding, which the worker threads and the test both use.
    std::mutex Lock;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Received;

private:
    void Handle(const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(Lock);
        Received.push_back(
            {in.method, in.target, in.get_header_value("Content-Type"), in.body, {in.params.begin(), in.params.end()}});
        const auto found = Replies.find(in.path);
        // A copy, because waiting gives up the lock and Answer may replace the entry meanwhile.
        const Reply reply = found == Replies.end() ? Reply{.Status = 404} : found->second;
        if (reply.How == Delivery::Never) _ended.wait(lock, [this] { return _isEnding; });

        out.status = reply.Status;
        if (!reply.Location.empty()) out.set_header("Location", reply.Location);
        if (reply.How != Delivery::CutOff) return out.set_content(reply.Body, "application/octet-stream");
        // The length announced is that of the whole body, but half is written before false ends
        // the connection: of 10 bytes 5 are sent. The provider runs after Handle has returned, so
        // it owns its copy of the body.
        out.set_content_provider(reply.Body.size(), "application/octet-stream",
                                 [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size() / 2);
                                     return false;
                                 });
    }

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::condition_variable _ended;
    bool _isEnding = false;
};

LoopbackServer::LoopbackServer(Security security) : _listener(std::make_unique<Listener>(security)) {}
// Defined here because the header only declares Listener, and unique_ptr needs the complete type
// to delete it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::Port() const {
    return _listener->Port;
}

std::string LoopbackServer::Address() const {
    return AddressOf(Port(), _listener->Scheme);
}

std::string LoopbackServer::RefusingAddress() const {
    return AddressOf(_listener->Refusing.Number);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_listener->Lock);
    _listener->Replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_listener->Lock);
    return _listener->Received;
}

}  // namespace orvalin
