#pragma once

#include <string>
#include <vector>

#include "board/balls/BallTarget.hpp"
#include "data/GridCoordinate.hpp"
#include "data/tables/BlockData.hpp"
#include "engine/core/Color.hpp"
#include "engine/render/Sorting.hpp"
#include "engine/scene/SceneObject.hpp"

namespace orvalin {
class Animator;
class Collider;
class Label;
class ParticleSystem;
class SpriteRenderer;
}  // namespace orvalin

namespace orvalin::board {

class BrickBoard;

/// One brick: its hit points and cell, its look, its movements, and what happens when something reaches it.
class ObjectBrick final : public BallTarget {
public:
    enum class State {
        None,
        Appearance,
        Ready,
        ItemPop,
        Hit,
        Destroy,
        Dropdown,
        Undo,
        ExtraBall,
        AbsorbExtraBall,
    };

    // Set by the template. Each renderer and text has an object of its own, below the brick's.

    /// The body, then the overlay of the hit flash (its object inactive), then any others. A big brick resizes the
    /// first three and moves the first two.
    std::vector<Handle<SpriteRenderer>> TheRenderers;
    /// Flashes when an item arrives; optional.
    Handle<SpriteRenderer> OverlayEffRenderer;
    /// An extra-ball brick needs one.
    std::vector<Handle<Label>> TheTexts;
    std::vector<Handle<ParticleSystem>> TheEffDecos;
    /// Optional; without it there is no hit flash.
    Handle<Label> HPText;
    /// On the brick's own object.
    Handle<Collider> TheCollider;
    /// A shield needs one, with the triggers "On" and "Off".
    Handle<Animator> TheAnimator;

    data::BlockData TheBlockData;
    int HealthPoint = 0;
    /// The object index of the map cell that it came from.
    int GridIndex = 0;
    /// Its column and row; those of the bottom left cell for a big brick.
    int HorzIndex = 0;
    int VertIndex = 0;
    /// The cell that it appeared in.
    int OriginHorzIndex = 0;
    int OriginVertIndex = 0;
    int ShieldOddIndex = 0;
    /// Also set while a collectible or an extra ball is on its way off the board.
    bool IsDestroying = false;
    State TheState = State::None;

    const std::string& DataID() const { return TheBlockData.ID; }
    data::GridCoordinate Cell() const override { return {HorzIndex, VertIndex}; }
    bool IsItem() const override { return TheBlockData.IsItem(); }
    bool IsInvulnerable() const override;

    /// Lays the brick out and lets it fall into its cell, starting the faster the higher the ratio.
    void Init(const data::BlockData& aBlockData, int aHealthPoint, int aGridIndex, int aOriginHorzIndex,
              int aOriginVertIndex, int aHorzIndex, int aVertIndex, float appearMomentumRatio);

    /// Does nothing the second time. With `fromGameLogic` the world is told, and the brick's effects play.
    void Destroy(bool fromGameLogic);

    /// After a drop: whether this brick ends the game. An item that has reached row 0 is destroyed instead.
    bool TestOverBoard(bool& needWarning);

    // Look

    void UpdateFeature();
    void UpdateHPText();
    void UpdateColorize();
    void UpdatePosition();
    /// Opens or closes the shield, if it has one, to match the turn.
    void ShowShield();
    /// A disabled brick can be neither seen nor hit.
    void EnableBrick(bool isEnable);

    // Movements

    /// Sets the state alone, without its entry steps.
    void ChangeState(State state) { TheState = state; }
    void ChangeItemPopState(Vec2 fromPoint, Vec2 targetPoint);
    /// Drops one row unless it is held; an item that has fired is destroyed instead.
    void ChangeDropdownState() { actDropdownState(); }
    /// The bare move of a drop: a fired item stays, and a brick above the screen is not brought into view.
    void ChangeClimbUpState() { BeginRowMove(); }
    void ChangeUndoState() { actUndoState(); }
    void ChangeAbsorbExtraBallState() { actEnterAbsorbExtraBallState(); }

    // Hits

    ReflectType OnTriggerBall(const ObjectBall& aBall) override;
    /// The damage of a bomb, laser or lightning: taken once a frame, however many of its cells are reached.
    void OnDamageAction(int attackPoint);
    /// Halves the hit points, down to 1.
    void OnGameItem();
    void DoTriggerHit();
    void DoTriggerItem();

private:
    /// The sorting order of a brick that flies over the others.
    static constexpr int kRaisedOrder = 10;

    /// A fall to a height that gathers speed, overshoots, and settles.
    struct Fall {
        float TargetYOffset = 0;
        /// World units a frame; negative is down.
        float Monmentum = 0;
        bool NeedPositioningState = false;
        /// For a drop: the brick is held, and only settles in its own row.
        bool NeedPreventDropdown = false;
    };
    enum class FallEvent { None, Landed, Settled };

    struct BTItemPopParam {
        Vec2 FromPoint{0, 0};
        Vec2 TargetPoint{0, 0};
        float TimeDelta = 0;
    };
    struct BTUndoParam {
        float Elapsed = 0;
        std::vector<Color> BeginColors;
        std::vector<Color> EndColors;
    };
    struct BTAbsorbExtraBallParam {
        float ReturnVelocity = 0;
        Vec2 MoveTargetPoint{0, 0};
    };

    void Created() override;
    void Update(float delta) override;
    void Destroyed() override;

    static BrickBoard& Board();
    SpriteRenderer& Body() const;
    bool IsOnScreen() const;
    bool HasShield() const;
    bool IsShieldOpen() const;
    void SetSorting(Sorting sorting);
    void ScaleRenderers(float factor);
    void PlayDestruction();

    FallEvent StepFall(float delta, float speedFactor = 1);
    void actAppearanceState(float appearMomentumRatio);
    void StepAppearance(float delta);
    void actReadyState();
    void StepItemPop(float delta);
    void actDropdownState();
    void PrepareDropDownState();
    void BeginRowMove();
    bool IsHeldInPlace() const;
    void StepDropdown(float delta);
    void actUndoState();
    void StepUndo(float delta);
    void ShowUndoProgress(float t);

    void onTriggerCommon(int attackPoint, bool fromAction);
    void TakeDamage(int attackPoint);
    void TriggerItem();
    void TriggerWarp();

    void PickUpCollectible();
    void PickUpExtraBall();
    void actEnterExtraBallState();
    void StepExtraBall(float delta);
    void actEnterAbsorbExtraBallState();
    void StepAbsorbExtraBall(float delta);

    Routine etorItemAppearanceFlash();
    Routine etorEnterAppearance(float delay);
    Routine etorTriggerHit();
    Routine etorTriggerItem();

    Fall _fall;
    BTItemPopParam TheBTItemPopParam;
    BTUndoParam TheBTUndoParam;
    BTAbsorbExtraBallParam TheBTAbsorbExtraBallParam;

    bool _isItemTriggered = false;
    /// The frame of the last area damage, unless a ball has come since.
    int LastDamageActionFrameCount = -1;
    Color OrgBGColor;
    Color _hpTextColor;
    Handle<SceneObject> _flyTrail;
    std::vector<Vec2> _rendererScales;
    RoutineHandle _itemAppearanceFlash;
    RoutineHandle _enterAppearance;
    RoutineHandle _hitFlash;
    RoutineHandle _itemPulse;
};

}  // namespace orvalin::board
