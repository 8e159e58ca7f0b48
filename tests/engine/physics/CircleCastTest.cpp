/*
 * Casts a circle against colliders and compares the results with an independent solver in double
 * precision and with distances worked out by hand. The fixture places shapes as scene objects, and
 * its cast helpers normalise the direction, so distances are in world units whatever the vector's
 * length. Further tests cover starts that touch or overlap, the order and number of hits,
 * colliders that change between casts, and the absence of heap allocations.
 */
#include <glm/geometric.hpp>

#include <array>
#include <random>

#include "engine/physics/CircleCast.hpp"
#include "support/AllocationCounter.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin {
namespace {

using Shape = Collider::Shape;
using Exact = glm::dvec2;

constexpr float kFar = 9999;
constexpr float kRadius = 0.125f;
constexpr std::uint32_t kEveryLayer = ~0u;

Shape Ring(float radius, int segments) {
    std::vector<Vec2> points;
    // The modulo makes the last point a copy of the first, so the ring closes exactly instead of
    // within the rounding of a 360 degree turn. 60 segments give 61 points.
    for (int i = 0; i <= segments; ++i) points.push_back(Rotate({radius, 0}, 360.0f * (i % segments) / segments));
    return Shape::Edge(points);
}

struct Contact {
    double Distance = kFar;
    Exact Normal{0, 0};
};

/// By the textbook: the nearest of the outline's corners as circles, and of its sides moved out by the radius.
Contact SolveExactly(const std::vector<Exact>& outline, Exact origin, Exact direction) {
    Contact best;
    const auto consider = [&](double distance, Exact normal) {
        // Contacts behind the start are dropped, so this solver has no answer for a start that
        // already overlaps a side or corner.
        if (distance >= 0 && distance < best.Distance) best = {distance, normal};
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Exact from = outline[i] - origin;
        const double along = glm::dot(from, direction);
        // The circle touches the corner where |direction * t - from| equals the radius. That is a
        // quadratic in t with the roots along ± sqrt(square), and the smaller one is the first
        // touch.
        const double square = along * along - glm::dot(from, from) + kRadius * kRadius;
        // The absolute value avoids the root of a negative number. The result is unused in that
        // case, since a negative square means that the cast passes the corner by.
        const double toCorner = along - std::sqrt(std::abs(square));
        if (square >= 0) consider(toCorner, glm::normalize(direction * toCorner - from));

        // The wrap joins the last point to the first, so the outline must be closed. A two-point
        // edge merely gets the same side twice, but an open chain of three points would gain a
        // side that its shape lacks.
        const Exact side = outline[(i + 1) % outline.size()] - outline[i];
        // A ring repeats its first point, which makes the wrapped side empty, and normalising that
        // would yield NaN.
        if (side == Exact(0)) continue;
        Exact normal = glm::normalize(Exact{side.y, -side.x});
        // Turned to face the incoming circle, so the winding of the outline does not matter.
        if (glm::dot(normal, direction) > 0) normal = -normal;
        // For a side 5 ahead with the normal facing back, this is (-5 + 0.125) / -1 = 4.875. A
        // cast parallel to the side divides by zero, and `part` then fails the range test below.
        const double toSide = (glm::dot(from, normal) + kRadius) / glm::dot(direction, normal);
        // Where along the side the contact falls, from 0 at its first corner to 1 at its second.
        // Outside that range a corner is hit instead.
        const double part = glm::dot(direction * toSide - from, side) / glm::dot(side, side);
        if (part >= 0 && part <= 1) consider(toSide, normal);
    }
    return best;
}

class CircleCastTest : public EngineTest {
protected:
    static Collider& Place(Shape shape, Vec2 position = {0, 0}) {
        return SceneObject::Create("Obstacle").SetPosition(position).Add<Collider>(std::move(shape));
    }

    static std::optional<CastHit> Cast(Vec2 origin, Vec2 direction, std::uint32_t mask = kEveryLayer) {
        // The direction must not be zero here, as Normalize returns zero for it. Callers may
        // otherwise pass a vector of any length.
        return CircleCastNearest(origin, kRadius, Normalize(direction), kFar, mask);
    }

