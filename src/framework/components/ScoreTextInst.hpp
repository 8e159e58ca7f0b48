#pragma once

#include "engine/render/Label.hpp"
#include "framework/components/AutoAnimatorDestroyer.hpp"

namespace orvalin::framework {

/// A number that floats over the board.
class ScoreTextInst final : public Component {
public:
    /// Unless they are set: the first label at or below its object, and the destroyer on its object.
    Handle<Label> TheText;
    Handle<AutoAnimatorDestroyer> TheAutoAnimatorDestroyer;

    /// The number shows from the next frame on, when its animation has taken hold.
    void Init(int value, bool needPlus) { StartRoutine(etorShow(value, needPlus)); }

private:
    void Created() override;
    void Enabled() override { TheText->SetEnabled(false); }

    Routine etorShow(int value, bool needPlus);
};

}  // namespace orvalin::framework
