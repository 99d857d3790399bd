#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/context/ZTContext.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchStick.h"
#include "engine/object/GameObject.h"
#include "engine/render/cameras/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/UITest.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/actions/GameActionsBar.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/actions/GameActionsRollButton.h"
#include "hud/actions/GameActionsWeaponButton.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "scenes/widgets/TouchButtonAnimatorExtended.h"
#include "support/StateGuard.h"

namespace kvl::testing {
namespace {

using Modes = ZTConsts::GameControlModes;

// The action panel from its template on a screen of the given size, over a new game's slot, with a counter
// on each of its seven events.
class ActionPanelTest : public StateGuardTest {
protected:
    ActionPanelTest() {
        Screen::SetResolution(1280, 720);
        ZTContext::Initialize();
        ZTContext::CreateNewGameSlot(ZTContext::CreateNewPlayerHero(false), "Venli",
                                     ZTConsts::GameDifficulties::NORMAL);
        ZTContext::Slot->Items.clear();
        panel = Instantiate(*Resources::Load("GameScene/CONTROLS")).GetComponent<GameActionsPanel>();
        panel->OpenInventoryClicked += [this] { ++raised["OpenInventory"]; };
        panel->QuickHpPotionClicked += [this] { ++raised["QuickHp"]; };
        panel->QuickMpPotionClicked += [this] { ++raised["QuickMp"]; };
        panel->HeroManagementClicked += [this] { ++raised["HeroManagement"]; };
        panel->PauseClicked += [this] { ++raised["Pause"]; };
        panel->WorldMapClicked += [this] { ++raised["WorldMap"]; };
        panel->ReloadWeaponClicked += [this] { ++raised["Reload"]; };
        engine.RunFrames(1);
    }
    ~ActionPanelTest() override { Resources::UnloadAll(); }

    static void AddPotion(bool health) {
        auto potion = std::make_shared<GameCardItem>(health ? ZTConsts::ItemCardTypes::PotionHP01
                                                            : ZTConsts::ItemCardTypes::PotionMP01);
        potion->InventoryQuantity = 2;
        (health ? potion->IncreaseLifePointsPct : potion->IncreaseMagicPointsPct) = 30;
        ZTContext::Slot->Items.push_back(potion);
    }
    static std::shared_ptr<GameCardEquipment> Gun(int clip) {
        auto gun = std::make_shared<GameCardEquipment>();
        gun->EquipmentCategory = ZTConsts::EquipCategories::Firearm;
        gun->EquipmentSubCategory = ZTConsts::EquipSubCategories::Pistol;
        gun->Effects.ClipCapacity = clip;
        return gun;
    }
    static std::shared_ptr<GameCardSpell> Spell(int binding) {
        auto spell = std::make_shared<GameCardSpell>();
        spell->ButtonBinding = binding;
        return spell;
    }
    static bool Shown(const Component* control) { return control && control->gameObject().activeSelf(); }

    void Tap(const std::string& input) {
        TouchInput::Tap(input);
        engine.RunFrames(3);
    }

