#pragma once

#include <memory>

#include "engine/io/Web.hpp"

namespace orvalin::platform {

/// Real requests, through libcurl. Certificates are verified. It costs nothing until the first request.
class CurlWeb final : public Web {
public:
    CurlWeb();
    ~CurlWeb() override;

    /// A desktop can't tell, and a server may be on this very machine: the request itself finds out.
    bool IsOnline() const override { return true; }
    PendingReply Send(WebRequest request) override;
    void Poll() override;
    bool IsBusy() const override;

private:
    class Transfer;
    struct Pool;

    std::unique_ptr<Pool> _pool;
};

}  // namespace orvalin::platform
