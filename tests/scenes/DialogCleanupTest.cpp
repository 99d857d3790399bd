/*
 * Checks what remains after dialogs are taken down or shown again. One test destroys a box under
 * differently named canvases and looks through weak references at which objects survive the next
 * frame. The other hand-builds a result dialog from plain rows, then shows the same result object
 * twice with changed contents to check row visibility and the restarted close timer.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "rules/items/DisassembleResult.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/dialogs/EquipmentDisassembleResultDialog.h"
#include "scenes/framework/BaseUIScene.h"

namespace kvl::testing {
namespace {

using DialogCleanupTest = ScreenTest;

// Guards against a box's window canvas left behind, or a shared canvas destroyed with one box.
TEST_F(DialogCleanupTest, DestroyDialogByCanvasName) {
    auto& screen = GameObject::Create("Screen").AddComponent<BaseUIScene>();
    // The canvas name decides its fate: with "Window" in it the canvas goes with the box, while
    // "CanvasMain" must outlive it.
    struct Case {
        const char* canvasName;
        bool canvasGoes;
    } cases[] = {{"Canvas_WindowShop", true}, {"CanvasWindowConfirm", true}, {"CanvasMain", false}};
    for (const auto& c : cases) {
        auto& canvasObject = GameObject::Create(c.canvasName);
        canvasObject.AddComponent<Canvas>();
        auto& box = GameObject::Create("Box", &canvasObject.transform()).AddComponent<Text>();
        // These references turn false once their object is destroyed, so they can be tested after
        // the frame where raw pointers would dangle.
        Ref<GameObject> canvasRef = &canvasObject;
        Ref<Text> boxRef = &box;
        screen.DestroyDialog(&box);
        engine.RunFrames(1);
        EXPECT_FALSE(boxRef) << c.canvasName;
        EXPECT_EQ(static_cast<bool>(canvasRef), !c.canvasGoes) << c.canvasName;
    }
    // No expectation follows: a null box just has to return without failing.
    screen.DestroyDialog(nullptr);
}

// Guards against empty yield rows shown, affix rows left over from an earlier result, and the auto-close
// not restarting when the dialog is reused.
TEST_F(DialogCleanupTest, DisassembleResultRowsAndAutoClose) {
    auto& object = GameObject::Create("Result");
    object.UseTransform<RectTransform>();
    auto& dialog = object.AddComponent<EquipmentDisassembleResultDialog>();
    auto row = [&](const char* name) -> GameObject& { return object.AddChild(name); };
    dialog.pnlEarningGold = &row("Gold");
    dialog.pnlEarningKelvars = &row("Kelvars");
    dialog.txtEarningKelvars = &dialog.pnlEarningKelvars->AddComponent<Text>();
    for (const char* name : {"Affix1", "Affix2"}) dialog.pnlEarningAffixes.push_back(&row(name));
    engine.RunFrames(1);

    auto result = std::make_shared<DisassembleResult>();
    result->Kelvars = 5;
    // Three affixes meet two rows, so both rows show and the third affix causes the logged
    // warning. Null entries still count.
    result->Affixes = {nullptr, nullptr, nullptr};
    dialog.Show(result);
    EXPECT_FALSE(dialog.pnlEarningGold->activeSelf());
    EXPECT_TRUE(dialog.pnlEarningKelvars->activeSelf());
    EXPECT_EQ(dialog.txtEarningKelvars->text(), "5");
    EXPECT_TRUE(dialog.pnlEarningAffixes[1]->activeSelf());
    EXPECT_TRUE(Logged("WARNING NOT ENOUGH AFFIXES TO DISPLAY!"));

    // Only 1.5 s of the 2 s pass before the second Show. After another 1.5 s the first countdown
    // would have ended, yet the dialog is open; 0.7 s more makes 2.2 s since the second Show, and
    // it is closed.
    engine.RunFor(1.5f);
    result->Affixes.clear();
    dialog.Show(result);  // reused: the 2 s start again
    EXPECT_FALSE(dialog.pnlEarningAffixes[0]->activeSelf());
    engine.RunFor(1.5f);
    EXPECT_TRUE(dialog.IsOpen());
    engine.RunFor(0.7f);
    EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
}  // namespace kvl::testing
