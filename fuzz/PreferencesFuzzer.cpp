// Links: orvalin_data orvalin_harness
// The input is the preferences' file. Every preference must be readable, and survive being written back.

#include <tuple>

#include "MutateJson.hpp"
#include "Sandbox.hpp"
#include "data/save/UserData.hpp"
#include "engine/io/Preferences.hpp"

namespace orvalin::fuzz {
namespace {

auto ReadAll() {
    data::UserData& user = data::UserData::Instance();
    return std::tuple(user.IsBGM(), user.IsSFX(), user.IsAlarm(), user.IsRating(), user.MainMenuFreeGold(),
                      user.DidNormalLastChanceAdsToday(), user.DidInfinityLastChanceAdsToday(), user.LastLanguage());
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned seed) {
    return MutateJson(data, size, max, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One sandbox serves every input, since loading the tables takes far longer than the preferences.
    static Sandbox& sandbox = []() -> Sandbox& {
        auto* const made = new Sandbox;
        made->Start();
        return *made;
    }();
    const auto reload = [] {
        SingletonStore::Current().Drop<Preferences>();
        SingletonStore::Current().Adopt(
            std::make_unique<Preferences>(Files::Instance(), Environment::Instance().DataFolder + "/preferences.json"));
    };

    sandbox.Put("data/preferences.json", {data, size});
    reload();
    const auto before = ReadAll();
    Preferences::Instance().SetInt("Changed", Preferences::Instance().GetInt("Changed", 0) ^ 1);
    Require(Preferences::Instance().Flush(), "the preferences can't be written");
    reload();
    Require(ReadAll() == before, "a preference changed on its way through the file");
    return 0;
}

}  // namespace orvalin::fuzz
