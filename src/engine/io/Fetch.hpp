#pragma once

#include "engine/io/Web.hpp"
#include "engine/scene/Routine.hpp"

namespace orvalin {

/// Sends the request and waits for its end. `reply` must outlive the routine, as a local of the awaiting one does.
inline Routine Fetch(WebRequest request, WebReply& reply) {
    const PendingReply pending = Web::Instance().Send(std::move(request));
    while (!pending->has_value()) co_await NextFrame();
    reply = std::move(**pending);
}

}  // namespace orvalin
