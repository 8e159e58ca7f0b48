#include "soak/KillTrial.hpp"

#include <algorithm>
#include <filesystem>

#include "data/codec/Json.hpp"
#include "engine/io/DiskFiles.hpp"
#include "platform/local/store/StoreLedger.hpp"
#include "soak/Chance.hpp"
#include "soak/DriverProcess.hpp"
#include "soak/Finding.hpp"

namespace orvalin::soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// After so many the trial goes back to a player who has bought nothing.
constexpr unsigned kOrders = 6;
/// The order that is the starter kit, which can be bought only once.
constexpr unsigned kStarterKitOrder = 1;
constexpr unsigned kGoldPacks = 4;
/// A write makes four, and a start with two purchases about so many.
constexpr int kMostFileChanges = 64;

std::int64_t GoldOf(DriverProcess& game) {
    return json::parse(game.Ask("state")).at("gold");
}

/// That grants the undelivered purchases.
void ClosePopups(DriverProcess& game) {
    for (game.Ask("ready"); !json::parse(game.Ask("state")).at("popups").empty(); game.Ask("ready")) game.Ask("back");
}

void Tap(DriverProcess& game, const std::string& path) {
    game.Ask("tap " + path);
    game.Ask("ready");
}

/// An order's number tells its product. One that is put off arrives when no popup is there to take it.
void Buy(DriverProcess& game, unsigned order, bool isPutOff) {
    if (order == kStarterKitOrder) {
        Tap(game, "UIMainMenuPanel/StarterKitBtn");
        Tap(game, "UIStarterKitPanel/BuyBtn");
    } else {
        Tap(game, "UIMainMenuPanel/ShopBtn");
        Tap(game, fmt::format("GoldPack{}/BuyBtn", 1 + order % kGoldPacks));
    }
    game.Ask("wait 0.4");
    Tap(game, isPutOff ? "LocalStore/LaterBtn" : "LocalStore/BuyBtn");
    ClosePopups(game);
    if (isPutOff) game.Ask("wait 4");
}

void ChangePreference(DriverProcess& game) {
    Tap(game, "UIMainMenuPanel/SettingBtn");
    Tap(game, "UISettingPanel/SFXToggle");
    ClosePopups(game);
}

class Trial {
public:
    Trial(std::string program, const fs::path& folder, int seed)
        : _program(std::move(program)), _fresh(folder / "fresh"), _data(folder / "data"), _chance(seed) {
        fs::remove_all(folder);
        fs::create_directories(_fresh);
    }

    KillTally Run(int kills) {
        Rehearse();
        while (_tally.Kills < kills) {
            StartOver();
            while (_tally.Kills < kills && !IsPlayedOut()) {
            }
            DriverProcess game(_program, _data);
            _tally.Purchases += static_cast<int>(Audit(game));
        }
        return _tally;
    }

private:
    /// Makes a returning player, and learns from a run without kills what each order is worth.
    void Rehearse() {
        DriverProcess(_program, _fresh).Ask("ready");
        {
            DriverProcess game(_program, _fresh);
            ClosePopups(game);
            _goldAfter = {GoldOf(game)};
        }
        StartOver();
        const auto start = std::chrono::steady_clock::now();
        DriverProcess game(_program, _data);
        Audit(game);
        for (unsigned order = 0; order < kOrders; ++order) {
            Buy(game, order, false);
            _goldAfter.push_back(GoldOf(game));
            Require(_goldAfter[order + 1] > _goldAfter[order], "order {} brought no gold", order);
        }
        _runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }

    void StartOver() const {
        fs::remove_all(_data);
        fs::copy(_fresh, _data, fs::copy_options::recursive);
    }

    /// One run of the game, which buys on until it is killed or has bought everything.
    bool IsPlayedOut() {
        // Few moments are inside a write, so most kills aim at one.
        KillPlan plan{.FileChange = _chance.Between(1, kMostFileChanges)};
        if (_chance.OneIn(4)) plan = {.Delay = _runTime * _chance.Between(0, 1000) / 1000};
        try {
            DriverProcess game(_program, _data, plan);
            for (unsigned order = Audit(game); order < kOrders; ++order) {
                if (_chance.OneIn(3)) ChangePreference(game);
                Buy(game, order, _chance.OneIn(2));
            }
            return true;
        } catch (const Killed&) {
            InspectRemains();
            return false;
        }
    }

    /// Takes delivery of whatever is due, and gives the number of orders that have been paid.
    unsigned Audit(DriverProcess& game) {
        ClosePopups(game);
        const unsigned paid = Ledger().OrderCount;
        const std::int64_t gold = GoldOf(game);
        Require(gold == _goldAfter.at(paid), "after kill {}, {} orders should have made {} gold and not {}; see {}",
                _tally.Kills, paid, _goldAfter.at(paid), gold, _data.string());
        ++_tally.Audits;
        return paid;
    }

    /// That the files can be read is for the next start to find, which would log otherwise.
    void InspectRemains() {
        ++_tally.Kills;
        for (const char* file : {"upd", "lod", "preferences.json"}) {
            Require(fs::exists(_data / file), "kill {} left no {} in {}", _tally.Kills, file, _data.string());
        }
        const auto isTemporary = [](const fs::path& file) { return file.extension() == ".tmp"; };
        const auto isNew = [&](const fs::directory_entry& file) {
            return isTemporary(file) && file.last_write_time() > _lastKill;
        };
        _tally.InsideAWrite += std::any_of(fs::directory_iterator(_data), fs::directory_iterator(), isNew);
        _lastKill = fs::file_time_type::clock::now();

        const std::vector<platform::LedgerEntry> orders = Ledger().Orders;
        _tally.WithAnOpenOrder +=
            std::any_of(orders.begin(), orders.end(), [](const auto& order) { return !order.IsFinished; });
    }

    platform::StoreLedger Ledger() const {
        const std::optional<Bytes> file = DiskFiles().Read(_data / "store.json", 16 << 20);
        return file ? data::Json::Decode<platform::StoreLedger>(AsText(*file)) : platform::StoreLedger();
    }

    std::string _program;
    fs::path _fresh;
    fs::path _data;
    Chance _chance;
    /// By the number of orders.
    std::vector<std::int64_t> _goldAfter;
    std::chrono::microseconds _runTime{};
    fs::file_time_type _lastKill = fs::file_time_type::clock::now();
    KillTally _tally;
};

}  // namespace

KillTally RunKillTrial(const std::string& driverProgram, const std::string& folder, int kills, int seed) {
    return Trial(driverProgram, folder, seed).Run(kills);
}

}  // namespace orvalin::soak
