/*
 * Pins down the edge rules and distances of Rect, Bounds, Ray and Plane with small shapes whose
 * answers can be worked out by hand. The three shapes treat their borders differently: Rect leaves
 * out its max edges, Bounds takes in its surface, and a point lying on a Plane is not on its
 * positive side. Ray normalises its direction, so Bounds::IntersectRay and Plane::Raycast both
 * give distances in world units. Some tests change one object step by step, so later expectations
 * rest on earlier calls.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kvl {
namespace {

TEST(MathGeometryTest, RectContainsIsHalfOpen) {
    // Guards against max edges counting as inside, which makes adjacent cells both claim a point.
    Rect rect(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // Points on an edge decide the rule: x = 10 and y = 5 are outside, while the corner (0, 0) is
    // inside.
    const Case cases[] = {{{0.0f, 0.0f}, true},  {{9.99f, 4.99f}, true},  {{10.0f, 2.0f}, false},
                          {{5.0f, 5.0f}, false}, {{-0.01f, 1.0f}, false}, {{5.0f, 2.5f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
    // A width of -10 starts the x range at 10 and ends it at 0, so no x can pass both 10 <= x and
    // x < 0. Passing true accepts x = 5, which lies between the two edges.
    Rect inverted(10.0f, 0.0f, -10.0f, 5.0f);
    EXPECT_FALSE(inverted.Contains(Vector3(5.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(inverted.Contains(Vector3(5.0f, 1.0f, 0.0f), true));
}

TEST(MathGeometryTest, RectEdgesAndOverlap) {
    // Guards against touching rectangles counting as overlapping and edge setters moving the opposite edge.
    Rect rect = Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 6.0f);
    EXPECT_EQ(rect, Rect(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(rect.center(), Vector2(2.5f, 4.0f));
    EXPECT_EQ(rect.max(), Vector2(4.0f, 6.0f));
    EXPECT_TRUE(rect.Overlaps(Rect(3.0f, 5.0f, 5.0f, 5.0f)));
    // This rectangle starts at x = 4, exactly where the first one ends, so they share an edge but
    // no area.
    EXPECT_FALSE(rect.Overlaps(Rect(4.0f, 2.0f, 1.0f, 1.0f)));
    // Width -2 from x = 5 reaches back to 3, which does cross the 1 to 4 range, yet it counts only
    // when the flag allows inverted rectangles.
    EXPECT_FALSE(rect.Overlaps(Rect(5.0f, 3.0f, -2.0f, 1.0f)));
    EXPECT_TRUE(rect.Overlaps(Rect(5.0f, 3.0f, -2.0f, 1.0f), true));
    // Moving the left edge from 1 to 0 must widen the rectangle from 3 to 4. It is then 4 by 4,
    // which is why centring it on the origin puts its position at (-2, -2).
    rect.SetXMin(0.0f);
    EXPECT_EQ(rect.xMax(), 4.0f);
    EXPECT_EQ(rect.width, 4.0f);
    rect.SetCenter({0.0f, 0.0f});
    EXPECT_EQ(rect.position(), Vector2(-2.0f, -2.0f));
}

TEST(MathGeometryTest, BoundsContainmentGrowthAndDistance) {
    // Guards against surface points counting as outside, Expand doubling, and ClosestPoint moving inner points.
    Bounds box(Vector3::zero, {2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box.min(), Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_TRUE(box.Contains({1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(box.Contains({1.01f, 0.0f, 0.0f}));
    EXPECT_EQ(box.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(box.ClosestPoint({5.0f, 0.0f, -9.0f}), Vector3(1.0f, 0.0f, -3.0f));
    // The gaps to the box are 4 - 1 = 3 in x and 6 - 2 = 4 in y, so the squared distance is 9 + 16
    // = 25.
    EXPECT_EQ(box.SqrDistance({4.0f, 6.0f, 0.0f}), 25.0f);
    EXPECT_EQ(box.SqrDistance({0.5f, 0.0f, 0.0f}), 0.0f);
    // The other box spans x from 1 to 3 and meets this one just at the face x = 1, which counts as
    // intersecting.
    EXPECT_TRUE(box.Intersects(Bounds({2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0.0f, 0.0f}, {0.5f, 2.0f, 2.0f})));

    Bounds grown = box;
    grown.Encapsulate(Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(grown.min(), Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(grown.max(), Vector3(3.0f, 2.0f, 3.0f));
    grown.Encapsulate(Bounds({0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(grown.max().y, 10.5f);
    Bounds expanded = box;
    // The amount is added to the full size, one unit per side here, so 2 becomes 4 and not 6.
    expanded.Expand(2.0f);
    EXPECT_EQ(expanded.size(), Vector3(4.0f, 6.0f, 8.0f));
}

TEST(MathGeometryTest, BoundsIntersectRay) {
    // Guards against hits behind the origin, misses of rays parallel to a face, and wrong entry distances.
    Bounds box(Vector3::zero, {2.0f, 2.0f, 2.0f});
    struct Case {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float distance;
    };
    // From inside the box the entry face lies behind the origin, so the hit is reported with
    // distance -1. The last ray has direction length 2 but still gives 4, since distance is
    // measured along the normalised direction.
    const Case cases[] = {
        {{-5.0f, 0.0f, 0.0f}, Vector3::right, true, 4.0f},
        {{-5.0f, 0.5f, 0.0f}, Vector3::right, true, 4.0f},
        {{-5.0f, 3.0f, 0.0f}, Vector3::right, false, 0.0f},
        {{5.0f, 0.0f, 0.0f}, Vector3::right, false, 0.0f},
        {{0.0f, 0.0f, 0.0f}, Vector3::right, true, -1.0f},
        {{-3.0f, -3.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, true, 2.8284271f},
        {{0.0f, 5.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, true, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " along " << c.direction);
        // No case expects -99, so a miss must overwrite the value with 0 to pass.
        float distance = -99.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
    }
}

TEST(MathGeometryTest, RayAndPlane) {
    // Guards against unnormalised ray directions and against Raycast reporting hits behind the origin.
    Ray ray({0.0f, 5.0f, 0.0f}, {0.0f, -10.0f, 0.0f});
    EXPECT_EQ(ray.direction, Vector3::down);
    EXPECT_EQ(ray.GetPoint(2.0f), Vector3(0.0f, 3.0f, 0.0f));

    // The normal is scaled to unit length first, and distance is minus the dot of normal and
    // point: -(1 * 2) = -2. Height above the plane is then y - 2.
    Plane ground(Vector3::up * 3.0f, Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(ground.distance, -2.0f);
    EXPECT_EQ(ground.GetDistanceToPoint({1.0f, 5.0f, 1.0f}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0.0f, 2.5f, 0.0f}));
    EXPECT_FALSE(ground.GetSide({0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4.0f, -1.0f, 4.0f}), Vector3(4.0f, 2.0f, 4.0f));
    EXPECT_TRUE(ground.SameSide({0.0f, 3.0f, 0.0f}, {9.0f, 30.0f, 0.0f}));
    EXPECT_FALSE(ground.flipped().GetSide({0.0f, 2.5f, 0.0f}));

    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    EXPECT_EQ(enter, 3.0f);
    // A false return still writes enter: -3 when the plane lies behind the origin, 0 when the ray
    // runs parallel. Callers have to test the result and not the distance.
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::up), enter));
    EXPECT_EQ(enter, -3.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0.0f, 5.0f, 0.0f}, Vector3::right), enter));
    EXPECT_EQ(enter, 0.0f);

    // Points running clockwise seen from above give an upward normal.
    Plane fromPoints(Vector3::zero, Vector3::forward, Vector3::right);
    EXPECT_EQ(fromPoints.normal, Vector3::up);
}

}  // namespace
}  // namespace kvl
