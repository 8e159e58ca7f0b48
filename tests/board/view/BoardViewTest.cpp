/*
 * Builds the board's scene on a test engine and checks what the player sees of it: brick parts,
 * colliders, bounds, effects, colours and draw calls. The fixture makes a new scene for each test,
 * which then makes bricks from templates, spawns pooled effects and runs frames. Colliders are
 * probed with circle casts, and the drawing is observed through a callback that receives the
 * batches of triangles. Tints that follow the background and animated states are read after frames
 * have run.
 */
#include <array>
#include <map>

#include "board/BoardScene.hpp"
#include "board/bricks/ObjectBrick.hpp"
#include "board/effects/PooledEffects.hpp"
#include "board/view/BoardView.hpp"
#include "data/constant/Board.hpp"
#include "data/constant/BrickKinds.hpp"
#include "data/constant/Layout.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/physics/CircleCast.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::board {
namespace {

class BoardViewTest : public EngineTest {
protected:
    // The tree is built while its root is inactive and switched on once at the end, so no object
    // in it is active in the hierarchy while others are still to be made.
    BoardViewTest() {
        RegisterTemplates();
        _root.SetActive(false);
        _scene.Register();
        BuildBoardScene(_root, _scene);
        _root.SetActive(true);
    }

    static const std::vector<data::BlockData>& Kinds() {
        return data::DataManager::Instance().RawBlockDataCollection.DataArray;
    }

    SceneObject& Make(const std::string& name) {
        const Template* blueprint = Resources::Instance().FindTemplate(name);
        if (!blueprint) throw std::runtime_error("no template " + name);
        return _scene.BricksTransform->Instantiate(*blueprint);
    }

    // There is room for a single hit. The direction is normalised, so Distance is in scene units
    // whatever vector is passed. No hit gives nullopt, and the callers' value() then throws and
    // fails the test.
    static std::optional<CastHit> Cast(Vec2 origin, Vec2 direction, std::uint32_t mask) {
        std::array<CastHit, 1> hits;
        return CircleCast(origin, kRadius, Normalize(direction), 99, mask, hits) ? std::optional(hits[0])
                                                                                 : std::nullopt;
    }

    std::vector<Handle<ObjectPool>> ParticlePools() const {
        return {_scene.BlockDestroyPool,    _scene.ItemLaserHorzPool,     _scene.ItemLaserVertPool,
                _scene.ItemLaserCirclePool, _scene.ItemLaserPlusPool,     _scene.ItemLaserXPool,
                _scene.BlockBombHorzPool,   _scene.BlockBombVertPool,     _scene.BlockBombCirclePool,
                _scene.BlockBombPlusPool,   _scene.BlockBombXPool,        _scene.ItemThunderPool,
                _scene.ItemFirstChancePool, _scene.EffCollectItemShowPool};
    }

    void PlayEveryEffect() {
        for (const auto& pool : ParticlePools()) PlayEffect(pool, {0, 0});
        ShowScoreText(125, {0, 0});
        ShowExtraBallText(3, {1, 0});
        ShowLightningLine({-3, -3}, {3, 3});
        ShowLightningOutline({{0, 0}, {0, 1.9f}, {1.9f, 1.9f}, {1.9f, 0}, {0, 0}});
    }

    int CountActiveObjects() const {
        int count = 0;
        // Counts once for each component, so an active object with three parts adds 3. The result
        // is good for comparing two moments, not as a number of objects.
        _root.ForEach<Component>([&count](Component& part) { count += part.Object().IsActiveInHierarchy(); });
        return count;
    }

