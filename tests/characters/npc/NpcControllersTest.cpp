#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/controller/KVCameraController.h"
#include "characters/TestStateMachines.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/DialogueCharPlaceholder.h"
#include "characters/npc/NpcEndGameCharacter.h"
#include "characters/npc/NpcFinalController.h"
#include "characters/npc/NpcMerchantController.h"
#include "characters/npc/NpcRescuableController.h"
#include "core/context/ZTContext.h"
#include "core/context/ZTGameContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/colliders/SphereCollider.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "hud/alerts/DamageHudCanvas.h"
#include "support/StateGuard.h"
#include "world/level/PoolManager.h"

namespace kvl::testing {
namespace {

constexpr auto Int = AnimatorControllerParameterType::Int;

// A scene whose rescue can start the task's closing story, as a task completed by the rescue would.
class StoryScene : public GameScene {
public:
    bool startStory = false;
    int rescues = 0;

    bool RescuableNpcRescued(NpcRescuableController& npc, HeroController& hero) override {
        ++rescues;
        if (!startStory) return GameScene::RescuableNpcRescued(npc, hero);
        currentCutsceneName = "Closing";
        StartRoutine(RemoveRescuedWhenStoryEnds(Ref<NpcRescuableController>(&npc)));
        return true;
    }
    void EndStory() { currentCutsceneName.clear(); }
};

// A headless location with its scene, a hero capsule on the Hero layer that walks by its motor, and the
// log lines caught.
class NpcTest : public EngineTest {
protected:
    NpcTest() {
        GameObject& root = GameObject::Create("GameScene");
        root.SetActive(false);
        root.AddChild("CAMERA").AddComponent<KVCameraController>();
        root.AddChild("Pool").AddComponent<PoolManager>();
        root.AddChild("Canvas_DamageHUD").AddComponent<DamageHudCanvas>();
        scene = &root.AddComponent<StoryScene>();
        root.SetActive(true);
        ZTGameContext::Seed(5);
        GameObject& heroObject = GameObject::Create("Hero");
        heroObject.set_layer(ZTContext::Layers::Hero);
        heroObject.transform().set_position(Start);
        heroObject.AddComponent<HeroController>();
        motor = &heroObject.AddComponent<CharacterController>();
        motor->set_center({0, 1, 0});
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
        engine.RunFrames(1);
    }
    ~NpcTest() override { token_.Unsubscribe(); }

    // Walks the hero in a straight line to the point (bounded).
    void WalkTo(Vector3 target) {
        for (int frame = 0; frame < 600; ++frame) {
            Vector3 here = motor->transform().position();
            Vector3 to(target.x - here.x, 0, target.z - here.z);
            if (to.magnitude() < 0.05f) break;
            motor->Move(Vector3::MoveTowards(Vector3::zero, to, 6 * Time::deltaTime()));
            engine.RunFrames(1);
        }
        engine.RunFrames(2);
    }

    // The scene's own objects stand at the origin: the characters stand away from them.
    static constexpr Vector3 Start{10, 0, 0};
    static constexpr Vector3 Spot{20, 0, 0};

    // Walks the hero to the spot until the condition holds, then the frames of a short step further.
    void WalkUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 300 && !condition(); ++frame) {
            Vector3 here = motor->transform().position();
            motor->Move(Vector3::MoveTowards(Vector3::zero, Vector3(Spot.x - here.x, 0, 0), 6 * Time::deltaTime()));
            engine.RunFrames(1);
        }
        ASSERT_TRUE(condition());
    }