    /// -1 for a miss.
    static float DistanceOf(Vec2 origin, Vec2 direction, std::uint32_t mask = kEveryLayer) {
        return Cast(origin, direction, mask).value_or(CastHit{.Distance = -1}).Distance;
    }
};

TEST_F(CircleCastTest, AgreesWithClosedFormGeometryOnFacesCornersAndGrazes) {
    const std::vector<Shape> shapes{Shape::Box({0.64f, 0.64f}),
                                    Shape::Polygon({{-0.32f, -0.32f}, {-0.32f, 0.32f}, {0.32f, -0.32f}}),
                                    Shape::Polygon({{0, -0.32f}, {0.32f, 0}, {0, 0.32f}, {-0.32f, 0}}), Ring(0.32f, 60),
                                    Shape::Edge({{-0.32f, 0}, {0.32f, 0}})};
    // A fixed seed repeats the same casts in each run, so a reported trial number can be
    // reproduced.
    std::mt19937 dice(7);
    const auto roll = [&](float min, float max) { return std::uniform_real_distribution(min, max)(dice); };

    for (const Shape& shape : shapes) {
        const Vec2 center{1.28f, 2.5f};
        Collider& collider = Place(shape, center);
        std::vector<Exact> outline;
        for (const Vec2 point : shape.Points) outline.push_back(Exact(point) + Exact(center));

        int hitCount = 0;
        for (int trial = 0; trial < 4000; ++trial) {
            // Every other cast passes a corner within a hair of the radius.
            const Vec2 aim = Rotate({1, 0}, roll(0, 360));
            const Vec2 corner = center + shape.Points[dice() % shape.Points.size()];
            const float offset = trial % 2 ? kRadius + roll(-1e-3f, 1e-3f) : roll(-0.3f, 0.3f);
            // Starts 1 to 9 units before the corner and shifts sideways by the offset. For an aim
            // of (1, 0) the shift is along (0, 1).
            const Vec2 origin = corner + Vec2{-aim.y, aim.x} * offset - aim * roll(1, 9);

            const Contact expected = SolveExactly(outline, origin, glm::normalize(Exact(aim)));
            const std::optional<CastHit> hit = CircleCastNearest(origin, kRadius, aim, kFar, kEveryLayer);
            ASSERT_EQ(hit.has_value(), expected.Distance < kFar) << "trial " << trial;
            if (!hit) continue;
            ++hitCount;
            ASSERT_NEAR(hit->Distance, expected.Distance, 1e-4);
            ASSERT_NEAR(SignedAngle(hit->Normal, expected.Normal), 0, 0.01);
            ASSERT_LT(Length(hit->Centroid - (origin + aim * hit->Distance)), 1e-4);
            ASSERT_LT(Length(hit->Point - collider.ClosestPoint(hit->Centroid)), 1e-4);
        }
        // Guards against a test that passes because most casts miss and skip the checks above.
        EXPECT_GT(hitCount, 2000);
        // The next shape stands in the same place, so this one has to go first.
        collider.Object().DestroyNow();
    }
}

TEST_F(CircleCastTest, ATouchOrOverlapCountsOnlyWhenHeadingIn) {
    const Shape square = Shape::Box({2, 2});
    Shape chain = Shape::Edge(square.Points);
    // Closes the chain, so the same outline is tested once as a solid and once as bare lines.
    chain.Points.push_back(chain.Points.front());
    for (const Shape& shape : {square, chain}) {
        Collider& collider = Place(shape);
        // A gap of one radius above the top face at y = 1 is an exact touch, and half of it an
        // overlap. The numbers are exact in binary, so rounding cannot turn the touch into a miss.
        for (const float gap : {kRadius, kRadius / 2}) {
            const Vec2 origin{0.9375f, 1 + gap};
            EXPECT_EQ(DistanceOf(origin, {1, -1}), 0);
            EXPECT_THAT(Cast(origin, {1, -1}).value().Normal, NearVector(0, 1));
            EXPECT_THAT(Cast(origin, {1, -1}).value().Centroid, NearVector(origin.x, origin.y));
            EXPECT_FALSE(Cast(origin, {0, 1}));
            EXPECT_FALSE(Cast(origin, {1, 0.01f})) << "toward the corner, yet away from the face";
            // Sliding along the face does not head into it and so does not count.
            EXPECT_FALSE(Cast(origin, {-1, 0}));
        }
        collider.Object().DestroyNow();
    }

    Place(square);
    // The top face is the nearest, 0.5 above the centre. Heading down goes against its normal and
    // hits, while heading up leaves through it.
    EXPECT_THAT(Cast({0, 0.5f}, {0, -1}).value().Normal, NearVector(0, 1)) << "from inside";
    EXPECT_FALSE(Cast({0, 0.5f}, {0, 1}));
}

TEST_F(CircleCastTest, LeavingOneSideOfAChainStillMeetsAnother) {
    Place(Shape::Edge({{0, 5}, {0, 0}, {5, 0}}));
    // The start touches the floor and moves away from it. The centre meets the wall at x = 0.125,
    // which is 3 to the left and 4 up, hence 5.
    EXPECT_NEAR(DistanceOf({3 + kRadius, kRadius}, {-3, 4}), 5, 1e-4);
    // Overlaps both sides, but the direction leaves the floor and heads into the wall, so the
    // wall's normal is reported.
    EXPECT_THAT(Cast({0.12f, 0.1f}, {-1, 1}).value().Normal, NearVector(1, 0));
}

TEST_F(CircleCastTest, KeepsTheNearestInOrderHoweverFewAreAskedFor) {
    // The lower face lies at y + 0.125 and the circle touches it one radius earlier, so each box
    // is hit at distance y. They are placed out of order on purpose.
    for (const float y : {4.0f, 1.0f, 5.0f, 3.0f, 2.0f}) Place(Shape::Box({1, 0.25f}), {0, y + 0.25f});
    // Its bounds come first, and its face last.
    Place(Shape::Polygon({{-1, 0.5f}, {0.25f, 20}, {-1, 20}}));

    // The buffer's size limits the result: with room for three, the hits must be those at 1, 2 and
    // 3, not the first three found. With 16 the slanted polygon makes a sixth.
    for (const std::size_t wanted : {0u, 1u, 3u, 16u}) {
        std::vector<CastHit> hits(wanted);
        const std::size_t count = CircleCast({0, 0}, kRadius, {0, 1}, kFar, kEveryLayer, hits);
        ASSERT_EQ(count, std::min<std::size_t>(wanted, 6));
        for (std::size_t i = 0; i < std::min<std::size_t>(count, 5); ++i) EXPECT_NEAR(hits[i].Distance, i + 1, 1e-4);
    }
    EXPECT_FALSE(CircleCastNearest({0, 0}, kRadius, {0, 1}, 0.999f, kEveryLayer));
}

TEST_F(CircleCastTest, SeesEachColliderAsItIsNow) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& object = parent.AddChild("Brick");
    auto& collider = object.Add<Collider>(Shape::Box({2, 1}));
    Place(Shape::Box({1, 1}), {50, 50});
    // Starting one radius below zero makes the distance equal to the height of the lowest face
    // above the origin.
    const auto underside = [](std::uint32_t mask = kEveryLayer) { return DistanceOf({0, -kRadius}, {0, 1}, mask); };