    Engine engine{EngineSettings{30.0f, 1234}};
    GameActionsPanel* panel = nullptr;
    std::map<std::string, int> raised;
};

// Guards the per-frame poll: each named press raises its one event exactly under its conditions (no consumable
// or a horse chase for the inventory, the on-foot mode and a potion or a clip for the quick inputs), the menu
// inputs in every mode.
TEST_F(ActionPanelTest, PressesRaiseTheirEventsUnderTheirConditions) {
    struct Case {
        const char* input;
        std::function<void(GameActionsPanel&)> arrange;
        const char* event;  // nullptr: nothing raised
    };
    const std::vector<Case> cases = {
        {"Inventory", [](GameActionsPanel&) {}, nullptr},
        {"Inventory", [](GameActionsPanel&) { AddPotion(true); }, "OpenInventory"},
        {"Inventory",
         [](GameActionsPanel& p) {
             AddPotion(true);
             p.SetHorseChase(true);
         },
         nullptr},
        {"QuickHP", [](GameActionsPanel&) {}, nullptr},
        {"QuickHP", [](GameActionsPanel&) { AddPotion(true); }, "QuickHp"},
        {"QuickHP",
         [](GameActionsPanel& p) {
             AddPotion(true);
             p.SetMode(Modes::Vehicle);
         },
         nullptr},
        {"QuickMP", [](GameActionsPanel&) { AddPotion(true); }, nullptr},
        {"QuickMP", [](GameActionsPanel&) { AddPotion(false); }, "QuickMp"},
        {"ReloadWeapon", [](GameActionsPanel& p) { p.currentWeapon = ZTContext::Hero()->GetUnarmedWeapon(); }, nullptr},
        {"ReloadWeapon", [](GameActionsPanel& p) { p.currentWeapon = Gun(0); }, nullptr},
        {"ReloadWeapon", [](GameActionsPanel& p) { p.currentWeapon = Gun(8); }, "Reload"},
        {"ReloadWeapon",
         [](GameActionsPanel& p) {
             p.currentWeapon = Gun(8);
             p.SetMode(Modes::Boat);
         },
         nullptr},
        {"HeroManagement", [](GameActionsPanel& p) { p.SetMode(Modes::Boat); }, "HeroManagement"},
        {"HeroManagement", [](GameActionsPanel& p) { p.SetHorseChase(true); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input + std::string(" -> ") + (c.event ? c.event : "nothing"));
        ZTContext::Slot->Items.clear();
        panel->SetMode(Modes::Character);
        panel->SetHorseChase(false);
        panel->currentWeapon = nullptr;
        c.arrange(*panel);
        raised.clear();
        Tap(c.input);
        std::map<std::string, int> expected;
        if (c.event) expected[c.event] = 1;
        EXPECT_EQ(raised, expected);
    }
    for (Modes mode : {Modes::Character, Modes::Vehicle, Modes::Boat, Modes::Horse}) {
        SCOPED_TRACE(static_cast<int>(mode));
        panel->SetMode(mode);
        raised.clear();
        Tap("PauseGame");
        Tap("WorldMap");
        EXPECT_EQ(raised, (std::map<std::string, int>{{"Pause", 1}, {"WorldMap", 1}}));
    }
    raised.clear();
    ASSERT_TRUE(UITest::Click(*panel->btnPause));
    engine.RunFrames(3);
    EXPECT_EQ(raised, (std::map<std::string, int>{{"Pause", 1}}));
}

// Guards what the scene's requests show: the mode's group with the enter and dock buttons hidden and the vehicle
// exit kept, the action flags with and without the common controls, the world-map button held back until allowed,
// and the horse chase's buttons whatever the mode.
TEST_F(ActionPanelTest, ModesAndFlagsShowTheirControls) {
    EXPECT_FALSE(Shown(panel->btnWorldMap));
    EXPECT_FALSE(Shown(panel->charBtnEnterHorse));
    EXPECT_FALSE(Shown(panel->charBtnReload));
    ASSERT_TRUE(panel->PnlVehicle && panel->PnlCharacter && panel->PnlAlliesContainer);

    panel->SetEnterVehicleEnabled(true);
    panel->SetEnterBoatEnabled(true);
    panel->SetExitBoatEnabled(true);
    panel->SetExitVehicleEnabled(false);
    panel->SetMode(Modes::Vehicle);
    EXPECT_TRUE(panel->PnlVehicle->activeSelf());
    EXPECT_FALSE(panel->PnlCharacter->activeSelf());
    EXPECT_FALSE(Shown(panel->btnHeroManagement));
    for (auto* hidden : {panel->charBtnEnterVehicle.get(), panel->charBtnEnterBoat.get(),
                         panel->charBtnEnterHorse.get(), panel->boatBtnExitBoat.get()})
        EXPECT_FALSE(Shown(hidden)) << hidden->gameObject().name();
    EXPECT_FALSE(Shown(panel->vehicleBtnExitVehicle));  // kept as it was
    panel->SetHorseChase(false);
    EXPECT_TRUE(Shown(panel->btnHeroManagement));

    panel->SetMode(Modes::Character);
    panel->SetActionsEnabled(false, false);
    EXPECT_FALSE(Shown(panel->charBtnAttack));
    EXPECT_FALSE(Shown(panel->btnInventory));
    EXPECT_FALSE(panel->PnlAlliesContainer->activeSelf());
    EXPECT_TRUE(Shown(panel->charMoveRegion));
    EXPECT_TRUE(Shown(panel->btnPause));
    panel->SetActionsEnabled(false, true);
    EXPECT_FALSE(Shown(panel->charMoveRegion));
    EXPECT_FALSE(Shown(panel->charCameraRegion));
    EXPECT_FALSE(Shown(panel->btnPause));
    EXPECT_FALSE(Shown(panel->btnHeroManagement));
    panel->SetActionsEnabled(true, true);
    EXPECT_TRUE(Shown(panel->charBtnAttack));
    EXPECT_TRUE(Shown(panel->btnInventory));
    EXPECT_TRUE(Shown(panel->btnPause));
    EXPECT_FALSE(Shown(panel->charBtnChangeWeapon));  // no firearm
    EXPECT_FALSE(Shown(panel->btnWorldMap));
    panel->SetWorldMapEnabled();
    panel->SetActionsEnabled(false, true);
    panel->SetActionsEnabled(true, true);
    EXPECT_TRUE(Shown(panel->btnWorldMap));

    panel->SetControlsEnabled(false);
    EXPECT_FALSE(Shown(panel->rigCanvas));
    EXPECT_FALSE(Shown(panel->padManager));
}

// Guards the narrow-screen adjustment: below a width over height of 1.45 the rig canvas matches at 0.3, at 1.45
// the template's value stays.
TEST_F(ActionPanelTest, NarrowScreensMatchAtAThird) {
    for (auto [width, match] : {std::pair{1440, 0.3f}, std::pair{1450, 1.0f}}) {
        SCOPED_TRACE(width);
        Screen::SetResolution(width, 1000);
        auto* other = Instantiate(*Resources::Load("GameScene/CONTROLS")).GetComponent<GameActionsPanel>();
        ASSERT_TRUE(other->rigCanvasScaler);
        EXPECT_FLOAT_EQ(other->rigCanvasScaler->matchWidthOrHeight, match);
        EXPECT_EQ(GameActionsPanel::Instance.get(), other);
    }
}

// Guards the spell arc: the row for the spell count, shown buttons packed from the first angle in button order,
// bindings outside 1..8 without a button, a shared binding owned by the later spell, positions around the attack
// button's corner at the canvas scale.
TEST_F(ActionPanelTest, SpellsLieOnTheArcOfTheirCount) {
    struct Case {
        std::vector<int> bindings;
        std::vector<int> shown;  // 1-based buttons
        float size, gap, firstAngle, step;
    };
    const std::vector<Case> cases = {
        {{}, {}, 0, 0, 0, 0},
        {{2, 5}, {2, 5}, 92, 18, 190, -60},
        {{3, 1, 2}, {1, 2, 3}, 88, 14, 210, -60},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8}, 60, 8, 255, -32},
        {{4, 9, 4, 1}, {1, 4}, 84, 10, 220, -50},
    };
    RectTransform* attack = panel->GetBtnAttack();
    ASSERT_TRUE(attack && panel->rigCanvas);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bindings));
        auto& spells = ZTContext::Hero()->Spells;
        spells.clear();
        for (int binding : c.bindings) spells.push_back(Spell(binding));
        attack->set_sizeDelta({160, 120});
        attack->set_position({1000, 100, 0});
        panel->rigCanvasScaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        panel->rigCanvasScaler->scaleFactor = 1.5f;
        ASSERT_FLOAT_EQ(panel->rigCanvas->scaleFactor(), 1.5f);
        panel->InitSpellButtons();

        std::vector<int> shown;
        for (int n = 1; n <= 8; ++n)
            if (Shown(panel->SpellButtons[n - 1])) shown.push_back(n);
        EXPECT_EQ(shown, c.shown);
        const float r = 1.5f * (c.gap + c.size * 1.4142f * 0.5f + 80);
        const Vector2 centre{1000 - 1.5f * 80, 100 + 1.5f * 60};
        float angle = c.firstAngle;
        for (int n : shown) {
            auto* rect = dynamic_cast<RectTransform*>(&panel->SpellButtons[n - 1]->transform());
            EXPECT_EQ(rect->sizeDelta(), Vector2(c.size, c.size));
            const Vector3 at = rect->position();
            const float radians = angle * std::numbers::pi_v<float> / 180;
            EXPECT_NEAR(at.x, centre.x + r * std::cos(radians), 0.01f) << n;
            EXPECT_NEAR(at.y, centre.y + r * std::sin(radians), 0.01f) << n;
            EXPECT_FLOAT_EQ(at.z, 60);
            angle += c.step;
        }
    }
    // The shared binding's button points at the later spell.
    EXPECT_EQ(panel->SpellButtonsAnimators[3]->CustomIndex, 2);
}

