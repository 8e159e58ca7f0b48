#pragma once

#include "data/codec/PackedEncoding.hpp"
#include "data/tables/LocalizationData.hpp"
#include "data/tables/StageData.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessBackends.hpp"
#include "engine/io/DiskFiles.hpp"
#include "harness/CannedWeb.hpp"

namespace orvalin::fuzz {

/// A fresh runtime whose files and network a fuzzer fills.
class Sandbox {
public:
    Sandbox() {
        Log::SetThreshold(Log::Level::Off);
        // Loading the long tables would take most of the time of every input, so they keep their first row: the game
        // stops at the start without one.
        Shorten<data::LocalizationDataCollection>(
            "Localization", [](auto& table) { table.LocalizationDataDict = {*table.LocalizationDataDict.begin()}; });
        Shorten<data::StageDataCollection>("StagesA", [](auto& table) { table.DataArray.resize(1); });
    }

    /// `path` is below the data or the cache folder, as in "data/store.json".
    void Put(std::string_view path, ByteView content) {
        _outside.TheFiles.Write(fmt::format("/dev/null/{}", path), content);
    }

    /// Call it once the files are in place.
    void Start(Settings settings = {}) {
        const Backends backends{_outside.TheClock,  _outside.TheFiles,    TheWeb,          _outside.TheAudio,
                                _outside.TheDevice, _outside.TheGraphics, _outside.TheText};
        _runtime.emplace(backends, HeadlessBackends::MakeEnvironment(ORVALIN_RESOURCES), std::move(settings));
    }

    /// Slow ones, so that a few of them see timers out.
    void Frames(int count) {
        constexpr float kFrameSeconds = 1;
        for (int frame = 0; frame < count; ++frame) {
            _outside.TheClock.Advance(kFrameSeconds);
            _runtime->Frame(kFrameSeconds);
        }
    }

    harness::CannedWeb TheWeb;

private:
    template <class Table>
    void Shorten(std::string_view name, const auto& shorten) {
        const std::string path = fmt::format("{}/Tables/{}", ORVALIN_RESOURCES, name);
        // Once for every input.
        static const Bytes shortened = [&] {
            Table table = data::PackedEncoding::Decode<Table>(DiskFiles().Read(path, kAnySize).value()).value();
            shorten(table);
            return data::PackedEncoding::Encode(table);
        }();
        _outside.TheFiles.Write(path, shortened);
    }

    HeadlessBackends _outside;
    std::optional<Runtime> _runtime;
};

}  // namespace orvalin::fuzz
