#pragma once

namespace orvalin::screens {

/// A plain singleton, made on first use.
class RewardItemManager {
public:
    static RewardItemManager& Instance();
    static bool IsInstanceNull();
    static void Initialize() { Instance(); }
    static void DetroySingleton();

    /// Makes the instance. One that exists already is reported and replaced.
    static RewardItemManager& Create();

private:
    RewardItemManager() = default;
};

}  // namespace orvalin::screens
