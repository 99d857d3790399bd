/*
 * Runs the auto-play bot from the main menu through two rounds in one test. The fixture resets the
 * static service state and makes sure the first location can be loaded; the test then installs the
 * hook once and only waits, so the bot makes both trips from menu to location. The slot saved in
 * the first round is what the second must pick up.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/automode/AutoLogEngine.h"
#include "core/consts/ZTConsts.h"
#include "core/context/ZTContext.h"
#include "core/device/GameSlots.h"
#include "core/slot/SaveSlotStatus.h"
#include "devtools/autoplay/AutoPlayHook.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/RemoteConfigService.h"
#include "scenes/ScenesTestSupport.h"

namespace kvl::testing {
namespace {

class AutoPlayHookMenuTest : public ScreenTest {
protected:
    AutoPlayHookMenuTest() {
        PlayerServices::Reset();
        RemoteConfigService::Reset();
        // The registry is static and the destructor leaves this entry in it, so the check prevents
        // a second registration.
        if (!SceneRegistry::Contains(kLocation))
            SceneRegistry::Register(kLocation, -1, [](Scene&) { GameObject::Create("LocationStandIn"); });
        SceneManager::set_asyncLoadFrames(4);
    }
    ~AutoPlayHookMenuTest() override {
        // The hook goes before the context and time scale it ran with are reset.
        for (auto* hook : GameObject::FindObjectsOfType<AutoPlayHook>(true)) DestroyImmediate(&hook->gameObject());
        ZTContext::X = nullptr;
        ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_START;
        Time::set_timeScale(1);
        PlayerServices::Reset();
        RemoteConfigService::Reset();
    }
    bool InLocation() {
        return engine.RunUntil([] { return SceneManager::GetActiveScene().name() == kLocation; }, 3000);
    }

    static constexpr const char* kLocation = "01_UnderworldStart";
};

// Guards the menu routines from an empty data folder: a new adventure for "Vostrel", the intro skipped and
// the first location loaded; then, with that slot saved, the title continues it.
TEST_F(AutoPlayHookMenuTest, TheBotBeginsANewAdventureThenContinuesIt) {
    SceneManager::LoadScene("MainMenuScene");
    engine.RunFrames(1);
    AutoPlayHook::Install();
    ASSERT_TRUE(ZTContext::X);
    ASSERT_TRUE(InLocation());
    ASSERT_TRUE(ZTContext::Slot);
    EXPECT_EQ(ZTContext::Slot->Hero->HeroName, "Vostrel");
    EXPECT_EQ(ZTContext::Slot->LocationId, "UWORLD_START");
    // The quest the new hero began has its record.
    ASSERT_TRUE(ZTContext::X->primaryQuestInfo);

    // Copied as a string, so the comparison below still holds the first round's id if the slot
    // object is replaced.
    const std::string slotId = ZTContext::Slot->SlotId;
    SceneManager::LoadScene("MainMenuScene");
    // Without this wait InLocation could succeed at once on the location still active from the
    // first round.
    ASSERT_TRUE(engine.RunUntil([] { return SceneManager::GetActiveScene().name() == "MainMenuScene"; }, 60));
    ASSERT_TRUE(InLocation());
    ASSERT_TRUE(ZTContext::Slot);
    EXPECT_EQ(ZTContext::Slot->SlotId, slotId);
    // A second new adventure would leave two entries here.
    EXPECT_EQ(ZTContext::Slots->SavedSlotsInfos.size(), 1u);
}

}  // namespace
}  // namespace kvl::testing
