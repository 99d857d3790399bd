/*
 * Exercises the rename dialog, the disassemble yield line, the cooldown label, the action button
 * looks and the music fade-in. The pure text rules run as tables through static functions, with
 * values on both sides of each threshold. The others build a small object by hand, call the
 * component directly and, where time matters, advance the engine before reading the state back.
 */
#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/InputField.h"
#include "rules/cards/GameCardEquipment.h"
#include "scenes/ScenesTestSupport.h"
#include "scenes/audio/SoundsController.h"
#include "scenes/dialogs/EditCharNameDialog.h"
#include "scenes/dialogs/EquipmentDisassembleDialog.h"
#include "scenes/widgets/TouchButtonAnimatorExtended.h"

namespace kvl::testing {
namespace {

using SpecialDialogsTest = ScreenTest;

// Builds a bare window of type T without a template. The RectTransform is put in place before the
// component is added, and the starting state is set to Hidden before any frame runs, so a later
// Show really opens the window. The caller still has to wire the fields the dialog uses.
template <typename T>
T& Window(const char* name) {
    auto& object = GameObject::Create(name);
    object.UseTransform<RectTransform>();
    auto& window = object.AddComponent<T>();
    window.startingState = UIWindow::VisualState::Hidden;
    return window;
}

// Guards against a blank name accepted, a typed name trimmed, and a cancel reporting the typed name.
TEST_F(SpecialDialogsTest, EditCharNameKeepsWhatWasTyped) {
    auto& dialog = Window<EditCharNameDialog>("Rename");
    dialog.txtEditName = &GameObject::Create("Field").AddComponent<InputField>();
    std::vector<std::string> reported;
    // Each report is stored as one string, so a single comparison at the end checks the result,
    // the name, the order and the absence of extra reports.
    dialog.EditCharNameDialogClosed += [&](EditCharNameDialog&, bool result, const std::string& name) {
        reported.push_back((result ? "yes:" : "no:") + name);
    };
    engine.RunFrames(1);
    dialog.SetCurrentCharName("Venli");
    dialog.Show();
    // Three spaces count as blank: confirming leaves the dialog open and adds nothing to the list.
    dialog.txtEditName->set_text("   ");
    dialog.ButtonConfirmClicked();
    EXPECT_TRUE(dialog.IsOpen());
    dialog.txtEditName->set_text("  Ash  ");
    dialog.ButtonConfirmClicked();
    engine.RunFor(0.5f);
    dialog.Hide();  // a second hide reports nothing more
    engine.RunFor(0.5f);
    // The name is set again because a cancel reports this one, "Venli", and not the typed "Other".
    dialog.SetCurrentCharName("Venli");
    dialog.Show();
    dialog.txtEditName->set_text("Other");
    dialog.ButtonCancelClicked();
    engine.RunFor(0.5f);
    EXPECT_EQ(reported, (std::vector<std::string>{"yes:  Ash  ", "no:Venli"}));
}

// Guards against the wrong yield line for the number of suffixes.
TEST_F(SpecialDialogsTest, DisassembleAffixLines) {
    // Zero suffixes give no key, 1 to 3 the first line, 4 and 5 the second, and 6 or more the
    // third.
    struct Case {
        int suffixes;
        const char* key;
    } cases[] = {{0, ""},
                 {1, "equipmentDisassembleGet1"},
                 {3, "equipmentDisassembleGet1"},
                 {4, "equipmentDisassembleGet2"},
                 {5, "equipmentDisassembleGet2"},
                 {6, "equipmentDisassembleGet3"},
                 {9, "equipmentDisassembleGet3"}};
    for (const auto& c : cases) EXPECT_EQ(EquipmentDisassembleDialog::AffixLineKey(c.suffixes), c.key) << c.suffixes;
}

// Guards against the cooldown seconds shown with the wrong precision, or shown when nearly over.
TEST_F(SpecialDialogsTest, CooldownTextTable) {
    // Below 0.05 the text is empty, where one decimal would read "0.0". Under 1 there is one
    // decimal, from 1 on none. The choice is made before rounding, so 0.96 reads "1.0" and not
    // "1".
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.04f, ""}, {0.05f, "0.1"}, {0.5f, "0.5"}, {0.96f, "1.0"},
                 {1.0f, "1"}, {12.3f, "12"},  {99.6f, "100"}};
    for (const auto& c : cases) EXPECT_EQ(TouchButtonAnimatorExtended::CooldownText(c.seconds), c.text) << c.seconds;
}

// Guards against the look of an action button not matching its state.
TEST_F(SpecialDialogsTest, ActionButtonLooks) {
    auto& object = GameObject::Create("Action");
    // Both masks must exist before the component is added: its disabled mask is already expected
    // to be found when AddComponent returns, with no frame run.
    auto& mask = object.AddChild("DisabledMask").AddComponent<Image>();
    auto& notAllowed = object.AddChild("NotAllowedMask").AddComponent<Image>();
    auto& look = object.AddComponent<TouchButtonAnimatorExtended>();
    ASSERT_EQ(look.disabledMask.get(), &mask);
    // The second argument picks the mask of a disabled button: true shows the not-allowed one,
    // false the filled dark one. Either way the button must not grow when pressed.
    look.SetDisabled(true, true);
    EXPECT_FALSE(mask.gameObject().activeSelf());
    EXPECT_TRUE(notAllowed.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(look.pressed.scale.x, 1);
    look.SetDisabled(true, false);
    EXPECT_TRUE(mask.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(mask.fillAmount(), 1);
    EXPECT_FLOAT_EQ(look.neutral.color.r, 0.4f);
    // Enabling has to undo the earlier calls: the mask is hidden and emptied, the color is back to
    // full and the press scale is 1.25 again.
    look.SetDisabled(false, false);
    EXPECT_FALSE(mask.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(mask.fillAmount(), 0);
    EXPECT_FLOAT_EQ(look.pressed.scale.x, 1.25f);
    EXPECT_FLOAT_EQ(look.neutral.color.r, 1);
}

// Guards against a fade-in that takes another time than 0.1 volume per second.
TEST_F(SpecialDialogsTest, MusicFadeInTiming) {
    auto& object = GameObject::Create("Music");
    auto& source = object.AddComponent<AudioSource>();
    source.set_volume(0);
    auto& fade = object.AddComponent<MusicFadeIn>();
    fade.TargetVolume = 0.5f;
    // From 0 to 0.5 at 0.1 per second takes 5 s. At 4.8 s the volume is still short of the target;
    // at 5.2 s it sits exactly on it, without overshoot, and the fade component has removed
    // itself.
    engine.RunFor(4.8f);
    EXPECT_LT(source.volume(), 0.5f);
    engine.RunFor(0.4f);
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_EQ(object.GetComponent<MusicFadeIn>(), nullptr);
}

}  // namespace
}  // namespace kvl::testing
