#include <gtest/gtest.h>

#include "characters/base/CharHealthBar.h"
#include "characters/base/DestroyableHealthBar.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "rules/CombatTestSupport.h"
#include "world/objects/DestroyableObject.h"

namespace kvl::testing {
namespace {

class HealthBarTest : public ArenaTest {
protected:
    HealthBarTest() {
        GameObject& canvasObject = GameObject::Create("Canvas_HealthBar");
        canvasObject.UseTransform<RectTransform>();
        canvasObject.AddComponent<Canvas>();
        scene->healthBarCanvas = &canvasObject;
        // The rig's rendering camera stays at the origin, looking along +z: the rig does not follow anyone.
        camera->set_enabled(false);
    }
    // A bar with the enemy configuration over a character of 100 health points.
    CharHealthBar& EnemyBar(EnemyController& owner) {
        auto& bar = owner.gameObject().AddComponent<CharHealthBar>();
        bar.Controller = &owner;
        bar.HealthbarPrefab = Resources::Load("GameScene/Characters/CharHealthBar");
        bar.yOffset = owner.ColliderHeight + 0.05f;
        bar.sizeOffsets = Vector2(0, -100);
        bar.DrawOFFDistance = true;
        bar.drawDistance = 20;
        bar.alphaSettings.defaultAlpha = 0.25f;
        bar.alphaSettings.defaultFadeSpeed = 0.5f;
        bar.alphaSettings.fullAplpha = 0;
        bar.alphaSettings.nullAlpha = 0;
        bar.alphaSettings.onHit = {0.05f, 1, 0.5f};
        bar.Init();
        return bar;
    }
    static float Alpha(const CharHealthBar& bar) { return bar.canvasGroup->alpha(); }
};

// Guards the enemy bar's alpha states: none at full health, fully opaque for 0.5 s after a hit, then down by
// 0.05 a frame to 0.25; off screen it fades by 0.5 a frame and comes back once visible again.
TEST_F(HealthBarTest, AlphaStatesOfAnEnemyBar) {
    auto& enemy = SpawnEnemy("Orc", {0, 0, 8}, 100);
    auto& bar = EnemyBar(enemy);
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(Alpha(bar), 0) << "untouched";

    enemy.Char->HPCurrent = 90;
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Alpha(bar), 1);
    engine.RunFor(0.4f);
    EXPECT_FLOAT_EQ(Alpha(bar), 1) << "the hit alpha holds";
    engine.RunFor(0.2f);
    EXPECT_LT(Alpha(bar), 1);
    EXPECT_GT(Alpha(bar), 0.25f);
    const float before = Alpha(bar);
    engine.RunFrame();
    EXPECT_NEAR(before - Alpha(bar), 0.05f, 1e-4f);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(Alpha(bar), 0.25f);

    enemy.transform().set_position({0, 0, -8});  // behind the camera
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Alpha(bar), 0);
    enemy.transform().set_position({0, 0, 8});
    engine.RunFrames(2);
    EXPECT_GT(Alpha(bar), 0);
}

// Guards the size formula and its faults: 10 m away with offsets (0, -100) the bar is a tenth as wide and an
// eleventh as high as its template; an owner at or behind the camera gives no size (never an infinite or
// mirrored bar); a maximum of 0 shows an empty bar.
TEST_F(HealthBarTest, SizeFormulaAndItsEdges) {
    auto& enemy = SpawnEnemy("Orc", {0, 0, 10}, 100);
    auto& bar = EnemyBar(enemy);
    const Vector2 full = bar.healthbarSize;
    ASSERT_GT(full.x, 0);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(bar.camDistance, 10);
    EXPECT_FLOAT_EQ(bar.BarSize().x, full.x / 10);
    EXPECT_FLOAT_EQ(bar.BarSize().y, full.y / 11);
    for (float z : {0.0f, -3.0f}) {
        enemy.transform().set_position({0, 0, z});
        engine.RunFrame();
        EXPECT_EQ(bar.BarSize().x, 0) << z;
        EXPECT_FALSE(bar.IsVisible()) << z;
    }
    auto& nobody = SpawnEnemy("Empty", {0, 0, 5}, 0);
    auto& empty = EnemyBar(nobody);
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(empty.HealthFill(), 0);
    EXPECT_FLOAT_EQ(empty.healthVolume->fillAmount(), 0);
}

// Guards a quest destroyable's bar: it counts hits left, so one hit of three leaves two thirds, and the bar
// goes when the object breaks.
TEST_F(HealthBarTest, DestroyableShowsHitsLeft) {
    GameObject& urn = GameObject::Create("QuestUrn");
    urn.transform().set_position({0, 0, 6});
    auto& destroyable = urn.AddComponent<DestroyableObject>();
    destroyable.IsQuestItem = true;
    destroyable.HitsToDestroy = 3;
    destroyable.HealthBarHeight = 1;
    destroyable.HealthBarScale = 1;
    engine.RunFrame();
    ASSERT_TRUE(destroyable.healthBar);
    destroyable.BreakObject();
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(destroyable.healthBar->healthVolume->fillAmount(), 2.0f / 3);
    destroyable.BreakObject();
    destroyable.BreakObject();
    engine.RunFrame();
    EXPECT_FALSE(destroyable.healthBar->HealthbarInstance);
}

}  // namespace
}  // namespace kvl::testing
