/*
 * Sends requests to the game server, either from a queue kept in the local-only save or directly.
 * Started launches a routine that wakes at intervals and sends the head of the queue if none is
 * under way; Request skips the queue. Both paths end in RequestInternal, whose handler gets no
 * text after a transport failure. The sending flag ties the paths of the queue together: it holds
 * back further sends and protects the head from being trimmed.
 */
#include "services/server/NetworkHelper.hpp"

#include "data/save/UserData.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "engine/scene/Scenes.hpp"
#include "services/Callback.hpp"
#include "services/SettingKeys.hpp"
#include "services/web/Requests.hpp"

namespace orvalin::services {
namespace {

// One request goes out per pass at most, so twelve queued requests need at least 55 seconds.
constexpr float kPassSeconds = 5;
// Longer than a pass, so several passes may find the head still under way and skip it.
constexpr float kTimeoutSeconds = 20;

// A reference into the save itself, so whoever changes the queue must also call
// DirtyLocalOnlyData.
std::deque<data::PackedWebAPIRequestQueueItem>& Queue() {
    return data::UserData::Instance().ThePackedLocalOnlyData.TheWebAPIRequestQueue.TheQueue;
}

bool CanSend() {
    return !NetworkHelper::APIURI().empty() && NetworkHelper::IsInternetConnection();
}

}  // namespace

NetworkHelper& NetworkHelper::Instance() {
    return SceneSingleton<NetworkHelper>("NetworkHelper");
}

std::string NetworkHelper::APIURI() {
    return ServerAddress(SettingKeys::kGameServer);
}

bool NetworkHelper::IsInternetConnection() {
    return Web::Instance().IsOnline();
}

void NetworkHelper::RequestAddQueue(std::string url, std::string method, std::string bodyJsonString,
                                    Completion onComplete) {
    auto& queue = Queue();
    // The limit can shrink when the server address goes away: a queue of 1000 is then cut to 99,
    // and the new request makes 100.
    const std::size_t limit = APIURI().empty() ? kQueueLimitWithoutServer : kQueueLimit;
    // A head that is under way stays, since its reply takes it off.
    const bool isHeadUnderWay = Instance()._isSendingRequestQueueState && !queue.empty();
    // The second entry while the head is under way, which may not exist; the loop then stops at
    // the end of the queue.
    const auto oldest = [&] { return isHeadUnderWay ? std::next(queue.begin()) : queue.begin(); };
    while (queue.size() >= limit && oldest() != queue.end()) queue.erase(oldest());
    queue.push_back({std::move(url), std::move(method), std::move(bodyJsonString), std::move(onComplete)});
    data::UserData::Instance().DirtyLocalOnlyData();
}

void NetworkHelper::Request(const std::string& url, std::string method, std::string bodyJsonString,
                            Completion onComplete) {
    ReplyHandler handler = [onComplete = std::move(onComplete)](const std::optional<std::string>& text) {
        Notify(onComplete, text.value_or(kTransportError));
    };
    // When nothing can be sent, the completion runs before Request returns, so callers must be
    // ready for that.
    if (!CanSend()) return handler(std::nullopt);
    Instance().StartRoutine(RequestInternal(url, std::move(method), std::move(bodyJsonString), std::move(handler)));
}

Routine NetworkHelper::RequestInternal(std::string url, std::string method, std::string body, ReplyHandler onComplete) {
    WebRequest request = JsonPost(APIURI() + "/api3/" + url, std::move(body));
    // JsonPost sets POST, which the caller's method replaces here.
    request.Method = std::move(method);
    request.TimeoutSeconds = kTimeoutSeconds;
    WebReply reply;
    co_await Fetch(std::move(request), reply);
    // An HTTP error status is not a transport failure, so its body is handed on like any other
    // reply.
    if (reply.IsTransportFailure()) {
        onComplete(std::nullopt);
        co_return;
    }
    co_await NextFrame();
    Log::Info("{}", reply.Body);
    onComplete(reply.Body);
}

void NetworkHelper::Started() {
    StartRoutine(etorRequestQueue());
}

Routine NetworkHelper::etorRequestQueue() {
    co_await NextFrame();
    while (true) {
        if (!_isSendingRequestQueueState && CanSend() && !Queue().empty()) SendHead();
        co_await RealSeconds(kPassSeconds);
    }
}

void NetworkHelper::SendHead() {
    // Set before the routine starts, because `finish` clears it. In the other order, a request
    // that finished at once would leave the flag set and block the queue.
    _isSendingRequestQueueState = true;
    const data::PackedWebAPIRequestQueueItem& head = Queue().front();
    // The completion is copied: a cloud restore may reload the queue while the request is under way.
    auto finish = [this, onComplete = head.OnCompleteAction](const std::optional<std::string>& text) {
        _isSendingRequestQueueState = false;
        Log::Guard([&] { Notify(onComplete, text.value_or(kTransportError)); });
        // Without a reply the request stays at the head and a later pass sends it again, running
        // the completion once more. Any reply takes it off, even a refusal.
        if (!text || Queue().empty()) return;
        Queue().pop_front();
        data::UserData::Instance().DirtyLocalOnlyData();
    };
    // RequestInternal takes its strings by value, so the routine no longer needs `head` once it is
    // running, even if the queue is reloaded.
    StartRoutine(RequestInternal(head.URL, head.Method, head.BodyJsonString, std::move(finish)));
}

}  // namespace orvalin::services
