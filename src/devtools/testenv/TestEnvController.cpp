/*
 * Carries out numbered debugging actions on the current location scene and its hero.
 * ActionButtonClicked passes the number to Action and logs what is thrown, so the helpers can
 * simply throw when a scene, hero or camera is missing. The weapon actions move a type index and a
 * variant through a list, build a card from the pair, equip it and reload the hero; LoadSpell does
 * much the same with one index. The bot's speed is a global value, so a change to it outlasts this
 * component.
 */
#include "devtools/testenv/TestEnvController.h"

#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "camera/controller/KVCameraController.h"
#include "characters/hero/AutoModeHeroController.h"
#include "characters/hero/HeroController.h"
#include "characters/npc/AllyController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "data/cards/GameCardEquipmentHelper.h"
#include "data/cards/GameCardSpellHelper.h"
#include "engine/math/Mathf.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/postfx/Bloom.h"
#include "engine/render/postfx/PostProcessing.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/DescribedFields.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/gui/GUI.h"
#include "engine/ui/widgets/Text.h"
#include "game/scene/GameScene.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardSpell.h"
#include "rules/characters/CharEquipmentSlots.h"
#include "rules/characters/Hero.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(TestEnvController);

KVL2_DESCRIBED_FIELDS(TestEnvController, fields) {
    fields.Field("txtInfo", &TestEnvController::txtInfo)
        .Field("requestDrawAgentPath", &TestEnvController::requestDrawAgentPath)
        .Field("KeepOnCreation", &TestEnvController::KeepOnCreation);
}

namespace {

using Cards = ZTConsts::EquipCardTypes;

// Both percentages are fractions of an ally's maximum health, not of what is left.
constexpr float kAlliesHurtPct = 0.4f;
constexpr float kLivingAlliesHurtPct = 0.7f;
constexpr float kHeroStunSeconds = 2;
constexpr std::size_t kMostSpellsKept = 7;

// A stream prints a speed of 1 as "1", where std::to_string would give "1.000000".
std::string SpeedText() {
    std::ostringstream text;
    text << ZTConsts::AUTOMODE_TIME_SCALE;
    return "Speed: " + text.str();
}

// Throws instead of returning null, so callers can use the result unchecked.
std::shared_ptr<Hero> RequireHero() {
    auto hero = ZTContext::Hero();
    if (!hero) throw std::logic_error("there is no hero");
    return hero;
}

}  // namespace

// NextType and NextVariant step through these lists in the order given. The Unarmed that closes
// the firearms is the entry on which EquipFirearm empties the slot.
TestEnvController::TestEnvController()
    : equipTypes{Cards::SamuraiKatana1H, Cards::SamuraiKatana2H, Cards::SamuraiBow,     Cards::FantasyMace1H,
                 Cards::FantasyMace2H,   Cards::FantasyAxe1H,    Cards::FantasyAxe2H,   Cards::FantasyStaff1H,
                 Cards::FantasyStaff2H,  Cards::FantasyBow,      Cards::FantasySword1H, Cards::FantasySword2H,
                 Cards::FantasyShield,   Cards::FantasySpear2H},
      firearmTypes{Cards::ModernPistol,    Cards::ModernRevolver, Cards::ModernSmg,      Cards::ModernRifle,
                   Cards::ModernShotgun,   Cards::ModernRocket,   Cards::ModernSniper,   Cards::ModernMachinegun,
                   Cards::WesternRevolver, Cards::WesternRifle,   Cards::WesternShotgun, Cards::WesternAxe1H,
                   Cards::WesternMace1H,   Cards::WesternMace2H,  Cards::WesternSpear2H, Cards::WesternBow,
                   Cards::WesternRevolver, Cards::Unarmed},
      scenesToTest{"A1O1", "A1O1P1", "A1O1S1", "A1O3P1", "A1O2P1", "A1O2"} {}

