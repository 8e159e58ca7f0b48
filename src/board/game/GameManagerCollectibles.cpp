// The coin counter and the mana gauge.

#include <fmt/core.h>

#include "board/BoardScene.hpp"
#include "board/BoardScreens.hpp"
#include "board/game/GameManager.hpp"
#include "data/constant/Scoring.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/render/Label.hpp"
#include "framework/text/NumberText.hpp"

namespace orvalin::board {
namespace {

constexpr float kRevealSeconds = 0.25f;

void ShowCoinCount(int count) {
    BoardScene::Instance().CollectGoldText->SetText(framework::CountText(count));
}

}  // namespace

void GameManager::OnBeginGetCollectCoin() {
    const BoardScene& scene = BoardScene::Instance();
    Animator& counter = *scene.CollectCoinAnim;
    // Only a closed counter is opened, so further coins do not restart the reveal.
    if (!counter.IsIn("Base Layer.CollectCoin_Close") && !counter.IsIn("Base Layer.CollectCoin_CloseEnd")) return;
    counter.SetTrigger("Open");
    ShowCoinCount(CollectCoinCount);

    const Handle<Label> label = scene.CollectGoldText;
    // Rounds down: of four characters, two show at t = 0.5, and the last appears only at t = 1.
    // The label is captured by value because the tween outlives this call.
    const auto reveal = [label](float t) {
        label->MaxVisibleCharacters = static_cast<int>(static_cast<float>(label->Text().size()) * t);
    };
    // Hides the text at once, without waiting for the tween's first step.
    reveal(0);
    Tween::Value(0, 1, kRevealSeconds, reveal).BoundTo(label->Object()).OnComplete([label] {
        // Lifts the limit, or a count growing from 9 to 10 would lose its last digit.
        label->MaxVisibleCharacters = -1;
    });
}

void GameManager::OnEndGetCollectCoin(int quantity) {
    Animator& counter = *BoardScene::Instance().CollectCoinAnim;
    // The pop would cut into the opening animation, so it is left out while that plays.
    if (!counter.IsIn("Base Layer.CollectCoin_Open")) counter.SetTrigger("Pop");
    CollectCoinCount += quantity;
    ShowCoinCount(CollectCoinCount);
}

void GameManager::OnEndGetMana(int quantity) {
    // Mana beyond the maximum is lost, not saved for the next gauge.
    ManaTotalCount =
        std::clamp(ManaTotalCount + quantity, Constant::ManaItemTypeMinCount, Constant::ManaItemTypeMaxCount);
    BoardScreens::Instance().OnChargeMana();
}

void GameManager::SetImpactBallState() {
    // The gauge is spent here, while the flag stays set until the next ready turn clears it.
    ResetManaTotalCount();
    ImpactBallState = true;
}

}  // namespace orvalin::board
