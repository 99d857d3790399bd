// The action panel's template: the event system, the input rig with its canvas and scaler, the gamepad
// manager, the common group and the four mode groups with every control the panel looks up, each bound to
// the named input its reader polls. Positions are in canvas units of a 1280 x 720 reference screen.

#include <array>
#include <string>

#include "engine/input/GamepadManager.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInputRig.h"
#include "engine/input/TouchPad.h"
#include "engine/input/TouchStick.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/images/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/actions/GameActionsPanel.h"
#include "hud/actions/GameActionsRollButton.h"
#include "hud/actions/GameActionsWeaponButton.h"
#include "hud/panels/HudPanelParts.h"
#include "scenes/widgets/TouchButtonAnimatorExtended.h"

namespace kvl {

namespace {

// Both anchors share one point, so size is the full size and position runs from that point to the
// object's centre. An 80-wide button at TopRight with -60, -60 is centred at 1220, 660 on the
// reference screen, 20 units from both edges.
RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.UseTransform<RectTransform>();
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_pivot({0.5f, 0.5f});
    rect.set_anchoredPosition(position);
    rect.set_sizeDelta(size);
    return rect;
}

// Anchors at opposite corners with no extra size make the group as large as its parent, so the
// corner anchors of its children refer to the parent's corners.
GameObject& Group(GameObject& parent, const char* name) {
    GameObject& group = parent.AddChild(name);
    auto& rect = group.UseTransform<RectTransform>();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    rect.set_sizeDelta({0, 0});
    return group;
}

// Two strings tie a button to the panel: InitGUI finds it by name, and Update polls its input. The
// Image is also where InitCurrentWeapon puts the attack icon.
TouchButton& Button(GameObject& parent, const char* name, const char* input, Vector2 anchor, Vector2 position,
                    float size = 96) {
    GameObject& object = parent.AddChild(name);
    Rect(object, anchor, position, {size, size});
    object.AddComponent<Image>();
    auto& button = object.AddComponent<TouchButton>();
    button.inputName = input;
    return button;
}

Text& Label(GameObject& parent, const char* name, Vector2 anchor, Vector2 position) {
    GameObject& object = parent.AddChild(name);
    Rect(object, anchor, position, {60, 30});
    return object.AddComponent<Text>();
}

// A region covers a fraction of its parent and so grows with the screen. The move region, up to
// 0.4 and 0.6, measures 512 x 432 on the reference screen.
template <typename T>
T& Region(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = parent.AddChild(name);
    auto& rect = object.UseTransform<RectTransform>();
    rect.set_anchorMin(anchorMin);
    rect.set_anchorMax(anchorMax);
    rect.set_sizeDelta({0, 0});
    object.AddComponent<Image>();
    return object.AddComponent<T>();
}

// Anchors are fractions of the parent, with x to the right and y upwards, so offsets from the top
// or right edge are negative.
constexpr Vector2 TopLeft{0, 1}, TopRight{1, 1}, BottomRight{1, 0}, BottomLeft{0, 0};

void Common(GameObject& canvas) {
    GameObject& common = Group(canvas, "PnlCommon");
    Button(common, "BtnInventory", "Inventory", TopRight, {-200, -60}, 80);
    Label(common, "TxtInventoryCount", TopRight, {-170, -90});
    Button(common, "BtnHeroManagement", "HeroManagement", TopRight, {-290, -60}, 80);
    Button(common, "BtnPause", "PauseGame", TopRight, {-60, -60}, 80);
    Button(common, "BtnWorldMap", "WorldMap", TopRight, {-380, -60}, 80);
    // The minimap frame opens the world map; the button of its own stays hidden.
    Button(common, "BtnMinimap", "WorldMap", TopLeft, {110, -110}, 180);
    // Sits on the upper right corner of the hero-management button, which reaches to -250, -20.
    // UpdatedLevelUp decides whether it shows.
    GameObject& badge = common.AddChild("ImgLevelUp");
    Rect(badge, TopRight, {-260, -30}, {28, 28});
    badge.AddComponent<Image>();
}

void Character(GameObject& canvas) {
    GameObject& character = Group(canvas, "PnlCharacter");
    Region<TouchStick>(character, "CharMoveRegion", {0, 0}, {0.4f, 0.6f});
    // Starts at 0.4, exactly where the move region ends, so the two do not overlap.
    auto& camera = Region<TouchPad>(character, "CharCameraRegion", {0.4f, 0}, {1, 0.8f});
    camera.horizontalAxisName = "CameraHorizontal";
    // An area without an image, spanning 50 to 350 both ways, that GetMoveRegion hands out.
    GameObject& help = character.AddChild("HelpMoveRegion");
    Rect(help, BottomLeft, {200, 200}, {300, 300});

    Button(character, "CharBtnAttack", "Attack", BottomRight, {-120, 120}, 160);
    Button(character, "CharBtnChangeWeapon", "ChangeWeapon", BottomRight, {-300, 60}, 80);
    TouchButton& roll = Button(character, "CharBtnRoll", "Roll", BottomRight, {-60, 300}, 88);
    // Has to be on the button's own object, where InitGUI looks for it. Its button and images are
    // handed over here because it does not search for them.
    auto& rollLook = roll.gameObject().AddComponent<GameActionsRollButton>();
    rollLook.btn = &roll;
    GameObject& charge = roll.gameObject().AddChild("ImgCharge");
    Rect(charge, {0.5f, 0.5f}, {0, 0}, {88, 88});
    rollLook.ChargeImage = &charge.AddComponent<Image>();
    GameObject& disabled = roll.gameObject().AddChild("ImgDisabled");
    Rect(disabled, {0.5f, 0.5f}, {0, 0}, {88, 88});
    rollLook.DisabledImage = &disabled.AddComponent<Image>();
    // Agrees with IsDisabled, which starts false: UpdateCharge would not hide the overlay before
    // the flag had changed once.
    disabled.SetActive(false);

    // Uses the same count and numbering as InitGUI, so button n serves the spells whose
    // ButtonBinding is n.
    for (int n = 1; n <= GameActionsPanel::SpellButtonCount; ++n) {
        const std::string name = "CharBtnCast" + std::to_string(n);
        const std::string input = "Cast" + std::to_string(n);
        // All of them start at the attack button's place; InitSpellButtons gives those it shows
        // their position and size.
        TouchButton& cast = Button(character, name.c_str(), input.c_str(), BottomRight, {-120, 120}, 92);
        // The look finds its parts by name: the frames beside it, the image, masks and seconds below it.
        for (const char* part : {"Frame", "FrameActive"}) {
            GameObject& frame = cast.gameObject().AddChild(part);
            Rect(frame, {0.5f, 0.5f}, {0, 0}, {92, 92});
            frame.AddComponent<Image>();
        }
        GameObject& lookObject = cast.gameObject().AddChild("Look");
        Rect(lookObject, {0.5f, 0.5f}, {0, 0}, {92, 92});
        for (const char* part : {"ButtonImage", "DisabledMask", "NotAllowedMask"}) {
            GameObject& child = lookObject.AddChild(part);
            Rect(child, {0.5f, 0.5f}, {0, 0}, {92, 92});
            child.AddComponent<Image>();
        }
        Label(lookObject, "TxtCooldownTime", {0.5f, 0.5f}, {0, 0});
        // Added once its parts exist, as it finds them by name.
        lookObject.AddComponent<TouchButtonAnimatorExtended>().button = &cast;
        cast.gameObject().SetActive(false);
    }

    TouchButton& hp = Button(character, "CharBtnPotionHP", "QuickHP", BottomRight, {-420, 60}, 72);
    // The count is a child of the button and so disappears with it; the panel still finds it,
    // searching by name from the root.
    Label(hp.gameObject(), "TxtPotionHPCount", BottomRight, {-10, 10});
    TouchButton& mp = Button(character, "CharBtnPotionMP", "QuickMP", BottomRight, {-500, 60}, 72);
    Label(mp.gameObject(), "TxtPotionMPCount", BottomRight, {-10, 10});
    Button(character, "CharBtnReload", "ReloadWeapon", BottomRight, {-300, 150}, 72).gameObject().SetActive(false);

    GameObject& bar = character.AddChild("WeaponBar");
    Rect(bar, BottomRight, {-300, 240}, {120, 60});
    auto& weaponBar = bar.AddComponent<GameActionsWeaponButton>();
    GameObject& icon = bar.AddChild("ImgWeapon");
    // The icon spans 2 to 58 of the bar's 120 units and the ammo text 60 to 120, so they lie side
    // by side.
    Rect(icon, {0, 0.5f}, {30, 0}, {56, 56});
    weaponBar.weaponIcon = &icon.AddComponent<Image>();
    weaponBar.txtAmmo = &Label(bar, "TxtAmmo", {1, 0.5f}, {-30, 0});

    // The vehicle and boat buttons press the same input, while the horse has one of its own. The
    // three stand in a row 90 units apart, which leaves 10 between them.
    Button(character, "CharBtnEnterVehicle", "EnterExitVehicle", BottomRight, {-300, 330}, 80)
        .gameObject()
        .SetActive(false);
    Button(character, "CharBtnEnterBoat", "EnterExitVehicle", BottomRight, {-390, 330}, 80)
        .gameObject()
        .SetActive(false);
    Button(character, "CharBtnEnterHorse", "EnterExitHorse", BottomRight, {-480, 330}, 80)
        .gameObject()
        .SetActive(false);

    // The panel gathers the portraits below this container by type, not by name, and their number
    // limits how many allies are shown.
    GameObject& allies = Group(character, "PnlAlliesContainer");
    for (const char* name : {"PnlAlly1", "PnlAlly2", "PnlAlly3"}) {
        GameObject& portrait = allies.AddChild(name);
        Rect(portrait, TopLeft, {60, -260}, {80, 80});
        hud_parts::CharacterInfo(portrait, true);
    }
}

// A driven group: steering on the left, throttle on the right, the exit above it; the button names and their
// named inputs in that order.
GameObject& Driven(GameObject& canvas, const char* group, const std::array<const char*, 5>& names,
                   const std::array<const char*, 5>& inputs) {
    GameObject& driven = Group(canvas, group);
    // Index i ties name, input, anchor and position together, so a new control needs an entry in
    // all four lists. Index 4 is the exit, the one made smaller below.
    const Vector2 anchors[] = {BottomLeft, BottomLeft, BottomRight, BottomRight, BottomRight};
    const Vector2 positions[] = {{100, 100}, {240, 100}, {-100, 100}, {-240, 100}, {-100, 260}};
    for (std::size_t i = 0; i < names.size(); ++i)
        Button(driven, names[i], inputs[i], anchors[i], positions[i], i == 4 ? 80.0f : 96.0f);
    // The vehicle, boat and horse groups start hidden and the character group does not, which
    // matches the panel's initial Mode before any SetMode.
    driven.SetActive(false);
    return driven;
}

void Vehicle(GameObject& canvas) {
    GameObject& vehicle =
        Driven(canvas, "PnlVehicle",
               {"VehicleBtnLeft", "VehicleBtnRight", "VehicleBtnGas", "VehicleBtnBrake", "VehicleBtnExitVehicle"},
               {"VehicleLeft", "VehicleRight", "VehicleGas", "VehicleBrake", "EnterExitVehicle"});
    // Added to the returned group, so it is shown and hidden with the steering. Its lower edge is
    // at 216 on the reference screen, above the steering buttons, which end at 148.
    Region<TouchPad>(vehicle, "VehicleCameraRegion", {0.3f, 0.3f}, {1, 0.8f});
}

// Needs nothing beyond the five buttons: the panel looks up no camera region for the boat.
void Boat(GameObject& canvas) {
    Driven(canvas, "PnlBoat", {"boatBtnLeft", "boatBtnRight", "boatBtnForward", "boatBtnBack", "boatBtnExitBoat"},
           {"BoatLeft", "BoatRight", "BoatForward", "BoatBack", "EnterExitVehicle"});
}

// Built without Driven, as it has no steering or throttle; the jump button takes the attack
// button's place.
void Horse(GameObject& canvas) {
    GameObject& horse = Group(canvas, "PnlHorse");
    Button(horse, "HorseBtnJump", "HorseJump", BottomRight, {-120, 120}, 140);
    Region<TouchPad>(horse, "HorseCameraRegion", {0.3f, 0.3f}, {1, 0.8f});
    horse.SetActive(false);
}

}  // namespace

// The controls bring the scene's UI event system with them.
KVL2_TEMPLATE("GameScene/CONTROLS", [](GameObject& root) {
    GameObject& canvasObject = hud_parts::ControlsRig(root);
    Common(canvasObject);
    Character(canvasObject);
    Vehicle(canvasObject);
    Boat(canvasObject);
    Horse(canvasObject);
    // The panel last, so that it finds the whole tree when it wakes.
    root.AddComponent<GameActionsPanel>();
});

}  // namespace kvl
