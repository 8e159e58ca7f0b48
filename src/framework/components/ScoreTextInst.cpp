/*
 * Finds the handles left unset, then writes the number while the label is still hidden and reveals
 * it a frame later.
 */
#include "framework/components/ScoreTextInst.hpp"

namespace orvalin::framework {

void ScoreTextInst::Created() {
    if (!TheText) TheText = Object().GetInChildren<Label>();
    if (!TheAutoAnimatorDestroyer) TheAutoAnimatorDestroyer = Object().Get<AutoAnimatorDestroyer>();
}

Routine ScoreTextInst::etorShow(int value, bool needPlus) {
    TheText->SetText((needPlus ? "+" : "") + std::to_string(value));
    co_await NextFrame();
    TheText->SetEnabled(true);
}

}  // namespace orvalin::framework
