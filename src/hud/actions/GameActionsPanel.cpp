/*
 * Binds a location's touch controls to the hero, the save slot and the scene. Awake finds the
 * controls by name; afterwards Update polls named inputs each frame and raises events, while the
 * Set methods show or hide controls and UpdateUI re-reads the game state. SpellButtons and
 * SpellButtonsAnimators run in parallel, and each look's CustomIndex points into spells, so
 * InitSpellButtons sets these up together for UpdateSpellButtons. The weapon-dependent buttons go
 * by currentWeapon and currentFirearm, which stay null until InitCurrentWeapon has run.
 */
#include "hud/actions/GameActionsPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchInputRig.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchStick.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "hud/actions/GameActionsRollButton.h"
#include "hud/actions/GameActionsWeaponButton.h"
#include "hud/panels/GameCharacterInfoPanel.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/Hero.h"
#include "scenes/framework/UIHelper.h"
#include "scenes/widgets/TouchButtonAnimatorExtended.h"
#include "world/level/LevelPrefabs.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameActionsPanel);

namespace {

using Modes = ZTConsts::GameControlModes;

template <typename T>
void Show(const Ref<T>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives null for a null object and also for one whose transform is not a RectTransform, so callers
// have to test the result.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

// Rows run from two spells to eight, and counts outside that range take the nearest row. One spell
// uses the first row, at 190 degrees; four use size 84 and the angles 220, 170, 120 and 70.
GameActionsPanel::ArcRow GameActionsPanel::ArcFor(int spellCount) {
    static constexpr ArcRow rows[] = {
        {92, 18, 190, -60}, {88, 14, 210, -60}, {84, 10, 220, -50}, {80, 10, 230, -40},
        {74, 10, 242, -37}, {68, 8, 248, -33},  {60, 8, 255, -32},
    };
    return rows[std::clamp(spellCount, 2, 8) - 2];
}

void GameActionsPanel::Awake() {
    Instance = this;
    InitGUI();
}

// One guarded block: a step that throws leaves itself and the later fields empty, and everything that uses
// them skips the empty ones.
void GameActionsPanel::InitGUI() {
    GameObject* root = &gameObject();
    auto button = [root](std::string_view name) -> Ref<TouchButton> {
        Ref<TouchButton> found = SceneObjectExtensions::FindByName<TouchButton>(root, name, true);
        if (!found) LogHelper::LogDebugError(std::string("Action panel control missing: ") + std::string(name));
        return found;
    };
    auto pad = [root](std::string_view name) -> Ref<TouchPad> {
        return SceneObjectExtensions::FindByName<TouchPad>(root, name, true);
    };
    auto object = [root](std::string_view name) -> Ref<GameObject> {
        return SceneObjectExtensions::FindByName(root, name, true);
    };
    try {
        PnlCommon = object("PnlCommon");
        PnlCharacter = object("PnlCharacter");
        PnlVehicle = object("PnlVehicle");
        PnlBoat = object("PnlBoat");
        PnlHorse = object("PnlHorse");
        PnlAlliesContainer = object("PnlAlliesContainer");

        rig = root->GetComponentInChildren<TouchInputRig>(true);
        // A missing rig jumps to the catch below: the groups found above stay bound, while the
        // buttons, regions and spell lists stay empty.
        if (!rig) throw std::runtime_error("the action panel has no input rig");
        rigCanvas = rig->gameObject().GetComponentInChildren<Canvas>(true);
        rigCanvasScaler = rigCanvas ? rigCanvas->gameObject().GetComponent<CanvasScaler>() : nullptr;
        padManager = root->GetComponentInChildren<GamepadManager>(true);

        btnInventory = button("BtnInventory");
        btnHeroManagement = button("BtnHeroManagement");
        btnPause = button("BtnPause");
        btnWorldMap = button("BtnWorldMap");
        // Hidden until SetWorldMapEnabled; the minimap frame presses the same input meanwhile.
        Show(btnWorldMap, false);

        charMoveRegion = SceneObjectExtensions::FindByName<TouchStick>(root, "CharMoveRegion", true);
        charCameraRegion = pad("CharCameraRegion");
        charBtnEnterVehicle = button("CharBtnEnterVehicle");
        charBtnEnterBoat = button("CharBtnEnterBoat");
        charBtnEnterHorse = button("CharBtnEnterHorse");
        charBtnAttack = button("CharBtnAttack");
        charBtnChangeWeapon = button("CharBtnChangeWeapon");
        charBtnRoll = button("CharBtnRoll");
        if (charBtnRoll) charActionRoll = charBtnRoll->gameObject().GetComponent<GameActionsRollButton>();
        charWeaponBar = SceneObjectExtensions::FindByName<GameActionsWeaponButton>(root, "WeaponBar", true);
        alliesInfoPanels.clear();
        if (PnlAlliesContainer)
            for (auto* panel : PnlAlliesContainer->GetComponentsInChildren<GameCharacterInfoPanel>(true))
                alliesInfoPanels.emplace_back(panel);
        charBtnPotionHP = button("CharBtnPotionHP");
        charBtnPotionMP = button("CharBtnPotionMP");
        txtPotionHPCount = SceneObjectExtensions::FindByName<Text>(root, "TxtPotionHPCount", true);
        txtPotionMPCount = SceneObjectExtensions::FindByName<Text>(root, "TxtPotionMPCount", true);
        charBtnReload = button("CharBtnReload");
        Show(charBtnReload, false);
        helpMoveRegion = object("HelpMoveRegion");
        Show(helpMoveRegion, false);
        imgLevelUp = SceneObjectExtensions::FindByName<Image>(root, "ImgLevelUp", true);

        SpellButtons.clear();
        SpellButtonsAnimators.clear();
        // Names count from 1 and the lists from 0, so CharBtnCast3 lands at index 2. Both lists
        // get an entry even when the button is missing, because skipping it would shift the later
        // buttons away from their spells' ButtonBinding.
        for (int n = 1; n <= SpellButtonCount; ++n) {
            Ref<TouchButton> cast = button("CharBtnCast" + std::to_string(n));
            SpellButtons.push_back(cast);
            SpellButtonsAnimators.emplace_back(
                cast ? cast->gameObject().GetComponentInChildren<TouchButtonAnimatorExtended>(true) : nullptr);
        }

        vehicleBtnLeft = button("VehicleBtnLeft");
        vehicleBtnRight = button("VehicleBtnRight");
        vehicleBtnGas = button("VehicleBtnGas");
        vehicleBtnBrake = button("VehicleBtnBrake");
        vehicleBtnExitVehicle = button("VehicleBtnExitVehicle");
        vehicleCameraRegion = pad("VehicleCameraRegion");
        // The template spells the boat controls with a small first letter too; the two have to
        // change together.
        boatBtnLeft = button("boatBtnLeft");
        boatBtnRight = button("boatBtnRight");
        boatBtnForward = button("boatBtnForward");
        boatBtnBack = button("boatBtnBack");
        boatBtnExitBoat = button("boatBtnExitBoat");
        horseBtnJump = button("HorseBtnJump");
        horseCameraRegion = pad("HorseCameraRegion");

        if (rigCanvasScaler && ZTContext::IsScreen4_3()) rigCanvasScaler->matchWidthOrHeight = 0.3f;
    } catch (const std::exception& e) {
        LogHelper::LogException(e, "", true);
    }
}

// Weapon, allies and spell arc are not filled here; they wait for UpdateUI.
void GameActionsPanel::Start() {
    UpdateInventoryCounters();
    UpdatedLevelUp();
    if (ZTContext::IsTutorial()) {
        Show(btnHeroManagement, false);
        Show(btnInventory, false);
    }
}

void GameActionsPanel::Update() {
    // The conditions are tested at the press itself, so the Inventory input does nothing during a
    // horse chase or with an empty slot, even if its button is showing.
    if (TouchInput::GetButtonDown("Inventory") && !IsHorseChase && InventoryEnabled()) OpenInventoryClicked.Invoke();
    if (TouchInput::GetButtonDown("HeroManagement") && !IsHorseChase) HeroManagementClicked.Invoke();
    if (TouchInput::GetButtonDown("PauseGame")) PauseClicked.Invoke();
    if (TouchInput::GetButtonDown("WorldMap")) WorldMapClicked.Invoke();
    if (Mode == Modes::Character) {
        if (TouchInput::GetButtonDown("QuickHP") && HPPotionsEnabled()) QuickHpPotionClicked.Invoke();
        if (TouchInput::GetButtonDown("QuickMP") && MPPotionsEnabled()) QuickMpPotionClicked.Invoke();
        if (TouchInput::GetButtonDown("ReloadWeapon") && ReloadAvailable()) ReloadWeaponClicked.Invoke();
        UpdateSpellButtons();
    }
    UpdateRollCooldown();
}

void GameActionsPanel::SetMode(ZTConsts::GameControlModes controlMode) {
    Mode = controlMode;
    Show(PnlCommon, true);
    Show(PnlCharacter, Mode == Modes::Character);
    Show(PnlVehicle, Mode == Modes::Vehicle);
    Show(PnlBoat, Mode == Modes::Boat);
    Show(PnlHorse, Mode == Modes::Horse);
    Show(btnHeroManagement, Mode == Modes::Character);
    // These four start hidden after every mode change, so SetEnterBoatEnabled and its like have to
    // be called after SetMode to take lasting effect.
    Show(charBtnEnterVehicle, false);
    Show(charBtnEnterBoat, false);
    Show(charBtnEnterHorse, false);
    Show(boatBtnExitBoat, false);
}

// The change-weapon and reload buttons come back only if the last InitCurrentWeapon found a
// firearm or a weapon with a clip. Without the second flag, movement, cameras, pause and hero
// management keep their state, but the inventory button changes either way.
void GameActionsPanel::SetActionsEnabled(bool enabled, bool applyToCommonButtons) {
    Show(charBtnAttack, enabled);
    Show(charBtnChangeWeapon, enabled && currentFirearm);
    Show(btnInventory, enabled);
    Show(charBtnPotionHP, enabled);
    Show(charBtnPotionMP, enabled);
    Show(charBtnRoll, enabled);
    Show(PnlAlliesContainer, enabled);
    Show(charWeaponBar, enabled);
    Show(charBtnReload, enabled && ReloadAvailable());
    if (applyToCommonButtons) {
        Show(charMoveRegion, enabled);
        Show(charCameraRegion, enabled);
        Show(vehicleCameraRegion, enabled);
        Show(horseCameraRegion, enabled);
        Show(btnHeroManagement, enabled);
        Show(btnPause, enabled);
        Show(btnWorldMap, enabled && isWorldMapEnabled);
    }
    // The spell buttons cannot simply all be switched on: InitSpellButtons picks those the hero's
    // present spells are bound to.
    if (enabled)
        InitSpellButtons();
    else
        HideSpellButtons();
}

void GameActionsPanel::SetControlsEnabled(bool isEnabled) {
    Show(rigCanvas, isEnabled);
    Show(padManager, isEnabled);
}

void GameActionsPanel::SetHorseChase(bool isHorseChase) {
    IsHorseChase = isHorseChase;
    Show(btnHeroManagement, !isHorseChase);
    Show(btnInventory, !isHorseChase);
    Show(PnlAlliesContainer, !isHorseChase);
}

void GameActionsPanel::SetEnterVehicleEnabled(bool enabled) { Show(charBtnEnterVehicle, enabled); }
void GameActionsPanel::SetEnterBoatEnabled(bool enabled) { Show(charBtnEnterBoat, enabled); }
void GameActionsPanel::SetEnterHorseEnabled(bool enabled) { Show(charBtnEnterHorse, enabled); }
void GameActionsPanel::SetExitVehicleEnabled(bool enabled) { Show(vehicleBtnExitVehicle, enabled); }
void GameActionsPanel::SetExitBoatEnabled(bool enabled) { Show(boatBtnExitBoat, enabled); }
void GameActionsPanel::SetInventoryEnabled(bool enabled) { Show(btnInventory, enabled); }

// Nothing in this class clears the flag, so SetActionsEnabled can hide the button and later bring
// it back.
void GameActionsPanel::SetWorldMapEnabled() {
    isWorldMapEnabled = true;
    Show(btnWorldMap, true);
}

// The spell buttons do not need InitCurrentWeapon to run first, as they take the weapon from the
// hero and not from currentWeapon.
void GameActionsPanel::UpdateUI() {
    ++UpdatesAsked;
    InitAllies();
    InitSpellButtons();
    InitCurrentWeapon();
    UpdateInventoryCounters();
    UpdatedLevelUp();
}

void GameActionsPanel::InitCurrentWeapon() {
    auto hero = ZTContext::Hero();
    // Both fields are set before the buttons below because ReloadAvailable reads currentWeapon.
    // With no hero both become null, which hides the two buttons and asks for the attack icon of a
    // null weapon.
    currentWeapon = hero ? hero->Weapon() : nullptr;
    currentFirearm = hero ? hero->Firearm() : nullptr;
    if (charWeaponBar) charWeaponBar->SetWeapon(currentWeapon);
    Show(charBtnChangeWeapon, currentFirearm != nullptr);
    Show(charBtnReload, ReloadAvailable());
    if (charBtnAttack)
        if (auto* image = charBtnAttack->gameObject().GetComponent<Image>())
            image->sprite = LevelPrefabs::GetGamepadAttackIcon(currentWeapon.get());
}

RectTransform* GameActionsPanel::GetBtnHeroManagement() const {
    return btnHeroManagement ? RectOf(&btnHeroManagement->gameObject()) : nullptr;
}
// This is the help area that InitGUI hides, not the touch stick's own CharMoveRegion.
RectTransform* GameActionsPanel::GetMoveRegion() const { return RectOf(helpMoveRegion.get()); }
RectTransform* GameActionsPanel::GetBtnAttack() const {
    return charBtnAttack ? RectOf(&charBtnAttack->gameObject()) : nullptr;
}

void GameActionsPanel::Destroy() { Instance = nullptr; }

bool GameActionsPanel::InventoryEnabled() const {
    return ZTContext::Slot && ZTContext::Slot->GetInGameInventoryQuantity() > 0;
}
// The flag picks the kind of potion: true counts HP and false MP. No slot counts as no potions.
bool GameActionsPanel::HPPotionsEnabled() const {
    return ZTContext::Slot && ZTContext::Slot->GetPotionsCount(true) > 0;
}
bool GameActionsPanel::MPPotionsEnabled() const {
    return ZTContext::Slot && ZTContext::Slot->GetPotionsCount(false) > 0;
}
// Looks at the clip's capacity alone, so a full clip does not make reloading unavailable.
bool GameActionsPanel::ReloadAvailable() const { return currentWeapon && currentWeapon->Effects.ClipCapacity > 0; }

void GameActionsPanel::HideSpellButtons() {
    for (const auto& spellButton : SpellButtons) Show(spellButton, false);
}

// Hides every button first, so those of lost spells do not linger, then shows each spell's bound
// button, places the shown ones along the arc and refreshes their looks. With no hero or no spells
// the arc stays hidden.
void GameActionsPanel::InitSpellButtons() {
    HideSpellButtons();
    auto hero = ZTContext::Hero();
    spells = hero ? hero->GetSpellsCastableInGame() : std::vector<std::shared_ptr<GameCardSpell>>{};
    const int n = static_cast<int>(spells.size());
    if (n > 0) {
        const ArcRow row = ArcFor(n);
        const int buttons = static_cast<int>(SpellButtons.size());
        for (int i = 0; i < n; ++i) {
            // ButtonBinding counts from 1. A binding of 0, one past the list or one to a missing
            // button is skipped; if two spells share a binding, the later one takes over the image
            // and CustomIndex.
            const int k = spells[i]->ButtonBinding - 1;
            if (k < 0 || k >= buttons || !SpellButtons[k]) continue;
            Show(SpellButtons[k], true);
            if (auto& look = SpellButtonsAnimators[k]) {
                look->SetImage(LevelPrefabs::GetSpellIcon(*spells[i]));
                look->CustomIndex = i;
            }
        }
        RectTransform* attack = GetBtnAttack();
        const float s = rigCanvas ? rigCanvas->scaleFactor() : 1.0f;
        if (attack) {
            const Vector2 size = attack->rect().size();
            const Vector3 p = attack->position();
            // The radius is the gap, half the spell button's diagonal and half the attack button's
            // width, scaled from canvas units. For two spells and a 160-wide attack button at
            // scale 1 that is 18 + 65 + 80 = 163; at scale 1.5 it is about 245.
            const float r = s * (row.gap + row.size * 1.4142f * 0.5f + size.x * 0.5f);
            const Vector2 centre{p.x - s * size.x * 0.5f, p.y + s * size.y * 0.5f};
            float angle = row.firstAngle;
            for (const auto& spellButton : SpellButtons) {
                // Goes in button order, not spell order, and the angle advances for shown buttons
                // alone, so gaps in the bindings leave no gaps in the arc. Testing activeSelf lets
                // the layout work while the character group is hidden.
                if (!spellButton || !spellButton->gameObject().activeSelf()) continue;
                RectTransform* rect = RectOf(&spellButton->gameObject());
                if (rect) rect->set_sizeDelta({row.size, row.size});
                // Angles grow counter-clockwise from the right, so the negative steps run
                // clockwise: eight spells go from 255 degrees, below the centre, round the left
                // side to 255 - 7 * 32 = 31, at the upper right.
                const float radians = angle * std::numbers::pi_v<float> / 180.0f;
                spellButton->transform().set_position(
                    {centre.x + r * std::cos(radians), centre.y + r * std::sin(radians), 60});
                spellButton->RefreshGeometry();
                angle += row.angleStep;
            }
        } else {
            LogHelper::LogDebugError("Action panel: no attack button to lay the spells around");
        }
    }
    // Gives the new icons their masks at once; Update would refresh them a frame later at best,
    // and in Character mode alone.
    UpdateSpellButtons();
}

void GameActionsPanel::UpdateSpellButtons() {
    auto hero = ZTContext::Hero();
    if (!hero) return;
    const auto weapon = hero->Weapon();
    for (std::size_t i = 0; i < SpellButtons.size() && i < SpellButtonsAnimators.size(); ++i) {
        const auto& spellButton = SpellButtons[i];
        const auto& look = SpellButtonsAnimators[i];
        if (!spellButton || !look || !spellButton->gameObject().activeInHierarchy()) continue;
        // A layout from a longer list (the hero lost spells since) leaves indexes past the end: skip them.
        if (look->CustomIndex < 0 || look->CustomIndex >= static_cast<int>(spells.size())) continue;
        GameCardSpell& spell = *spells[look->CustomIndex];
        const bool hasMana = spell.HasMagicToCast(*hero);
        const auto& required = spell.RequiredWeaponCategories;
        // An empty list fits any weapon and also bare hands; a list with entries never fits a hero
        // without a weapon.
        const bool weaponFits =
            required.empty() ||
            (weapon && std::find(required.begin(), required.end(), weapon->EquipmentSubCategory) != required.end());
        // This changes the spell itself and not just its look: after a switch to an unfitting
        // weapon the toggle stays off, even when the fitting weapon returns, until something turns
        // it on again.
        if (!weaponFits) spell.IsToggleActive = false;
        look->SetToggleActive(spell.IsToggle && spell.IsToggleActive);
        look->SetDisabled(!hasMana, !weaponFits);
        // A cooldown is drawn only for a spell that could otherwise be cast, and it uses the same
        // flag as missing mana. With 3 left of 12 the look gets 0.25 and 3; the zero test keeps
        // the division valid.
        if (weaponFits && hasMana && spell.CurrentCooldown > 0) {
            look->SetDisabled(true, false);
            if (spell.DisplayCooldownTime != 0)
                look->SetCooldownPct(spell.CurrentCooldown / spell.DisplayCooldownTime, spell.CurrentCooldown);
        }
    }
}

// Called in every control mode, and does nothing while the scene, its hero controller or the roll
// look is absent.
void GameActionsPanel::UpdateRollCooldown() {
    GameScene* scene = GameScene::Instance.get();
    if (!scene || !scene->heroController || !charActionRoll) return;
    charActionRoll->UpdateCharge(scene->heroController->GetRollingChargePct(),
                                 scene->heroController->IsRollingDisabled());
}

// A missing slot shows zeros and disables all three buttons. A standard exception is logged and
// skips the remaining steps here, but UpdateUI still goes on to the level-up badge.
void GameActionsPanel::UpdateInventoryCounters() {
    try {
        const auto& slot = ZTContext::Slot;
        if (txtPotionHPCount) txtPotionHPCount->set_text(std::to_string(slot ? slot->GetPotionsCount(true) : 0));
        if (txtPotionMPCount) txtPotionMPCount->set_text(std::to_string(slot ? slot->GetPotionsCount(false) : 0));
        if (btnInventory) UIHelper::SetDisabled(btnInventory.get(), !InventoryEnabled());
        if (charBtnPotionHP) UIHelper::SetDisabled(charBtnPotionHP.get(), !HPPotionsEnabled());
        if (charBtnPotionMP) UIHelper::SetDisabled(charBtnPotionMP.get(), !MPPotionsEnabled());
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

void GameActionsPanel::UpdatedLevelUp() {
    try {
        auto hero = ZTContext::Hero();
        Show(imgLevelUp, hero && (hero->AvailableStatsPoints > 0 || hero->AvailableSpellPoints > 0));
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
}

// Every portrait is cleared first, so one whose ally has gone does not keep showing it, even when
// there is no scene.
void GameActionsPanel::InitAllies() {
    for (const auto& portrait : alliesInfoPanels)
        if (portrait) portrait->SetCharacter(nullptr);
    GameScene* scene = GameScene::Instance.get();
    if (!scene) return;
    // Allies and portraits pair up by index. With three portraits and one ally the last two stay
    // cleared, a fourth ally is not shown, and a null controller leaves its own portrait empty
    // without shifting the others.
    const std::size_t count = std::min(scene->allyControllers.size(), alliesInfoPanels.size());
    for (std::size_t i = 0; i < count; ++i)
        if (scene->allyControllers[i] && alliesInfoPanels[i])
            alliesInfoPanels[i]->SetCharacter(scene->allyControllers[i]->Ally());
}

// The result tells whether the message was recognised, not whether the refresh worked: the refresh
// methods log standard exceptions themselves, so true is returned even then.
bool GameActionsPanel::HandleMessage(std::string_view message, const std::any&) {
    if (message == "HeroInventoryUpdated") {
        ++InventoryUpdates;
        HeroInventoryUpdated();
        return true;
    }
    if (message == "HeroLevelUpdated") {
        ++LevelUpdates;
        HeroLevelUpdated();
        return true;
    }
    return false;
}

}  // namespace kvl
