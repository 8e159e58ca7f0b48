/*
 * Posts a record as indented JSON to the stage editor's server and hands the decoded reply to a
 * callback. Null tells the callback that no server is set or the request failed; a reply that
 * cannot be decoded arrives as a response with its error flag set.
 */
#include "data/codec/Json.hpp"
#include "data/constant/Addresses.hpp"
#include "data/editor/EditorProtocol.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/io/Fetch.hpp"

namespace orvalin::data {

Routine DataManager::etorRequest(std::string rest, EditorDataProtocol jsonObject,
                                 std::function<void(const ResponseData*)> onComplete) {
    std::optional<ResponseData> response;
    if (const std::string server = Constant::EditorServerURL(); !server.empty()) {
        WebRequest request{.Url = server + "/ed1/ov3" + rest,
                           .Method = "POST",
                           .Body = Json::Encode(jsonObject, Json::Layout::Indented)};
        request.Headers.emplace_back("Content-Type", "Application/json");
        WebReply reply;
        co_await Fetch(std::move(request), reply);
        if (!reply.IsFailure())
            response = Json::TryDecode<ResponseData>(reply.Body).value_or(ResponseData{.error = true});
    }
    // The pointer leads to a local of this coroutine, so the callback must copy whatever it wants
    // to keep.
    if (onComplete) onComplete(response ? &*response : nullptr);
}

}  // namespace orvalin::data