    // A character at the spot with its talk zone of radius 2.
    template <typename T>
    T& SpawnNpc(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        GameObject& talk = object.AddChild("SpeakTrigger");
        auto& zone = talk.AddComponent<SphereCollider>();
        zone.set_isTrigger(true);
        zone.set_radius(2);
        zone.set_center({0, 1, 0});
        object.transform().set_position(Spot);
        T& npc = object.AddComponent<T>();
        npc.SpeakTrigger = &zone;
        return npc;
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    StateGuard guard_;
    StoryScene* scene = nullptr;
    CharacterController* motor = nullptr;
    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards the rescue: counted once, marker gone, talk zone hidden, a gesture, then (without escape point)
// the running pose in place, logged, and the character gone 8 s after its gesture; a second walk-in does
// nothing.
TEST_F(NpcTest, RescueWithoutStoryThanksRunsAndDisappears) {
    auto& npc = SpawnNpc<NpcRescuableController>("Villager");
    npc.gameObject().SetActive(true);
    EXPECT_TRUE(Logged("MISSING agent IN NpcRescuableController!!!"));
    Ref<GameObject> villager(&npc.gameObject());

    WalkUntil([&] { return npc.IsRescued; });
    const float rescuedAt = Time::time();
    EXPECT_EQ(scene->rescues, 1);
    EXPECT_FALSE(npc.SpeakTrigger->gameObject().activeSelf());
    WalkTo(Start);
    WalkTo(Spot);
    EXPECT_EQ(scene->rescues, 1);

    // The longest gesture takes 3.2 s, the shortest 2.2 s; the character goes 8 s after it.
    engine.RunFor(rescuedAt + 10.0f - Time::time());
    ASSERT_TRUE(villager);
    EXPECT_TRUE(Logged("ESCAPE GAME OBJECT NOT SET!!"));
    engine.RunFor(1.3f);
    EXPECT_FALSE(villager);
}

// Guards a rescue that starts the closing story: no gesture and no running while it lasts, then the
// character runs off at once and is gone 8 s after the story ended.
TEST_F(NpcTest, RescueWithStoryWaitsForItsEnd) {
    scene->startStory = true;
    auto& npc = SpawnNpc<NpcRescuableController>("Villager");
    npc.gameObject().SetActive(true);
    Ref<GameObject> villager(&npc.gameObject());
    WalkTo(Spot);
    ASSERT_TRUE(npc.IsRescued);
    engine.RunFor(20.0f);
    ASSERT_TRUE(villager);
    EXPECT_FALSE(Logged("ESCAPE GAME OBJECT NOT SET!!"));

    scene->EndStory();
    engine.RunFor(0.2f);
    EXPECT_TRUE(Logged("ESCAPE GAME OBJECT NOT SET!!"));
    engine.RunFor(7.5f);
    EXPECT_TRUE(villager);
    engine.RunFor(0.6f);
    EXPECT_FALSE(villager);
}

// Guards a rescued character whose task is hidden before its story ends (the task completes and the next one
// takes over): no routine is started on the hidden character, which runs off once it is shown again.
TEST_F(NpcTest, RescuedCharacterHiddenWithItsTaskLeavesWhenShownAgain) {
    scene->startStory = true;
    GameObject& task = GameObject::Create("Task");
    auto& npc = SpawnNpc<NpcRescuableController>("Villager");
    npc.transform().SetParent(&task.transform());
    npc.gameObject().SetActive(true);
    Ref<GameObject> villager(&npc.gameObject());
    WalkTo(Spot);
    ASSERT_TRUE(npc.IsRescued);

    task.SetActive(false);
    scene->EndStory();
    engine.RunFor(10.0f);
    EXPECT_FALSE(Logged("Routine couldn't be started"));
    ASSERT_TRUE(villager);
    EXPECT_FALSE(Logged("ESCAPE GAME OBJECT NOT SET!!"));

    task.SetActive(true);
    engine.RunFor(0.2f);
    EXPECT_TRUE(Logged("ESCAPE GAME OBJECT NOT SET!!"));
    engine.RunFor(8.0f);
    EXPECT_FALSE(villager);
    EXPECT_FALSE(Logged("Routine couldn't be started"));
}

// Guards the rescue that turns the character into an ally: it cheers, is replaced after 3.2 s by the ally
// of its type and variant where it stood, and the story's later removal leaves the destroyed one alone.
TEST_F(NpcTest, ConvertedCharacterBecomesAllyAndIsNotTouchedAfterTheStory) {
    scene->startStory = true;
    auto& npc = SpawnNpc<NpcRescuableController>("Prisoner");
    npc.IsConvertedToAlly = true;
    npc.ConvertToAllyType = ZTConsts::CharacterTypes::FantasyKnight;
    npc.ConvertToAllyVariant = ZTConsts::CharacterVariants::ranger;
    npc.gameObject().SetActive(true);
    WalkUntil([&] { return npc.IsRescued; });
    EXPECT_TRUE(Logged("DIALOGUES NOT SUPPORTED ON NPC CONVERTED TO ALLIES!!!"));
    engine.RunFor(3.0f);
    EXPECT_TRUE(scene->AllyConversions().empty());
    engine.RunFor(0.4f);
    ASSERT_EQ(scene->AllyConversions().size(), 1u);
    const auto& conversion = scene->AllyConversions().front();
    EXPECT_EQ(conversion.type, ZTConsts::CharacterTypes::FantasyKnight);
    EXPECT_EQ(conversion.variant, ZTConsts::CharacterVariants::ranger);
    EXPECT_FALSE(conversion.npc);

    scene->EndStory();
    engine.RunFor(1.0f);
    EXPECT_FALSE(Logged("ESCAPE GAME OBJECT NOT SET!!"));
}

// Guards the merchant's walk-up: the scene hears of it once, the slot keeps the shop to open and forgets
// the vehicle bought at the last one, and the merchant's placeholders are hidden from the start.
TEST_F(NpcTest, MerchantWalkUpStoresTheShopInTheSlot) {
    ZTContext::Slot = std::make_shared<SaveSlotStatus>();
    ZTContext::Slot->MerchantSpawnVehicleId = "CAR01";
    auto& merchant = SpawnNpc<NpcMerchantController>("Smith");
    merchant.MerchantId = "SMITH_EAST";
    merchant.MerchantType = ZTConsts::MerchantTypes::FantasyDwarf;
    GameObject& spot = merchant.gameObject().AddChild("HeroSpot");
    merchant.HeroPlaceholder = &spot.AddComponent<CharPlaceholder>();
    merchant.gameObject().SetActive(true);
    EXPECT_FALSE(spot.activeSelf());

    WalkTo(Spot);
    int calls = 0;
    for (const auto& call : scene->LevelObjectCalls()) calls += call.handler == "MerchantActivated";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ZTContext::Slot->MerchantId, "SMITH_EAST");
    EXPECT_EQ(ZTContext::Slot->MerchantType, ZTConsts::MerchantTypes::FantasyDwarf);
    EXPECT_TRUE(ZTContext::Slot->MerchantSpawnVehicleId.empty());
}

// Guards the end-game extra's draw: the lowest animation index it is given is a floor, so 13 always plays
// 13; the idle and sitting extras never start the loop.
TEST_F(NpcTest, EndGameExtraPlaysFromItsLowestIndex) {
    struct Case {
        const char* name;
        bool idle, sitting;
        int minIndex;
        int expected;  // 0: never set (every draw is at least 5)
    };
    for (const Case& c :
         {Case{"from 13", false, false, 13, 13}, Case{"idle", true, false, 5, 0}, Case{"sitting", false, true, 5, 0}}) {
        GameObject& object = GameObject::Create(c.name);
        object.SetActive(false);
        auto& animator = object.AddComponent<Animator>();
        animator.set_runtimeAnimatorController(MachineWith({{"Animation", Int}, {"IdleVersion", Int}}));
        auto& extra = object.AddComponent<NpcEndGameCharacter>();
        extra.IsIdle = c.idle;
        extra.IsSitting = c.sitting;
        extra.Immediate = true;
        extra.MinAnimationIndex = c.minIndex;
        object.SetActive(true);
        for (int round = 0; round < 5; ++round) {
            engine.RunFor(0.1f);
            EXPECT_EQ(animator.GetInteger("Animation"), c.expected) << c.name;
        }
    }
}

// Guards the final-scene extra: its fixed option reaches the state machine with a speed in [0.5, 0.9),
// and it stands on one blob shadow unless it already carries one.
TEST_F(NpcTest, FinalExtraTakesItsOptionAndOneBlob) {
    for (bool ownBlob : {false, true}) {
        GameObject& object = GameObject::Create("Extra");
        object.SetActive(false);
        if (ownBlob) object.AddChild("Body").AddChild("Blob");
        GameObject& body = object.AddChild("Model");
        auto& animator = body.AddComponent<Animator>();
        animator.set_runtimeAnimatorController(
            MachineWith({{"Option", Int}, {"AnimSpeed", AnimatorControllerParameterType::Float}}));
        auto& extra = object.AddComponent<NpcFinalController>();
        extra.UseFixedOption = true;
        extra.FixedOption = 4;
        object.SetActive(true);
        engine.RunFrames(1);
        EXPECT_EQ(extra.Anim.get(), &animator);
        EXPECT_EQ(animator.GetInteger("Option"), 4);
        EXPECT_GE(animator.GetFloat("AnimSpeed"), 0.5f);
        EXPECT_LT(animator.GetFloat("AnimSpeed"), 0.9f);
        Transform* blob = object.transform().Find("Blob(Clone)");
        EXPECT_EQ(blob != nullptr, !ownBlob);
        if (blob) {
            EXPECT_FLOAT_EQ(blob->localPosition().y, 0.01f);
            EXPECT_FLOAT_EQ(blob->localScale().x, 15.0f);
        }
    }
}

// Guards the designers' markers: their marker models never show in play and go with the marker.
TEST_F(NpcTest, PlaceholderMarkersAreInvisibleAndGoWithThem) {
    auto makeMarker = [](GameObject& holder) -> GameObject& {
        GameObject& marker = holder.AddChild("Marker");
        marker.AddComponent<MeshRenderer>();
        GameObject& hidden = marker.AddChild("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<MeshRenderer>();
        return marker;
    };
    GameObject& heroSpot = GameObject::Create("HeroSpot");
    heroSpot.SetActive(false);
    Ref<GameObject> heroMarker(&makeMarker(heroSpot));
    heroSpot.AddComponent<CharPlaceholder>().Placeholder = heroMarker;
    GameObject& talkSpot = GameObject::Create("TalkSpot");
    talkSpot.SetActive(false);
    Ref<GameObject> talkMarker(&makeMarker(talkSpot));
    auto& talk = talkSpot.AddComponent<DialogueCharPlaceholder>();
    talk.Placeholder = talkMarker;
    heroSpot.SetActive(true);
    talkSpot.SetActive(true);
    for (const Ref<GameObject>* marker : {&heroMarker, &talkMarker})
        for (Renderer* renderer : (*marker)->GetComponentsInChildren<Renderer>(true))
            EXPECT_FALSE(renderer->enabled()) << renderer->gameObject().name();

    talk.DestroyPlaceholder();
    Destroy(heroSpot.GetComponent<CharPlaceholder>());
    engine.RunFrames(2);
    EXPECT_FALSE(talkMarker);
    EXPECT_FALSE(heroMarker);
    EXPECT_TRUE(talkSpot.activeSelf());
}

}  // namespace
}  // namespace kvl::testing