// Guards the spell looks: usable, short of mana, a misfit weapon (which wins and switches a toggle off), cooling
// down with and without a display time, and a look left from a longer list skipped rather than read past the end.
TEST_F(ActionPanelTest, SpellButtonsShowManaWeaponAndCooldown) {
    auto hero = ZTContext::Hero();
    hero->MPCurrent = 10;
    hero->Spells = {Spell(1)};
    panel->InitSpellButtons();
    GameCardSpell& spell = *hero->Spells[0];
    TouchButtonAnimatorExtended& look = *panel->SpellButtonsAnimators[0];
    auto mask = [](const Ref<Image>& image) { return image && image->gameObject().activeSelf(); };
    struct Case {
        const char* name;
        std::function<void(GameCardSpell&)> arrange;
        bool disabledMask, notAllowedMask, seconds;
        float fill;
    };
    const std::vector<Case> cases = {
        {"usable", [](GameCardSpell&) {}, false, false, false, 0},
        {"no mana", [](GameCardSpell& s) { s.MagicCost = 20; }, true, false, false, 1},
        {"misfit weapon",
         [](GameCardSpell& s) {
             s.MagicCost = 20;
             s.RequiredWeaponCategories = {ZTConsts::EquipSubCategories::Pistol};
             s.IsToggle = s.IsToggleActive = true;
         },
         false, true, false, -1},
        {"cooling",
         [](GameCardSpell& s) {
             s.CurrentCooldown = 2;
             s.DisplayCooldownTime = 8;
         },
         true, false, true, 0.25f},
        {"cooling, no display time", [](GameCardSpell& s) { s.CurrentCooldown = 2; }, true, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spell = GameCardSpell{};
        spell.ButtonBinding = 1;
        c.arrange(spell);
        panel->UpdateSpellButtons();
        EXPECT_EQ(mask(look.disabledMask), c.disabledMask);
        EXPECT_EQ(mask(look.notAllowedMask), c.notAllowedMask);
        EXPECT_EQ(look.txtCooldownTime->gameObject().activeSelf(), c.seconds);
        if (c.fill >= 0) EXPECT_FLOAT_EQ(look.disabledMask->fillAmount(), c.fill);
    }
    spell = GameCardSpell{};
    spell.IsToggle = spell.IsToggleActive = true;
    spell.RequiredWeaponCategories = {ZTConsts::EquipSubCategories::Pistol};
    panel->UpdateSpellButtons();
    EXPECT_FALSE(spell.IsToggleActive);
    EXPECT_FALSE(look.activeFrame->gameObject().activeSelf());

    look.CustomIndex = 5;  // left from a longer list
    panel->spells.clear();
    panel->UpdateSpellButtons();  // must not read outside the list
}

// Guards the roll charge and the weapon bar: fill and disabled look of a full and a half charge, the empty clip's
// 0 in red, no ammunition text without a clip and no icon without a weapon.
TEST_F(ActionPanelTest, RollChargeAndAmmunitionLooks) {
    GameActionsRollButton& roll = *panel->charActionRoll;
    roll.UpdateCharge(3.0f / 3, false);
    EXPECT_FLOAT_EQ(roll.ChargeImage->fillAmount(), 1);
    EXPECT_FALSE(roll.DisabledImage->gameObject().activeSelf());
    roll.UpdateCharge(0.5f / 3, true);
    EXPECT_FLOAT_EQ(roll.ChargeImage->fillAmount(), 1.0f / 6);
    EXPECT_TRUE(roll.DisabledImage->gameObject().activeSelf());

    GameActionsWeaponButton& bar = *panel->charWeaponBar;
    auto gun = Gun(8);
    gun->CurrentAmmo = 0;
    bar.SetWeapon(gun);
    engine.RunFrames(1);
    EXPECT_TRUE(bar.txtAmmo->gameObject().activeSelf());
    EXPECT_EQ(bar.txtAmmo->text(), bar.ammoText + "<size=18><color=#FF3333>0</color>/8</size>");
    gun->CurrentAmmo = 5;
    engine.RunFrames(1);
    EXPECT_EQ(bar.txtAmmo->text(), bar.ammoText + "<size=18>5/8</size>");
    bar.SetWeapon(Gun(0));
    EXPECT_FALSE(bar.txtAmmo->gameObject().activeSelf());
    bar.SetWeapon(nullptr);
    EXPECT_FALSE(bar.weaponIcon->sprite);
}

// Guards the counters and the badge: potion counts written and the buttons greyed without stock, the badge shown
// only with points to spend, both refreshed by the scene's messages.
TEST_F(ActionPanelTest, CountersAndBadgeFollowTheMessages) {
    auto hero = ZTContext::Hero();
    hero->AvailableStatsPoints = hero->AvailableSpellPoints = 0;
    panel->gameObject().BroadcastMessage("HeroLevelUpdated");
    EXPECT_FALSE(Shown(panel->imgLevelUp));
    hero->AvailableSpellPoints = 1;
    panel->gameObject().BroadcastMessage("HeroLevelUpdated");
    EXPECT_TRUE(Shown(panel->imgLevelUp));

    AddPotion(true);
    panel->gameObject().BroadcastMessage("HeroInventoryUpdated");
    EXPECT_EQ(panel->txtPotionHPCount->text(), "2");
    EXPECT_EQ(panel->txtPotionMPCount->text(), "0");
}

// Guards the panel's lifetime: the live panel is the instance, and once its scene object goes the instance is
// empty, so nothing polls a dead panel.
TEST_F(ActionPanelTest, TheInstanceExpiresWithItsPanel) {
    EXPECT_EQ(GameActionsPanel::Instance.get(), panel);
    Destroy(panel->gameObject());
    engine.RunFrames(1);
    EXPECT_FALSE(GameActionsPanel::Instance);
}

// Guards the ally bar: nothing opens without an enabled button, an index past the buttons changes nothing, an
// enabled button presses its new input, an opened bar closes by itself after five seconds, and an ally button
// disabled for a time comes back on its own.
TEST_F(ActionPanelTest, TheAllyBarOpensClosesAndRebinds) {
    GameObject& root = GameObject::Create("Bar");
    root.UseTransform<RectTransform>();
    GameObject& container = root.AddChild("Buttons");
    auto& containerRect = container.UseTransform<RectTransform>();
    containerRect.set_sizeDelta({300, 100});
    for (const char* name : {"Ally1", "Ally2", "Ally3"}) {
        GameObject& object = container.AddChild(name);
        object.UseTransform<RectTransform>();
        object.AddComponent<Image>();
        object.AddComponent<TouchButton>().inputName = "AllyCommand";
        auto& ally = object.AddComponent<GameActionsHollowButton>();
        ally.canvasGroup = &object.AddComponent<CanvasGroup>();
    }
    auto& bar = root.AddComponent<GameActionsBar>();
    bar.ButtonsContainer = &containerRect;
    bar.InitBar();
    ASSERT_EQ(bar.buttons.size(), 3u);
    EXPECT_FALSE(container.activeSelf());
    EXPECT_FLOAT_EQ(containerRect.localPosition().x, 300);

    bar.ToggleExpand();
    EXPECT_FALSE(bar.IsExpanded);
    EXPECT_EQ(bar.EnableButton(3, "Ally4", nullptr, nullptr), nullptr);
    EXPECT_TRUE(bar.enabledButtons.empty());

    TouchButton* first = bar.EnableButton(0, "AllyFollow", nullptr, ZTContext::Hero());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bindings().back(), "AllyFollow");
    bar.ToggleExpand();
    EXPECT_TRUE(bar.IsExpanded);
    EXPECT_TRUE(container.activeSelf());
    engine.RunFrames(30);  // one second
    EXPECT_FLOAT_EQ(containerRect.localPosition().x, 0);
    EXPECT_TRUE(bar.IsExpanded);
    engine.RunFrames(5 * 30);
    EXPECT_FALSE(bar.IsExpanded);
    EXPECT_FALSE(container.activeSelf());

    auto& ally = *first->gameObject().GetComponent<GameActionsHollowButton>();
    ally.DisableForTime(1);
    EXPECT_FLOAT_EQ(ally.canvasGroup->alpha(), GameActionsHollowButton::ALPHA_DISABLED);
    container.SetActive(true);
    engine.RunFrames(40);
    EXPECT_FALSE(ally.IsDisabled);
    EXPECT_FLOAT_EQ(ally.canvasGroup->alpha(), 1);
}

}  // namespace
}  // namespace kvl::testing
