#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "camera/input/InputEngine.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/UITest.h"
#include "rules/cards/GameCardSpell.h"
#include "support/StateGuard.h"

namespace kvl {
namespace {

std::shared_ptr<GameCardSpell> Spell(int button, bool toggle) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->ButtonBinding = button;
    spell->IsToggle = toggle;
    return spell;
}

class InputEngineTest : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    InputEngineTest() : engine(EngineSettings{30.0f, 1}) {}
    // One frame, then the owner's poll, as the hero controller does in its Update.
    void Frame() {
        engine.RunFrame();
        input.Update();
    }
    Engine engine;
    InputEngine input;
};

// Guards the roll press: a tap reports InputRoll in exactly one poll, while a held attack stays on.
TEST_F(InputEngineTest, RollIsOnePollPerPressAndAttackLastsWhileHeld) {
    TouchInput::Tap("Roll");
    TouchInput::Press("Attack");
    TouchInput::SetAxis("Horizontal", -0.5f);
    int rolls = 0, attacks = 0;
    for (int i = 0; i < 6; ++i) {
        Frame();
        rolls += input.InputRoll ? 1 : 0;
        attacks += input.InputAttack ? 1 : 0;
    }
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(attacks, 6);
    EXPECT_FLOAT_EQ(input.InputHorizontal, -0.5f);
}

// Guards the cast table: no casts before InitSpells; the first spell bound to a button decides its type,
// bindings of 0 or above 8 bind nothing, and a press on an empty button reports it as Disabled.
TEST_F(InputEngineTest, CastTypesFollowTheFirstSpellBoundToEachButton) {
    TouchInput::Tap("Cast2");
    Frame();
    EXPECT_FALSE(input.InputCast);

    input.InitSpells({Spell(2, true), Spell(2, false), Spell(3, false), Spell(0, false), Spell(9, true)});
    struct Case {
        const char* button;
        int option;
        InputEngine::SpellsCastTypes type;
    };
    for (Case c : {Case{"Cast2", 2, InputEngine::SpellsCastTypes::OneTime},
                   Case{"Cast3", 3, InputEngine::SpellsCastTypes::Continuous},
                   Case{"Cast5", 5, InputEngine::SpellsCastTypes::Disabled}}) {
        TouchInput::Tap(c.button);
        Frame();
        EXPECT_TRUE(input.InputCast) << c.button;
        EXPECT_EQ(input.CastOption, c.option) << c.button;
        EXPECT_EQ(input.CastOptionType, c.type) << c.button;
        Frame();  // the tap's release
    }
    // A poll with no cast clears only InputCast.
    Frame();
    EXPECT_FALSE(input.InputCast);
    EXPECT_EQ(input.CastOption, 5);
}

// Guards two buttons in one frame: the lower number wins; a held continuous one fires again next frame,
// while a one-time press that lost is gone.
TEST_F(InputEngineTest, TheLowerCastButtonWinsAFrame) {
    input.InitSpells({Spell(1, true), Spell(4, false)});
    TouchInput::Tap("Cast1");
    TouchInput::Press("Cast4");
    Frame();
    EXPECT_EQ(input.CastOption, 1);
    Frame();
    EXPECT_TRUE(input.InputCast);
    EXPECT_EQ(input.CastOption, 4);
    EXPECT_EQ(input.CastOptionType, InputEngine::SpellsCastTypes::Continuous);

    input.InitSpells({Spell(1, true), Spell(4, true)});
    TouchInput::Release("Cast4");
    Frame();
    TouchInput::Tap("Cast1");
    TouchInput::Tap("Cast4");
    Frame();
    EXPECT_EQ(input.CastOption, 1);
    Frame();
    EXPECT_FALSE(input.InputCast);
}

// Guards the path from the HUD to the hero: pressing the on-screen roll button by name makes InputRoll true
// in exactly one poll, and nothing while the touch controls are switched off.
TEST_F(InputEngineTest, TheHudRollButtonPressedByNameReachesTheHero) {
    GameObject& hud = GameObject::Create("HUD");
    hud.AddComponent<Canvas>();
    auto& rig = hud.AddComponent<TouchInputRig>();
    hud.AddChild("Roll").AddComponent<TouchButton>().inputName = "Roll";
    int rolls = 0;
    ASSERT_TRUE(UITest::Click("HUD/Roll"));
    for (int i = 0; i < 5; ++i) {
        Frame();
        rolls += input.InputRoll ? 1 : 0;
    }
    EXPECT_EQ(rolls, 1);
    rig.set_enabled(false);
    UITest::Click("HUD/Roll");
    Frame();
    EXPECT_FALSE(input.InputRoll);
}

}  // namespace
}  // namespace kvl