    static constexpr float kRadius = 0.09f;
    // Declared before _scene, whose initialiser uses it; members are initialised in this order,
    // before the constructor's body runs.
    SceneObject& _root = SceneObject::Create("Main");
    BoardScene& _scene = _root.Add<BoardScene>();
};

TEST_F(BoardViewTest, EveryKindInTheTableHasThePartsThatItsRulesNeed) {
    ASSERT_FALSE(Kinds().empty());
    for (const data::BlockData& kind : Kinds()) {
        SCOPED_TRACE(kind.ID);
        const ObjectBrick& brick = *Make(kind.ResourcePath).Get<ObjectBrick>();
        EXPECT_EQ(brick.TheCollider->Object().Layer, Constant::LayerBrick);
        EXPECT_GE(brick.TheRenderers.size(), kind.IsItem() ? 1U : 3U);
        EXPECT_EQ(bool(brick.OverlayEffRenderer), kind.IsItem());
        EXPECT_EQ(bool(brick.HPText), !kind.IsItem() && kind.ActionTypeInt != Constant::BrickActionTypeSteel);
        // Values above 100 carry the number that the brick shows: 103 has to read "+3".
        if (kind.ItemTypeInt > 100) {
            EXPECT_EQ(brick.TheTexts.at(0)->Text(), "+" + std::to_string(kind.ItemTypeInt - 100));
        }
        const bool isShielded = kind.ActionTypeInt == Constant::BrickActionTypeShield ||
                                kind.ActionTypeInt == Constant::BrickActionTypeAnchorShield;
        EXPECT_EQ(brick.Object().Find("Shield") != nullptr, isShielded);
        // A cell is 64 pixels wide and high, so two columns by three rows make a preview of 128 by
        // 192.
        EXPECT_EQ(Make(kind.PreviewPath).Size(), Vec2(kind.Columns(), kind.Rows()) * 64.0f);
    }
}

TEST_F(BoardViewTest, EveryBallIsDrawnAsLargeAsItIs) {
    for (const data::BallData& ball : data::DataManager::Instance().RawBallDataCollection.DataArray) {
        EXPECT_EQ(SpriteNamed(ball.SpritePath)->NativeSize(), Vec2(ball.Size)) << ball.ID;
    }
}

TEST_F(BoardViewTest, TrianglesSlopeAwayFromTheCornerThatTheMapsNameThemBy) {
    const std::pair<const char*, Vec2> corners[] = {
        {"BLK002", {-1, -1}}, {"BLK003", {1, -1}}, {"BLK004", {-1, 1}}, {"BLK005", {1, 1}}};
    for (const auto& [id, corner] : corners) {
        SceneObject& brick = Make(std::string("Bricks/") + id);
        // The cast starts at the opposite corner and runs through the middle: for BLK002 from (1,
        // 1) towards (-1, -1). It has to touch the brick at (0, 0), where the slope passes; a
        // triangle turned another way would be met elsewhere.
        const CastHit slope = Cast(-corner, corner, 1 << Constant::LayerBrick).value();
        EXPECT_NEAR(Length(slope.Point), 0, 1e-4) << id;
        // The next triangle is made at the same place, so this one must be gone before the next
        // cast.
        brick.DestroyNow();
    }
}

TEST_F(BoardViewTest, BoundsCloseTheBoardWhereItsCellsEnd) {
    const struct {
        Vec2 Direction;
        float Reach;
        int Layer;
    } sides[] = {{{-1, 0}, 3.52f, Constant::LayerSideUpBound},
                 {{1, 0}, 3.52f, Constant::LayerSideUpBound},
                 {{0, 1}, 4.1f, Constant::LayerSideUpBound},
                 {{0, -1}, 4.22f, Constant::LayerReturnBound}};
    for (const auto& side : sides) {
        const CastHit hit = Cast({0, 0}, side.Direction, Constant::CastBrickLayerMask).value();
        // Distance is how far the centre of the circle travels, so the radius is added to get the
        // wall: 3.43 + 0.09 = 3.52 to the right.
        EXPECT_NEAR(hit.Distance + kRadius, side.Reach, 1e-4);
        EXPECT_EQ(hit.TheCollider->Object().Layer, side.Layer);
    }

    constexpr float kSqueeze = 0.9f;
    _root.Find("GameRoot")->SetLocalScale({1, kSqueeze});
    // The start point is the centre of row 0, so the upper edge of row 12 is 12.5 cells above it.
    // The cells shrink with the root, and the bound must come down with them.
    const float topOfRow12 = _scene.BricksStartPoint.y + 12.5f * Constant::GameGridSize * kSqueeze;
    EXPECT_NEAR(Cast({0, 0}, {0, 1}, Constant::CastBrickLayerMask).value().Point.y, topOfRow12, 1e-4);
}

TEST_F(BoardViewTest, ShieldCoversItsBrickOnlyWhileItIsOn) {
    SceneObject& brick = Make("Bricks/BLK013");
    for (const auto& [trigger, cover] : {std::pair{"Off", 0.0f}, std::pair{"On", 1.0f}}) {
        brick.Get<Animator>()->SetTrigger(trigger);
        RunFor(0.5f);
        EXPECT_FLOAT_EQ(brick.Find("Plate")->Get<SpriteRenderer>()->Tint.a, cover);
    }
}

TEST_F(BoardViewTest, EveryEffectEndsAndGoesBackToItsPool) {
    Frames(1);
    const int idle = CountActiveObjects();
    // The second round draws on pools whose items have been used and returned, so the effects have
    // to work from that state too.
    for (int round = 0; round < 2; ++round) {
        PlayEveryEffect();
        Frames(3);
        EXPECT_GT(CountActiveObjects(), idle);
        // The count has to come back to exactly the idle one: a single object left on keeps the
        // condition false until the limit runs out.
        EXPECT_TRUE(RunUntil([&] { return CountActiveObjects() == idle; }, 2.5f));
    }
}

TEST_F(BoardViewTest, ALaserThatFiresAgainRelightsItsBeamsInsteadOfStackingThem) {
    const SceneObject& effects = *_scene.ItemLaserHorzPool->Object().Parent();
    const auto countLit = [&] {
        int count = 0;
        for (std::size_t i = 0; i < effects.ChildCount(); ++i) {
            count += effects.Child(i).IsActive() && effects.Child(i).Name.starts_with("ItemLaser") &&
                     effects.Child(i).Name.ends_with("PoolItem");
        }
        return count;
    };
    const std::size_t poolSize = _scene.ItemLaserHorzPool->Size();
    // Six shots at the same cell, two frames apart, must share one lit item, and the pool must not
    // grow to serve them.
    for (int ball = 0; ball < 6; ++ball) {
        PlayEffect(_scene.ItemLaserHorzPool, {0.64f, 1.28f});
        Frames(2);
    }
    EXPECT_EQ(countLit(), 1);
    EXPECT_EQ(_scene.ItemLaserHorzPool->Size(), poolSize);

    // Another cell and another kind of laser have beams of their own.
    PlayEffect(_scene.ItemLaserHorzPool, {1.28f, 1.28f});
    PlayEffect(_scene.ItemLaserVertPool, {0.64f, 1.28f});
    EXPECT_EQ(countLit(), 3);
    EXPECT_TRUE(RunUntil([&] { return countLit() == 0; }, 2.5f));
}

TEST_F(BoardViewTest, CoinCounterShowsForACoinAndHidesAgain) {
    const auto isShown = [this] { return _scene.CollectGoldText->IsLive(); };
    Frames(1);
    EXPECT_FALSE(isShown());
    for (const char* trigger : {"Open", "Pop"}) {
        _scene.CollectCoinAnim->SetTrigger(trigger);
        RunFor(1);
        EXPECT_TRUE(isShown()) << trigger;
        // Waiting for the counter to hide also brings the animator to its closed state, from which
        // the second trigger starts.
        EXPECT_TRUE(RunUntil([&] { return !isShown(); }, 5));
        EXPECT_TRUE(_scene.CollectCoinAnim->IsIn("Base Layer.CollectCoin_CloseEnd"));
    }
}

TEST_F(BoardViewTest, BallCountStandsOutFromEitherSkin) {
    for (const char* skin : {Constant::SkinDay_GameBG, Constant::SkinNight_GameBG}) {
        _scene.TheCamera->Background = Color::Parse(skin).value();
        Frames(1);
        // Compares the green channel alone: the number must be lighter or darker than the skin by
        // more than 0.6 of the range.
        EXPECT_GT(std::abs(_scene.FirstBallOriginTMText->Tint.g - _scene.TheCamera->Background.g), 0.6f) << skin;
    }
}

TEST_F(BoardViewTest, TheFieldTakesTheOpaqueColourThatItsTintBlendsToOverEitherSkin) {
    const Drawable& field = *_scene.GameStretchBGSprRender;
    for (const auto& [skin, over] : {std::pair{Constant::SkinDay_GameBG, kWhite.WithAlpha(0.4f)},
                                     std::pair{Constant::SkinNight_GameBG, kBlack.WithAlpha(0.2f)}}) {
        const Color background = Color::Parse(skin).value();
        _scene.TheCamera->Background = background;
        Frames(1);
        // The same result as drawing the translucent tint over the background: white at 0.4 over a
        // channel of 0.5 gives 0.5 + 0.4 * 0.5 = 0.7.
        const Color blended = Lerp(background, over.WithAlpha(1), over.a);
        EXPECT_THAT((std::array{field.Tint.r, field.Tint.g, field.Tint.b, field.Tint.a}),
                    testing::Pointwise(testing::FloatNear(1e-5f), std::array{blended.r, blended.g, blended.b, 1.0f}))
            << skin;
    }
}

TEST_F(BoardViewTest, ABrickIsDrawnInOneLayerThatCarriesItsSheen) {
    SceneObject& brick = Make(Kinds().at(0).ResourcePath);
    // The origin is drawn at pixel (360, 640), so a brick of 64 pixels spans 608 to 672 from top
    // to bottom.
    brick.SetPosition({0, 0});
    Frames(1);
    const Color tint = brick.Get<ObjectBrick>()->TheRenderers.at(0)->Tint;

    // What is drawn from the atlas where the brick lies, at a reference pixel an output pixel; its number comes from a
    // page of text, and the dots of the field's grid are faint. The green of each height it has a corner at.
    float area = 0;
    std::map<float, int> greens;
    Outside.TheGraphics.OnDraw = [&](const TriangleBatch& batch) {
        if (batch.Source && batch.Source != &Resources::Instance().Atlas()) return;
        for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
            const Vertex& a = batch.Vertices[batch.Indices[i]];
            const Vertex& b = batch.Vertices[batch.Indices[i + 1]];
            const Vertex& c = batch.Vertices[batch.Indices[i + 2]];
            // Keeps opaque triangles whose first corner is within 40 pixels of the centre, which
            // leaves a margin of 8 around the brick's half of 32.
            if (std::abs(a.Position.x - 360) > 40 || std::abs(a.Position.y - 640) > 40 || a.Tint[3] < 255) continue;
            area += std::abs(Cross(b.Position - a.Position, c.Position - a.Position)) / 2;
            // Corners at the same height share an entry, and the last one seen wins; a part with
            // corners at other heights adds entries and breaks the count of three below.
            for (const Vertex* corner : {&a, &b, &c}) greens[corner->Position.y] = corner->Tint[1];
        }
    };
    SceneRenderer::Instance().Draw();
    // The callback refers to locals of this test and must not outlive them.
    Outside.TheGraphics.OnDraw = nullptr;

