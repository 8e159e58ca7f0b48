#pragma once

#include "data/codec/PackedEncoding.hpp"
#include "data/tables/LocalizationData.hpp"
#include "data/tables/StageData.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessBackends.hpp"
#include "harness/CannedWeb.hpp"

namespace orvalin::fuzz {

/// A fresh runtime whose files and network a fuzzer fills.
class Sandbox {
public:
    Sandbox() {
        Log::SetThreshold(Log::Level::Off);
        // Loading the long tables would take most of the time of every input.
        Empty<data::LocalizationDataCollection>("Localization");
        Empty<data::StageDataCollection>("StagesA");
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
    void Empty(std::string_view name) {
        _outside.TheFiles.Write(fmt::format("{}/Tables/{}", ORVALIN_RESOURCES, name),
                                data::PackedEncoding::Encode(Table()));
    }

    HeadlessBackends _outside;
    std::optional<Runtime> _runtime;
};

}  // namespace orvalin::fuzz
