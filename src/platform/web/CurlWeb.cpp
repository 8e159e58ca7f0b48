/*
 * Runs web requests side by side on the caller's thread with libcurl's multi interface. Send puts
 * a Transfer into the pool and returns an empty reply that the caller holds; Poll must then be
 * called again and again, as it alone moves the data and fills the replies in. A Transfer has only
 * a weak hold on its reply, so a caller cancels a request by letting go of it. An address that
 * IsWebAddress refuses is answered at once, without starting libcurl.
 */
#include "platform/web/CurlWeb.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <list>
#include <new>

#include "engine/io/Device.hpp"

namespace orvalin::platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr char kProtocols[] = "http,https";

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        // An address that can't be parsed has no host, and so doesn't count as loopback.
        return {};
    }
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

}  // namespace

/// One request under way. libcurl points into it, so it never moves.
class CurlWeb::Transfer {
public:
    Transfer(CURLM* multi, WebRequest request, const PendingReply& reply)
        : _multi(multi), _request(std::move(request)), _reply(reply) {
        if (!_easy) throw std::bad_alloc();
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // libcurl reads 0 as no limit at all, so anything under a millisecond becomes 1. A timeout
        // of 0.25 seconds gives 250.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeoutSeconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a request would wait for its name look-up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A request on a kept connection that has died is silently sent again, and a report would count twice.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_ERRORBUFFER, _error.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (IsLoopback(HostOf(_request.Url))) Set(CURLOPT_PROXY, "");
        SetMethodAndHeaders();
        // Comes last, when every option is set. The request makes its way in later calls of Poll.
        curl_multi_add_handle(_multi, _easy.get());
    }

    // Runs before the members are destroyed, so the handle has left the multi handle by the time
    // it is freed.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* easy) const { return _easy.get() == easy; }
    bool IsAbandoned() const { return _reply.expired(); }

    void Finish(CURLcode result) {
        const PendingReply reply = _reply.lock();
        if (!reply) return;
        // Only a failed transfer ends here. A status such as 404 is a reply like any other and
        // keeps its body.
        if (result != CURLE_OK) {
            *reply = WebReply{.TransportError = Explain(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        *reply = WebReply{.Status = static_cast<int>(status), .Body = std::move(_body)};
    }

private:
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        // The body never exceeds the limit, so the subtraction can't wrap: with a limit of 100 and
        // 90 received, a piece of 20 is refused. The error ends the transfer with
        // CURLE_WRITE_ERROR, which Explain puts into words.
        if (size > transfer._request.MaxReplyBytes - transfer._body.size()) return CURL_WRITEFUNC_ERROR;
        transfer._body.append(data, size);
        return size;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        // The value goes through variable arguments without conversion, so callers must pass
        // numbers as long or curl_off_t, just as the option demands.
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetMethodAndHeaders() {
        if (_request.Method != "GET") {
            // libcurl doesn't copy this body, which has to stay unchanged in _request until the
            // transfer is over. Setting it also makes the request a POST; other methods only
            // replace the name. A body given with GET is not sent.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
            // Given explicitly, so that a body with zero bytes in it is sent whole.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            if (_request.Method != "POST") Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        }
        for (const auto& [name, value] : _request.Headers) {
            _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    std::string Explain(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "The reply is too long";
        return _error.front() != '\0' ? _error.data() : curl_easy_strerror(result);
    }

    CURLM* _multi;
    WebRequest _request;
    std::weak_ptr<std::optional<WebReply>> _reply;
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the body, headers and error buffer that it
    // points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

struct CurlWeb::Pool {
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    Library Started;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> Multi{curl_multi_init(), curl_multi_cleanup};
    // A list, because its elements stay in place while others come and go. Declared last, so that
    // the transfers leave Multi before it is freed, and libcurl itself shuts down after both.
    std::list<Transfer> Transfers;
};

CurlWeb::CurlWeb() = default;
CurlWeb::~CurlWeb() = default;

PendingReply CurlWeb::Send(WebRequest request) {
    auto reply = std::make_shared<std::optional<WebReply>>();
    // libcurl would guess a scheme for an address that has none.
    if (!Device::IsWebAddress(request.Url)) {
        *reply = WebReply{.TransportError = "Not an http or https address"};
        return reply;
    }
    if (!_pool) _pool = std::make_unique<Pool>();
    _pool->Transfers.emplace_back(_pool->Multi.get(), std::move(request), reply);
    return reply;
}

void CurlWeb::Poll() {
    if (!IsBusy()) return;
    std::list<Transfer>& transfers = _pool->Transfers;
    // Destroying an abandoned transfer also takes it out of the multi handle, so no more work goes
    // into it.
    transfers.remove_if([](const Transfer& transfer) { return transfer.IsAbandoned(); });

    int count = 0;
    curl_multi_perform(_pool->Multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_pool->Multi.get(), &count)) {
        const auto ended = std::find_if(transfers.begin(), transfers.end(),
                                        [&](const Transfer& transfer) { return transfer.Is(message->easy_handle); });
        // The message belongs to libcurl and is lost once its handle is removed, so the result
        // must be read before the erase.
        ended->Finish(message->data.result);
        transfers.erase(ended);
    }
}

bool CurlWeb::IsBusy() const {
    return _pool && !_pool->Transfers.empty();
}

}  // namespace orvalin::platform
