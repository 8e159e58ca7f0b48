// Links: orvalin_platform orvalin_harness
// The input is each file of the local providers: the store's ledger, the cloud's saved game, the reminders and events.

#include "IdleHost.hpp"
#include "MutateJson.hpp"
#include "Sandbox.hpp"
#include "data/save/UserData.hpp"
#include "platform/local/LocalProviders.hpp"
#include "services/cloud/GpgsManager.hpp"
#include "services/purchases/IAPListenerManager.hpp"
#include "services/reminders/LocalPushManager.hpp"

namespace orvalin::fuzz {
namespace {

using namespace services;

constexpr int kFramesToSettle = 5;

// The handler is set before the manager is asked for, so a report that comes while it starts
// already finds its way to the user data.
void ConnectStore() {
    IAPListenerManager::OnSubscriptionUpdated() = [](const data::SubscriptionReport& report) {
        data::UserData::Instance().OnSubscriptionUpdated(report);
    };
    IAPListenerManager::Instance();
}

// Restoring takes two loads. The first, without an argument, is to find the saved game; its
// handler passes the metadata to a second, whose bytes go to the user data. Both handlers must be
// set before the first load.
void RestoreFromCloud() {
    GpgsManager::OnLoadCheck() = [](const std::optional<SavedGameMetadata>& game) {
        if (game) GpgsManager::LoadGame(*game);
    };
    GpgsManager::OnSaveWorkSuccess() = [](const std::optional<Bytes>& blob, const auto&) {
        data::UserData::Instance().LoadRawDataExternal(blob.value());
    };
    GpgsManager::LoadGame();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned seed) {
    return MutateJson(data, size, max, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new sandbox for each input, so that no file written during one run is there in the next.
    Sandbox sandbox;
    // All four files get the same bytes, so one input reaches every reader, whichever format it
    // resembles.
    for (const char* file : {"store.json", "cloud/savegame.json", "reminders.json", "events.jsonl"}) {
        sandbox.Put(fmt::format("data/{}", file), {data, size});
    }
    // The order matters: the files must be there before the runtime starts, and the host and the
    // providers are installed into the running one.
    sandbox.Start();
    IdleHost::Start();
    platform::InstallLocalProviders();

    ConnectStore();
    RestoreFromCloud();
    LocalPushManager::Instance().ClearShowing();
    LocalPushManager::Instance().SetPush();
    // Five frames of one second each. The idle host's saver checks for unsaved data in each of
    // them.
    sandbox.Frames(kFramesToSettle);

    while (IAPListenerManager::TakeUndeliveredPayment()) sandbox.Frames(1);
    return 0;
}

}  // namespace orvalin::fuzz