    parent.SetPosition({0, 5});
    EXPECT_NEAR(underside(), 4.5f, 1e-4);
    // Turning the 2 by 1 box makes it reach 1 below its centre at 5, hence 4. The mirrored double
    // width then reaches 2, and the wider shape 4.
    object.SetLocalRotation(90);
    EXPECT_NEAR(underside(), 4, 1e-4);
    object.SetLocalScale({-2, 1});
    EXPECT_NEAR(underside(), 3, 1e-4);
    collider.SetShape(Shape::Box({4, 1}));
    EXPECT_NEAR(underside(), 1, 1e-4);
    EXPECT_THAT(collider.Bounds().Max, NearVector(0.5f, 9));

    object.Layer = 9;
    EXPECT_EQ(underside(1u << 10), -1);
    EXPECT_NEAR(underside(1u << 9), 1, 1e-4);

    collider.SetEnabled(false);
    EXPECT_EQ(underside(), -1);
    collider.SetEnabled(true);
    EXPECT_NEAR(underside(), 1, 1e-4);
    // A collider scaled to nothing cannot be hit, and it must come back to life once the scale is
    // restored.
    object.SetLocalScale(0);
    EXPECT_EQ(underside(), -1);
    object.SetLocalScale(1);
    parent.DestroyNow();
    Frames(1);
    EXPECT_EQ(underside(), -1);
    // The distant box must still be found after another collider has been removed.
    EXPECT_TRUE(Cast({50, 0}, {0, 1}));
}

TEST_F(CircleCastTest, AllocatesNothingEvenAfterCollidersMove) {
    const AllocationCounter building;
    SceneObject& board = SceneObject::Create("Board");
    for (int i = 0; i < 40; ++i) {
        board.AddChild("Brick").SetPosition({0, i + 1}).Add<Collider>(i % 2 ? Ring(0.3f, 60) : Shape::Box({1, 1}));
    }
    // Proves that the counter works, without which the zero below would mean nothing.
    ASSERT_GT(building.Count(), 0u) << "the counter sees nothing";

    std::array<CastHit, 16> hits;
    const AllocationCounter casting;
    // Moves and scales all forty colliders at once, so the cast has to bring their world geometry
    // up to date without allocating.
    board.SetPosition({0, 1}).SetLocalScale(0.9f);
    const std::size_t count = CircleCast({0, 0}, kRadius, {0, 1}, kFar, kEveryLayer, hits);
    EXPECT_EQ(casting.Count(), 0u);
    // More bricks lie in the path than the buffer holds, so it is filled to the end.
    EXPECT_EQ(count, hits.size());
}

}  // namespace
}  // namespace orvalin