    // A second full layer would bring the area to 8192 instead of 4096.
    EXPECT_NEAR(area, 64 * 64, 64 * 64 * 0.02f);
    // The sheen's gradient runs from 2 pixels below the top, where it lightens the body by 0.24, to 35, where it
    // turns, and on to 2 pixels above the bottom, where it darkens it by 0.11.
    const auto greenAt = [&](float y) {
        const auto below = greens.lower_bound(y);
        // A height at or above the first corners, or below the last, has no pair to interpolate
        // between; -1 is no green, so the check fails.
        if (below == greens.begin() || below == greens.end()) return -1.0f;
        const auto above = std::prev(below);
        return Lerp(static_cast<float>(above->second), static_cast<float>(below->second),
                    (y - above->first) / (below->first - above->first));
    };
    const auto byte = [](float channel) { return channel * 255; };
    ASSERT_EQ(greens.size(), 3U) << "the top, the turn and the bottom";
    EXPECT_NEAR(greenAt(608 + 2), byte(Lerp(tint.g, 1.0f, 0.24f)), 1);
    EXPECT_NEAR(greenAt(608 + 35), byte(tint.g), 1);
    EXPECT_NEAR(greenAt(608 + 62), byte(tint.g * 0.89f), 1);
}

TEST_F(BoardViewTest, BusyFrameIsDrawnInFewCalls) {
    // Fills 11 columns by 12 rows, from row 1 to row 12, going round the table of kinds as often
    // as needed.
    for (int i = 0; i < 132; ++i) {
        SceneObject& brick = Make(Kinds()[i % Kinds().size()].ResourcePath);
        brick.SetPosition(_scene.BricksStartPoint + Vec2(i % 11, 1 + i / 11) * Constant::GameGridSize);
        if (const auto& number = brick.Get<ObjectBrick>()->HPText) number->SetText(std::to_string(i + 1));
        brick.ForEach<SpriteRenderer>([](SpriteRenderer& part) { part.Object().SetActive(true); });
    }
    for (int i = 0; i < 300; ++i) {
        _scene.ObjectBallPool->Spawn({i * 0.02f - 3, -3}).GetInChildren<SpriteRenderer>()->SetEnabled(true);
    }
    for (int i = 0; i < 4; ++i) PlayEveryEffect();
    Frames(3);

    int calls = 0;
    Outside.TheGraphics.OnDraw = [&calls](const TriangleBatch&) { ++calls; };
    SceneRenderer::Instance().Draw();
    Outside.TheGraphics.OnDraw = nullptr;
    RecordProperty("calls", calls);
    // Guards the limit below, which a callback that was never called would also meet.
    EXPECT_GT(calls, 0);
    EXPECT_LT(calls, 30);
}

}  // namespace
}  // namespace orvalin::board
