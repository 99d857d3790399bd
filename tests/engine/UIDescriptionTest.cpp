#include <any>
#include <string_view>

#include "SceneTestSupport.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/render/cameras/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/images/Sprite.h"
#include "engine/ui/images/SpriteAtlas.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"

namespace kvl::testing {

// Counts the "OkPressed" messages a described button sends it.
class ClickCounter : public Behaviour {
public:
    int presses = 0;
    bool HandleMessage(std::string_view message, const std::any&) override {
        if (message != "OkPressed") return false;
        ++presses;
        return true;
    }
};
KVL2_REGISTER_COMPONENT(ClickCounter);

namespace {

using UIDescriptionTest = AssetsTest;

// Guards the sprite kinds: a described sprite, an atlas that hands out the same sprite each time, and a
// catalogue whose keys count from its folder.
TEST_F(UIDescriptionTest, SpritesAtlasesAndSpriteTablesLoad) {
    auto icon = Resources::Load<Sprite>("UI/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), Vector2(64, 32));
    EXPECT_EQ(icon->pivot, Vector2(0, 0));
    auto atlas = Resources::Load<SpriteAtlas>("UI/minimap_atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("Hero"), atlas->GetSprite("Hero"));
    EXPECT_EQ(atlas->GetSprite("Chest")->size(), Vector2(8, 12));
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/Coin")->size(), Vector2(20, 20));
    EXPECT_EQ(errors, 0);
}

// Guards widgets as data: a described dialog is a tree of rect transforms and widgets, its button is pressed
// by name, and the description listener reaches its target before code listeners.
TEST_F(UIDescriptionTest, ADescribedDialogIsDrivenByName) {
    Screen::SetResolution(800, 600);
    GameObject* dialogTemplate = Resources::Load("UI/Dialog");
    ASSERT_NE(dialogTemplate, nullptr);
    GameObject& dialog = Instantiate(*dialogTemplate);
    dialog.set_name("Dialog");
    auto* ok = dialog.transform().Find("Ok");
    ASSERT_NE(ok, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(ok);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->worldRect(), Rect(300, 260, 200, 80));
    EXPECT_EQ(ok->gameObject().GetComponent<Image>()->sprite, Resources::Load<Sprite>("UI/Icon"));
    EXPECT_EQ(dialog.transform().Find("Ok/Label")->gameObject().GetComponent<Text>()->GetParsedText(), "OK");
    bool codeListenerSawCount = false;
    auto* counter = dialog.GetComponent<ClickCounter>();
    ok->gameObject().GetComponent<Button>()->onClick.AddListener([&] { codeListenerSawCount = counter->presses == 1; });
    EXPECT_TRUE(UITest::Click("Dialog/Ok"));
    EXPECT_EQ(counter->presses, 1);
    EXPECT_TRUE(codeListenerSawCount);
    EXPECT_FALSE(UITest::Click("Dialog/Ok/Label"));
    Screen::SetResolution(1920, 1080);
}

// Guards the listener's lookup through the shared reference reader: "@/Root/Path" from the scene roots,
// "@Path" below the listener's own root wherever its tree was put, a missing target skipped with a warning,
// and a malformed target refused when read.
TEST_F(UIDescriptionTest, ListenerTargetsResolveThroughTheSharedReferences) {
    GameObject& panel = GameObject::Create("Panel(Clone)");
    auto& counter = GameObject::Create("Counter", &panel.transform()).AddComponent<ClickCounter>();
    auto& button = GameObject::Create("Ok", &panel.transform()).AddComponent<Button>();
    button.onClick.set_owner(&button);
    for (PersistentCall& call : PersistentCall::ReadList(nlohmann::json::parse(R"([
            {"target": "@/Panel(Clone)/Counter#ClickCounter", "method": "OkPressed"},
            {"target": "@Counter#ClickCounter", "method": "OkPressed"},
            {"target": "@Missing#ClickCounter", "method": "OkPressed"}])")))
        button.onClick.AddPersistentCall(call);
    int warnings = 0;
    EventToken token = Debug::LogMessageReceived().Subscribe([&](LogType type, const std::string&) {
        if (type == LogType::Warning) ++warnings;
    });
    button.onClick.Invoke();
    token.Unsubscribe();
    EXPECT_EQ(counter.presses, 2);
    EXPECT_EQ(warnings, 1);
    for (const char* bad : {"Counter#ClickCounter", "@Counter", "@Counter#", "@//Counter#ClickCounter"})
        EXPECT_THROW(PersistentCall::ReadList(
                         nlohmann::json::parse(std::string(R"([{"target": ")") + bad + R"(", "method": "M"}])")),
                     std::invalid_argument)
            << bad;
}

}  // namespace
}  // namespace kvl::testing
