// A brick's layout, colour and text, and the short flashes that pass over it.

#include <string>

#include "board/BoardMotion.hpp"
#include "board/BoardScene.hpp"
#include "board/bricks/BrickBoard.hpp"
#include "board/bricks/BrickKinds.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/Ease.hpp"
#include "engine/anim/ParticleSystem.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"

namespace orvalin::board {
namespace {

// These number the entries of TheRenderers, so the template's order matters: the body comes first
// and the hit overlay second.
constexpr std::size_t kBody = 0;
constexpr std::size_t kHitOverlay = 1;
constexpr std::size_t kThirdLayer = 2;

}  // namespace

SpriteRenderer& ObjectBrick::Body() const {
    return *TheRenderers.at(kBody);
}

// Records the scales that ScaleRenderers multiplies, so it must run before the first pulse and
// again if TheRenderers changes. Run in the middle of a pulse, it would take the enlarged scales
// for the resting ones.
void ObjectBrick::UpdateFeature() {
    _rendererScales.clear();
    for (const auto& renderer : TheRenderers) _rendererScales.push_back(renderer->Object().LocalScale());
    if (!CoversSeveralCells(TheBlockData)) return;

    const Vec2 cellSize{Constant::GameGridSize, Constant::GameGridSizeY()};
    const Vec2 size = cellSize * Vec2(TheBlockData.Columns(), TheBlockData.Rows());
    // The offset from the object to the middle of the cells it covers. For 3 columns and 1 row of
    // width w it is (3w - w) / 2 = w across and 0 up.
    const Vec2 centre = (size - cellSize) / 2.0f;
    for (const std::size_t layer : {kBody, kHitOverlay, kThirdLayer}) TheRenderers.at(layer)->Size = size;
    for (const std::size_t layer : {kBody, kHitOverlay}) TheRenderers[layer]->Object().SetLocalPosition(centre);

    if (!TheCollider || TheCollider->GetShape().Type != Collider::Kind::Box) return;
    // The box is smaller than the drawn size by the grid margin, but shares its centre.
    TheCollider->SetShape(Collider::Shape::Box(size - Constant::GameGridMarginSize, centre));
    if (HPText) HPText->Object().SetLocalPosition(centre);
}

void ObjectBrick::UpdateHPText() {
    if (HPText) HPText->SetText(std::to_string(HealthPoint));
}

// The colour follows the present HealthPoint measured against the board's highest, so it has to be
// worked out again after either changes. Other bricks keep the tint they have.
void ObjectBrick::UpdateColorize() {
    if (!TheBlockData.IsColorize) return;
    const BrickBoard& board = Board();
    Body().Tint = data::DataManager::Instance().GetNormalizedColor(board.GroupColorDataIndex(), HealthPoint,
                                                                   board.HighestBrickHP());
}

void ObjectBrick::UpdatePosition() {
    Object().SetPosition(CellPosition(Cell()));
}

void ObjectBrick::EnableBrick(bool isEnable) {
    if (TheAnimator) TheAnimator->SetEnabled(isEnable);
    for (const auto& renderer : TheRenderers) renderer->SetEnabled(isEnable);
    for (const auto& text : TheTexts) text->SetEnabled(isEnable);
    if (HPText) HPText->SetEnabled(isEnable);
    if (TheCollider) TheCollider->SetEnabled(isEnable);
    for (const auto& decoration : TheEffDecos) isEnable ? decoration->Play() : decoration->Stop();
}

void ObjectBrick::ShowShield() {
    if (HasShield()) TheAnimator->SetTrigger(IsShieldOpen() ? "Off" : "On");
}

void ObjectBrick::SetSorting(Sorting sorting) {
    for (const auto& renderer : TheRenderers) renderer->Sort = sorting;
}

// Works from the recorded scales and not the current ones, so repeated calls don't pile up and a
// factor of 1 restores the resting size.
void ObjectBrick::ScaleRenderers(float factor) {
    for (std::size_t i = 0; i < TheRenderers.size(); ++i) {
        TheRenderers[i]->Object().SetLocalScale(_rendererScales[i] * factor);
    }
}

Routine ObjectBrick::etorItemAppearanceFlash() {
    constexpr float kSeconds = 0.667f;
    constexpr float kGrowth = 0.3f;

    OverlayEffRenderer->Object().SetActive(true);
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        // PingPong rises for half the time and falls for the other half. At a quarter of the time
        // it gives 0.5, so glow is 0.5 and the scale 1.15; the peak at half time is 1.3.
        const float glow = Clamp01(Eased(Ease::InOutQuad, PingPong(elapsed, kSeconds / 2) / (kSeconds / 2)));
        OverlayEffRenderer->Tint = kWhite * glow;
        Object().SetLocalScale(1 + kGrowth * glow);
        co_await NextFrame();
    }
    // The last frame can leave any small glow behind, so tint and scale are put back outright.
    OverlayEffRenderer->Object().SetActive(false);
    OverlayEffRenderer->Tint = OrgBGColor;
    Object().SetLocalScale(1);
}