const std::vector<std::string>& TestEnvController::SceneNames() {
    static const std::vector<std::string> names = {"50_FantasyOpenWorld", "05_FantasyCity1",
                                                   "07_FantasyDungeon1",  "10_FantasyVikingsVillage1",
                                                   "01_SamuraiOpenWorld", "02_SamuraiCity1"};
    return names;
}

void TestEnvController::Awake() {
    // Runs before the check below, so the context is initialised even when the bench is about to
    // be destroyed.
    ZTContext::Initialize();
    if (!KeepOnCreation) Destroy(gameObject());
}

void TestEnvController::Start() { SetInfo(SpeedText()); }

// The scene aid: the bot agent's path, corner to corner.
void TestEnvController::OnGUI() {
    // This runs on each GUI pass, so a missing scene or bot just ends it, where Scene() would
    // throw.
    if (!requestDrawAgentPath || !GameScene::Instance || !GameScene::Instance->amController) return;
    const auto& agent = GameScene::Instance->amController->agent;
    if (!agent || !agent->hasPath()) return;
    const auto& corners = agent->path().corners();
    // Each line joins a corner to the one before it: four corners give three lines, and none or
    // one gives nothing.
    for (std::size_t i = 1; i < corners.size(); ++i) GUI::DrawLine(corners[i - 1], corners[i], Color::red);
}

GameScene& TestEnvController::Scene() {
    if (!GameScene::Instance) throw std::logic_error("there is no location scene");
    return *GameScene::Instance;
}

void TestEnvController::SetInfo(const std::string& text) {
    if (txtInfo) txtInfo->set_text(text);
}

// Only exceptions derived from std::exception are caught; the other public methods do not pass
// through here and have no such net.
void TestEnvController::ActionButtonClicked(int actionNumber) {
    try {
        Action(actionNumber);
    } catch (const std::exception& e) {
        Debug::LogError(e.what(), this);
    }
}

// The numbers are not continuous: 103 and whatever else is not listed fall to the default and do
// nothing.
void TestEnvController::Action(int actionNumber) {
    switch (actionNumber) {
        case 1:
            HurtAllies();
            break;
        case 2:
            Scene().AutoCompleteTask();
            break;
        case 3:
            StunHero();
            break;
        case 4:
            HurtLivingAllies();
            break;
        case 5:
            LoadSpell(-1);
            break;
        case 6:
            LoadSpell(1);
            break;
        // The step changes the index and variant by reference, and EquipMelee then reads them from
        // the fields, so it has to come first.
        case 7:
            NextVariant(equipTypes, equipIdx, equipVariantIdx);
            EquipMelee();
            break;
        case 8:
            NextType(equipTypes, equipIdx, equipVariantIdx);
            EquipMelee();
            break;
        case 9:
            NextVariant(firearmTypes, firearmIdx, firearmVariantIdx);
            EquipFirearm();
            break;
        case 10:
            NextType(firearmTypes, firearmIdx, firearmVariantIdx);
            EquipFirearm();
            break;
        case 11:
            TogglePostProcessing();
            break;
        case 101:
            ChangeSpeed(1);
            break;
        case 102:
            ChangeSpeed(-1);
            break;
        case 104:
            Scene().KillAllEnemies(false);
            break;
        case 105: {
            GameScene& scene = Scene();
            // The routine is started on the scene, not on the bench whose object it is given.
            scene.StartRoutine(scene.DisableTestControllerTimed(Ref<GameObject>(&gameObject())));
            break;
        }
        default:
            break;
    }
}

void TestEnvController::HurtAllies() {
    GameScene& scene = Scene();
    // Comes before the loop, so that the allies are activated before they are hurt.
    scene.ActivateAllies();
    for (const auto& ally : scene.allyControllers) {
        if (!ally || !ally->Char) continue;
        // The cast cuts off the fraction: a maximum of 99 gives 39.6 and so a loss of 39.
        ally->RemoveHealthPoints(static_cast<int>(ally->Char->GetMaxHealthPoints() * kAlliesHurtPct), nullptr, false,
                                 false);
    }
}

