#pragma once

#include "engine/scene/Routine.hpp"
#include "platform/local/store/StoreLedger.hpp"
#include "services/purchases/Store.hpp"

namespace orvalin::platform {

/// A store that charges nothing. Its ledger is "store.json" in the data folder; an order exists once it is written
/// there.
class LocalStore final : public services::Store {
public:
    /// How long a purchase that the player puts off takes to be paid.
    static constexpr float kDeferralSeconds = 4;

    void Connect(services::StoreListener& listener) override;
    bool IsReady() const override { return _listener != nullptr; }
    std::string LocalizedPrice(const std::string& productID) const override;
    void Purchase(const std::string& productID) override;
    bool Complete(const std::string& transactionID) override;

private:
    void FinishConnecting(services::StoreListener& listener);
    void Refuse(const std::string& reason);
    void Pay(const std::string& productID, bool isDeferred);
    Routine etorWatchSubscriptions();

    /// Takes the ledger into use only if it could be written.
    bool Commit(StoreLedger ledger);

    services::StoreListener* _listener = nullptr;
    StoreLedger _ledger;
};

}  // namespace orvalin::platform
