#pragma once

#include "engine/core/Log.hpp"
#include "framework/message/ClassName.hpp"
#include "framework/message/IMessage.hpp"

namespace orvalin::framework {

/// A receiver of messages. Delivery is a plain call: nothing is queued.
class IMessageService {
public:
    virtual ~IMessageService() = default;

    virtual void SendMessage(const IMessage& message) = 0;
};

/// Calls the first of the receiver's handlers that takes exactly the message's class. Without one, the name of that
/// class is logged as an error.
template <class Receiver, class... Messages>
void DispatchMessage(Receiver& receiver, const IMessage& message, void (Receiver::*... handlers)(const Messages&)) {
    const bool isHandled =
        ((typeid(message) == typeid(Messages) && ((receiver.*handlers)(static_cast<const Messages&>(message)), true)) ||
         ...);
    if (!isHandled) Log::Write(Log::Level::Error, ClassName(typeid(message)));
}

}  // namespace orvalin::framework
