#pragma once

namespace orvalin::framework {

/// Marks a record as a message. Receivers tell messages apart by their class.
struct IMessage {
    virtual ~IMessage() = default;
};

}  // namespace orvalin::framework
