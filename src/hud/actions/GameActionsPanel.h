#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInputRig.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchStick.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/actions/GameActionsRollButton.h"
#include "hud/actions/GameActionsWeaponButton.h"
#include "hud/panels/GameCharacterInfoPanel.h"
#include "scenes/widgets/TouchButtonAnimatorExtended.h"

namespace kvl {

class GameCardEquipment;
class GameCardSpell;
class RectTransform;

// The touch HUD of a location: shows the control group of the current mode, turns the scene's requests into
// shown or hidden controls, turns presses of the menu and potion inputs into events the scene answers, and
// keeps the spell arc, cooldowns, roll charge, weapon bar, potion counters, ally portraits and level-up badge
// up to date. Controls the template lacks stay empty and are skipped wherever they are used.
class GameActionsPanel : public Behaviour {
public:
    /// The panel of the live location; it expires with its scene.
    static inline Ref<GameActionsPanel> Instance;

    ZTConsts::GameControlModes Mode = ZTConsts::GameControlModes::Character;
    Ref<GameObject> PnlCommon, PnlCharacter, PnlVehicle, PnlBoat, PnlHorse, PnlAlliesContainer;

    Event<> OpenInventoryClicked;
    Event<> QuickHpPotionClicked;
    Event<> QuickMpPotionClicked;
    Event<> HeroManagementClicked;
    Event<> PauseClicked;
    Event<> WorldMapClicked;
    Event<> ReloadWeaponClicked;

    Ref<TouchInputRig> rig;
    Ref<Canvas> rigCanvas;
    Ref<CanvasScaler> rigCanvasScaler;
    Ref<GamepadManager> padManager;
    Ref<TouchButton> vehicleBtnLeft, vehicleBtnRight, vehicleBtnGas, vehicleBtnBrake, vehicleBtnExitVehicle;
    Ref<TouchPad> vehicleCameraRegion;
    Ref<TouchButton> boatBtnLeft, boatBtnRight, boatBtnForward, boatBtnBack, boatBtnExitBoat;
    Ref<TouchButton> horseBtnJump;
    Ref<TouchPad> horseCameraRegion;
    Ref<TouchStick> charMoveRegion;
    Ref<TouchPad> charCameraRegion;
    Ref<TouchButton> charBtnAttack, charBtnChangeWeapon, charBtnEnterVehicle, charBtnEnterBoat, charBtnEnterHorse,
        charBtnRoll;
    Ref<GameActionsRollButton> charActionRoll;
    Ref<TouchButton> charBtnPotionHP, charBtnPotionMP, charBtnReload;
    Ref<GameActionsWeaponButton> charWeaponBar;
    std::vector<Ref<GameCharacterInfoPanel>> alliesInfoPanels;
    Ref<TouchButton> btnInventory, btnHeroManagement, btnPause, btnWorldMap;
    Ref<GameObject> helpMoveRegion;
    Ref<Image> imgLevelUp;
    Ref<Text> txtPotionHPCount, txtPotionMPCount;
    std::vector<std::shared_ptr<GameCardSpell>> spells;
    std::shared_ptr<GameCardEquipment> currentWeapon, currentFirearm;
    bool IsHorseChase = false;
    bool isWorldMapEnabled = false;
    std::vector<Ref<TouchButton>> SpellButtons;
    std::vector<Ref<TouchButtonAnimatorExtended>> SpellButtonsAnimators;

    /// Spell buttons there are on the arc.
    static constexpr int SpellButtonCount = 8;

    /// A row of the spell arc: button size, gap to the attack button, first angle and step (degrees).
    struct ArcRow {
        float size, gap, firstAngle, angleStep;
    };
    /// The arc for a number of castable spells (at least 1).
    static ArcRow ArcFor(int spellCount);

    /// Shows the group of the control mode.
    void SetMode(ZTConsts::GameControlModes controlMode);
    /// Shows or hides the hero's action controls, with the second flag also the movement and menu controls.
    void SetActionsEnabled(bool enabled, bool applyToCommonButtons);
    /// Shows or hides the whole input rig: its canvas and the gamepad manager.
    void SetControlsEnabled(bool isEnabled);
    /// The horse-chase layout hides the hero-management and inventory buttons and the allies.
    void SetHorseChase(bool isHorseChase);
    void SetEnterVehicleEnabled(bool enabled);
    void SetEnterBoatEnabled(bool enabled);
    void SetEnterHorseEnabled(bool enabled);
    void SetExitVehicleEnabled(bool enabled);
    void SetExitBoatEnabled(bool enabled);
    void SetInventoryEnabled(bool enabled);
    /// Allows the world-map button for the rest of the scene and shows it.
    void SetWorldMapEnabled();
    /// Refreshes allies, spell buttons, weapon, potion counters and the level-up badge.
    void UpdateUI();
    /// Re-reads the hero's weapon and firearm.
    void InitCurrentWeapon();
    void UpdateWeaponUI() { InitCurrentWeapon(); }
    RectTransform* GetBtnHeroManagement() const;
    RectTransform* GetMoveRegion() const;
    RectTransform* GetBtnAttack() const;
    TouchButton* GetBtnWorldMap() const { return btnWorldMap.get(); }
    void Destroy();

    /// The slot holds at least one consumable item.
    bool InventoryEnabled() const;
    bool HPPotionsEnabled() const;
    bool MPPotionsEnabled() const;
    bool FirearmAvailable() const { return currentFirearm != nullptr; }
    /// The current weapon has a clip.
    bool ReloadAvailable() const;

    /// Lays the hero's castable spells out on the arc around the attack button.
    void InitSpellButtons();
    /// The spell buttons' mana, weapon, toggle and cooldown looks.
    void UpdateSpellButtons();
    void UpdateRollCooldown();
    void UpdateInventoryCounters();
    void UpdatedLevelUp();
    void InitAllies();

    void HeroInventoryUpdated() { UpdateInventoryCounters(); }
    void HeroLevelUpdated() { UpdatedLevelUp(); }
    /// "HeroInventoryUpdated" refreshes the potion counters, "HeroLevelUpdated" the level-up badge.
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Refreshes the scene asked for and messages received, kept for the scene's own checks.
    int UpdatesAsked = 0;
    int InventoryUpdates = 0;
    int LevelUpdates = 0;

private:
    void InitGUI();
    void HideSpellButtons();
};

}  // namespace kvl