void TestEnvController::HurtLivingAllies() {
    for (const auto& ally : Scene().allyControllers) {
        if (!ally || !ally->Char || ally->IsDead()) continue;
        // Rounds to the nearest whole number, unlike HurtAllies: a maximum of 98 gives 68.6 and so
        // a loss of 69. Dead allies are skipped and nobody is activated first.
        ally->RemoveHealthPoints(Mathf::RoundToInt(ally->Char->GetMaxHealthPoints() * kLivingAlliesHurtPct), nullptr,
                                 false, false);
    }
}

// The only action whose error carries a prefix of its own.
void TestEnvController::StunHero() {
    try {
        GameScene& scene = Scene();
        scene.StunTarget(nullptr, scene.heroController.get(), kHeroStunSeconds);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("ERROR: ") + e.what(), this);
    }
}

// From the start (index -1) the first type's first variant comes up.
void TestEnvController::NextVariant(const std::vector<Cards>& types, int& idx, int& variant) {
    if (types.empty()) return;
    if (idx < 0) idx = 0;
    // With three variants, variant 3 becomes 4, which is past the count, so the next type comes up
    // at variant 1; after the last type the modulo returns to the first. The next type's count is
    // not consulted, so each type is taken to have at least one variant.
    ++variant;
    if (variant > GameCardEquipmentHelper::GetEquipmentTotalVariantsCount(types[idx])) {
        idx = (idx + 1) % static_cast<int>(types.size());
        variant = 1;
    }
}

void TestEnvController::NextType(const std::vector<Cards>& types, int& idx, int& variant) {
    if (types.empty()) return;
    // The start value -1 becomes 0, the first type. In a list of 14, index 13 becomes 14 and wraps
    // to 0. Setting the variant to 1 keeps it valid for the new type, whose count may be smaller.
    idx = (idx + 1) % static_cast<int>(types.size());
    variant = 1;
}

void TestEnvController::EquipMelee() {
    // The index is still negative if the list was empty and the step did nothing; indexing with it
    // would be out of bounds.
    if (equipIdx < 0) return;
    RequireHero()->EquipItem(std::make_shared<GameCardEquipment>(equipTypes[equipIdx], equipVariantIdx, 1,
                                                                 ZTConsts::EquipRarities::B_ShopNormalGoldOnly),
                             true);
    // Follows the change of equipment, so that the reload finds the new weapon on the hero.
    Scene().ReloadCurrentHero();
}

void TestEnvController::EquipFirearm() {
    if (firearmIdx < 0) return;
    const auto hero = RequireHero();
    const Cards type = firearmTypes[firearmIdx];
    // Unarmed is not equipped as a card: it removes the firearm the hero carries, if there are
    // slots. The hero is reloaded in both cases.
    if (type == Cards::Unarmed) {
        if (hero->EquipmentSlots) hero->EquipmentSlots->Remove(ZTConsts::EquipCategories::Firearm);
    } else {
        hero->EquipItem(std::make_shared<GameCardEquipment>(type, firearmVariantIdx, 1,
                                                            ZTConsts::EquipRarities::B_ShopNormalGoldOnly),
                        true);
    }
    Scene().ReloadCurrentHero();
}

void TestEnvController::TogglePostProcessing() {
    GameScene& scene = Scene();
    Camera* camera = scene.gameCamera ? scene.gameCamera->GetCamera() : nullptr;
    if (!camera) throw std::logic_error("the game camera has no camera");
    auto* postProcessing = camera->GetComponent<PostProcessing>();
    auto* bloom = camera->GetComponent<Bloom>();
    // Both components are checked before either is changed, so a failure leaves the picture as it
    // was.
    if (!postProcessing || !bloom) throw std::logic_error("the game camera has no post-processing or bloom");
    postProcessing->set_enabled(!postProcessing->enabled());
    // Reads the state just set, so bloom always ends up opposite to post-processing. If both were
    // on, post-processing goes off and bloom stays on.
    bloom->set_enabled(!postProcessing->enabled());
    SetInfo(std::string("PP ENABLED: ") + (postProcessing->enabled() ? "True" : "False"));
}

