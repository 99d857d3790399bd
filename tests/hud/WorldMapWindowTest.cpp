#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/texts/ZRes.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "game/LocationSceneFixture.h"
#include "hud/navigation/HWFMapProfile.h"
#include "hud/navigation/WorldMapWindow.h"
#include "rules/quests/QuestsHelper.h"
#include "world/level/LevelHelperScene.h"
#include "world/level/LevelPrefabs.h"

namespace kvl::testing {
namespace {

using M = ZTConsts::HudMarkerTypes;

// A location with the world-map window among its children and a map of 1024 x 512 pixels over a box centred at
// (10, -20) with extents 256 x 128: 2 pixels per metre, a point (x, z) lands at (2 (x + 246), 2 (z + 148)).
class WorldMapTest : public LocationSceneTest {
protected:
    WorldMapTest() {
        Resources::SetAssetsRoot({});
        Screen::SetResolution(1280, 720);
        Resources::RegisterAsset("Maps/WorldMapTest", typeid(HWFMapProfile), [] {
            auto profile = std::make_shared<HWFMapProfile>();
            profile->MapTexture = std::make_shared<Sprite>();
            profile->MapTextureSize = {1024, 512};
            profile->MapBounds.center = {10, 0, -20};
            profile->MapBounds.extents = {256, 1, 128};
            return std::shared_ptr<Asset>(profile);
        });
    }
    ~WorldMapTest() override { Resources::UnloadAll(); }

    LocationGameScene& Location(const std::string& mapProfile = "Maps/WorldMapTest") {
        GameObject& root = GameObject::Create("Location");
        root.SetActive(false);
        root.AddChild("Hero").transform().set_position({1, 0, 2});
        Instantiate(*Resources::Load("GameScene/UI/CanvasWorldMap"), &root.transform());
        auto& scene = root.AddComponent<LocationGameScene>();
        scene.SceneLocationIdValue = "FAN_CITY01";
        scene.SceneMinimapProfile = mapProfile;
        root.SetActive(true);
        engine.RunUntil([&scene] { return scene.started(); }, 60);
        engine.RunFrames(1);
        return scene;
    }

    HudWayfinderElement* Place(GameScene& scene, const char* name, Vector3 at, M type, const std::string& icon) {
        GameObject& target = scene.gameObject().AddChild(name);
        target.transform().set_position(at);
        return LevelHelper::CreateHudMarker(target, type, "HudGenericMarker", nullptr, nullptr, "", true, 0, icon);
    }