Routine ObjectBrick::etorEnterAppearance(float delay) {
    constexpr float kSeconds = 0.334f;

    UpdateColorize();
    if (!TheBlockData.IsColorize) co_return;
    co_await Seconds(delay);

    // Read after the wait, so the fade ends at the tint the brick has by then.
    const Color ownColor = Body().Tint;
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        Body().Tint = Lerp(kWhite, ownColor, elapsed / kSeconds);
        co_await NextFrame();
    }
    UpdateColorize();
}

// The colour is reset before the restart because etorTriggerHit takes the body's tint as its own
// colour. Without this, quick hits would each start from a half-blended tint and drift towards the
// flash colour. The label test also guards the routine, which uses HPText untested.
void ObjectBrick::DoTriggerHit() {
    if (!HPText) return;
    UpdateColorize();
    RestartRoutine(_hitFlash, etorTriggerHit());
}

Routine ObjectBrick::etorTriggerHit() {
    constexpr float kSeconds = 0.1f;
    constexpr float kTextGrowth = 0.8f;
    constexpr float kOverlayGrowth = 0.5f;

    // Without colorizing there is no overlay, and just the label grows.
    const Handle<SpriteRenderer> overlay = TheBlockData.IsColorize ? TheRenderers.at(kHitOverlay) : nullptr;
    const Color ownColor = Body().Tint;
    const Color flashColor = BoardScene::Instance().TriggerColor;
    if (overlay) overlay->Object().SetActive(true);

    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        // At 0.05 s, t is 0.5: the label is at 1.4, the overlay at 1.25 with half its alpha.
        const float t = elapsed / kSeconds;
        HPText->Object().SetLocalScale(1 + kTextGrowth * t);
        if (overlay) {
            Body().Tint = Lerp(ownColor, flashColor, t);
            overlay->Tint = ownColor.WithAlpha(1 - t);
            overlay->Object().SetLocalScale(1 + kOverlayGrowth * t);
        }
        co_await NextFrame();
    }
    HPText->Object().SetLocalScale(1);
    // Worked out anew instead of returning to ownColor, since HealthPoint may have changed during
    // the flash.
    UpdateColorize();
    if (overlay) overlay->Object().SetActive(false);
}

void ObjectBrick::DoTriggerItem() {
    RestartRoutine(_itemPulse, etorTriggerItem());
}

Routine ObjectBrick::etorTriggerItem() {
    constexpr float kSeconds = 0.0667f;
    constexpr float kGrowth = 0.334f;

    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        // Grows to at most 1.334, with 1.167 halfway, and then drops back to 1 without shrinking
        // gradually.
        ScaleRenderers(1 + kGrowth * elapsed / kSeconds);
        co_await NextFrame();
    }
    ScaleRenderers(1);
}

}  // namespace orvalin::board