// Below 0 the speed becomes 1, so that 1 goes to 0 and 0 back to 1.
void TestEnvController::ChangeSpeed(int step) {
    // There is no upper limit. Stepping down from 0.5 gives -0.5, which the next line turns into
    // 1.
    ZTConsts::AUTOMODE_TIME_SCALE += static_cast<float>(step);
    if (ZTConsts::AUTOMODE_TIME_SCALE < 0) ZTConsts::AUTOMODE_TIME_SCALE = 1;
    SetInfo(SpeedText());
}

// An exception goes to the caller when this is called directly, and to the log when it comes
// through Action.
void TestEnvController::LoadSpell(int step) {
    const auto spells = GameCardSpellHelper::GetSpellsByCategory(ZTConsts::SpellCategories::enemies, 1);
    if (spells.empty()) return;
    // With five spells, a step of 1 from the initial -1 gives 0, while a step of -1 gives -2 and
    // wraps to the last, 4. Going up from 4 gives 5 and wraps to 0.
    currentSpellIdx += step;
    if (currentSpellIdx < 0) currentSpellIdx = static_cast<int>(spells.size()) - 1;
    if (currentSpellIdx >= static_cast<int>(spells.size())) currentSpellIdx = 0;
    const auto& spell = spells[currentSpellIdx];
    std::string line = "SPELL IDX: " + std::to_string(currentSpellIdx) + "  SPELL: " + EnumName(spell->SpellType) +
                       "  NAME: " + spell->Name;
    if (spell->SpellCategory != ZTConsts::SpellCategories::enemies) line += "   DESC: " + spell->Description;
    LogHelper::LogDebug(line, this);

    // The index has already moved and the line is logged, so a missing hero stops the loading but
    // not the step.
    const auto hero = RequireHero();
    // The size is tested before the new spell is added: seven spells grow to eight, and the next
    // load empties the list and starts again with one.
    if (hero->Spells.size() > kMostSpellsKept) hero->Spells = {};
    hero->Spells.push_back(spell);
    // Numbers all bindings afresh from 1 in list order, so the third spell gets 3. An empty entry
    // is skipped but still uses up its number.
    for (std::size_t i = 0; i < hero->Spells.size(); ++i)
        if (hero->Spells[i]) hero->Spells[i]->ButtonBinding = static_cast<int>(i) + 1;
    Scene().ReloadCurrentHero();
}

void TestEnvController::LoadSceneNumber(int n) {
    const auto& names = SceneNames();
    // Numbers count from 1 and the list from 0: 1 loads names[0] and 6 loads names[5].
    if (n < 1 || n > static_cast<int>(names.size())) return;
    SceneManager::LoadScene(names[n - 1]);
}

void TestEnvController::ApplyHeroSize(bool big) {
    // Without a scene or hero this does nothing, where Scene() would throw.
    if (GameScene::Instance && GameScene::Instance->heroController)
        GameScene::Instance->heroController->SetBoneSize(big);
}

void TestEnvController::ChangeHeroSize(float v) {
    if (!GameScene::Instance || !GameScene::Instance->heroController || !GameScene::Instance->heroController->Visual)
        return;
    Transform& visual = GameScene::Instance->heroController->Visual->transform();
    // The amount is added to the current scale, so repeated calls add up: 1 with v at 0.5 becomes
    // 1.5, then 2. A negative v shrinks the model.
    const Vector3 scale = visual.localScale() + Vector3(v, v, v);
    visual.set_localScale(scale);
    std::ostringstream text;
    // Only x is shown; it stands for all three axes as long as the scale was uniform to begin
    // with.
    text << scale.x;
    SetInfo(text.str());
}

}  // namespace kvl