    // The markers of the open map, by the name shown below them ("" for none), keyed by icon.
    std::vector<WorldMapLocation*> Markers(WorldMapWindow& map) {
        engine.RunFrames(1);  // the previous opening's markers go at the end of the frame
        return map.MarkersContainers->GetComponentsInChildren<WorldMapLocation>(true);
    }
};

// Guards the world map's content: only switched-on elements on active objects with a minimap icon, enemies and
// chests left out; exit names from the location table (none for an empty id), the merchant label, the primary
// target drawn larger; each element at its map position.
TEST_F(WorldMapTest, TheMapShowsTheElementsThatBelongOnIt) {
    GameScene& scene = Location();
    ASSERT_TRUE(scene.worldMapWin);
    Place(scene, "Enemy", {0, 0, 0}, M::enemy, "enemy_guard");
    Place(scene, "Chest", {0, 0, 0}, M::chest, "chest");
    Place(scene, "NoIcon", {0, 0, 0}, M::quest_side, "");
    Place(scene, "Off", {0, 0, 0}, M::dock, "dock")->set_enabled(false);
    Place(scene, "Asleep", {0, 0, 0}, M::boat, "boat")->transform().parent()->gameObject().SetActive(false);
    Place(scene, "Merchant", {5, 0, 7}, M::merchant, "merchant");
    Place(scene, "Primary", {0, 0, 0}, M::quest_primary, "quest_task");
    Place(scene, "Exit", {0, 0, 0}, M::location, "location")->LocationId = "FAN_CITY01";
    Place(scene, "BlankExit", {0, 0, 0}, M::location, "location");

    scene.ActionsPanel_WorldMapClicked();
    ASSERT_TRUE(scene.worldMapWin->IsOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    auto markers = Markers(*scene.worldMapWin);
    ASSERT_EQ(markers.size(), 4u);
    struct Row {
        const char* icon;
        std::string below;  // empty: no name
        float scale;
    } rows[] = {{"merchant", ZRes::GetString("mapMerchant"), 1},
                {"quest_task", "", 1.3f},
                {"location", QuestsHelper::GetLocationNameById("FAN_CITY01"), 1},
                {"location", "", 1}};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(i);
        WorldMapLocation& marker = *markers[i];
        EXPECT_EQ(marker.ImgIcon->sprite, LevelPrefabs::GetMinimapIcon(rows[i].icon));
        EXPECT_FALSE(marker.pnlTop->activeSelf());
        bool named = i == 0 || i == 2;
        EXPECT_EQ(marker.pnlBottom->activeSelf(), named);
        if (named) EXPECT_EQ(marker.txtNameBottom->text(), rows[i].below);
        EXPECT_FLOAT_EQ(marker.ImgIcon->transform().localScale().x, rows[i].scale);
    }
    auto* merchant = dynamic_cast<RectTransform*>(&markers[0]->transform());
    ASSERT_NE(merchant, nullptr);
    EXPECT_EQ(merchant->anchoredPosition(), Vector2(2 * (5 + 246), 2 * (7 + 148)));
}

// Guards the hero's arrow and the centring: the arrow at the hero's map position, turned opposite to the yaw, the
// map image moved so that the arrow sits at (640, 360); and a second opening shows each marker once.
TEST_F(WorldMapTest, TheHerosArrowAndASecondOpening) {
    GameScene& scene = Location();
    Place(scene, "Merchant", {5, 0, 7}, M::merchant, "merchant");
    scene.heroController->transform().set_position({-6, 0, 4});
    scene.heroController->transform().set_rotation(Quaternion::Euler(0, 90, 0));
    scene.ActionsPanel_WorldMapClicked();
    WorldMapWindow& map = *scene.worldMapWin;
    EXPECT_EQ(map.PlayerIcon->anchoredPosition(), Vector2(2 * (-6 + 246), 2 * (4 + 148)));
    EXPECT_NEAR(map.PlayerIcon->rotation().eulerAngles().z, 270, 1e-3f);
    Vector3 arrow = map.PlayerIcon->localPosition();
    auto& image = dynamic_cast<RectTransform&>(map.MapImage->transform());
    EXPECT_EQ(image.anchoredPosition(), Vector2(640 - arrow.x, 360 - arrow.y));
    EXPECT_EQ(Markers(map).size(), 1u);

    map.ShowMap(scene.SceneMapProfile(), scene.HeroTransform());
    EXPECT_EQ(Markers(map).size(), 1u);
}

// Guards the pause around the map: the close button hides it and the game resumes; a location without a map opens
// nothing, says so, and leaves the game running.
TEST_F(WorldMapTest, ClosingOrFailingToOpenResumesTheGame) {
    GameScene& scene = Location();
    int closed = 0;
    scene.worldMapWin->WorldMapWindowClosed += [&closed](WorldMapWindow&) { ++closed; };
    scene.ActionsPanel_WorldMapClicked();
    ASSERT_EQ(Time::timeScale(), 0);
    auto* close = scene.worldMapWin->gameObject().transform().Find("BtnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(UITest::Click(*close->gameObject().GetComponent<Button>()));
    engine.RunUntil([&closed] { return closed > 0; }, 60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(scene.worldMapWin->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1);
}

// Guards a press on a location without a map: nothing opens, the reason is logged, the game keeps running.
TEST_F(WorldMapTest, ALocationWithoutAMapOpensNothing) {
    GameScene& scene = Location("");
    scene.ActionsPanel_WorldMapClicked();
    EXPECT_FALSE(scene.worldMapWin->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Logged("The world map cannot open without a map of the location."), 1);
}

// Guards an exit to a location the table lacks: the lookup logs it, the opening is abandoned and reported with the
// scene's error box, and the game runs again; once the exit's id is known, the same press opens the map.
TEST_F(WorldMapTest, AnExitToAnUnknownLocationAbandonsTheOpening) {
    GameScene& scene = Location();
    Place(scene, "Merchant", {5, 0, 7}, M::merchant, "merchant");
    HudWayfinderElement* exit = Place(scene, "Exit", {0, 0, 0}, M::location, "location");
    exit->LocationId = "XYZ";
    ASSERT_FALSE(scene.baseAlertDlg);

    scene.ActionsPanel_WorldMapClicked();
    EXPECT_EQ(Logged("ATTENTION LOCATION NOT FOUND:XYZ"), 1);
    EXPECT_FALSE(scene.worldMapWin->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(scene.baseAlertDlg);
    EXPECT_EQ(scene.baseAlertDlg->txtTitle->text(), ZRes::GetString("stdErrorTitle"));
    EXPECT_EQ(scene.baseAlertDlg->txtBody->text(), ZRes::GetString("stdErrorMessage"));
    scene.baseAlertDlg->ButtonConfirmClicked();
    engine.RunFor(0.5f);

    exit->LocationId = "FAN_CITY01";
    scene.ActionsPanel_WorldMapClicked();
    EXPECT_TRUE(scene.worldMapWin->IsOpen());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Markers(*scene.worldMapWin).size(), 2u);
}

}  // namespace
}  // namespace kvl::testing
