/*
 * Collects the choices for a new hero and turns them into a save slot once the player confirms.
 * Sex and body parts live in the hero object, which is replaced whenever the sex changes, while
 * the difficulty and the typed name stay outside it until the end. Button messages change one of
 * these and then refresh the matching widgets or the preview. ConfirmHeroClicked checks the name
 * and opens a dialog; its closing handler creates the slot and moves on to the intro.
 */
#include "scenes/shells/HeroCreationScene.h"

#include <any>
#include <array>

#include "core/context/ZTContext.h"
#include "core/helpers/ZTHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "core/texts/ZRes.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescribedFields.h"
#include "services/online/AnalyticsHelper.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(HeroCreationScene);

KVL2_DESCRIBED_FIELDS(HeroCreationScene, fields) {
    using S = HeroCreationScene;
    fields.Field("btnBack", &S::btnBack)
        .Field("btnSexMale", &S::btnSexMale)
        .Field("btnSexFemale", &S::btnSexFemale)
        .Field("btnSexMaleSelected", &S::btnSexMaleSelected)
        .Field("btnSexFemaleSelected", &S::btnSexFemaleSelected)
        .Field("btnDiffNormal", &S::btnDiffNormal)
        .Field("btnDiffHard", &S::btnDiffHard)
        .Field("btnDiffNightmare", &S::btnDiffNightmare)
        .Field("btnDiffEasy", &S::btnDiffEasy)
        .Field("btnDiffNormalSelected", &S::btnDiffNormalSelected)
        .Field("btnDiffHardSelected", &S::btnDiffHardSelected)
        .Field("btnDiffNightmareSelected", &S::btnDiffNightmareSelected)
        .Field("btnDiffEasySelected", &S::btnDiffEasySelected)
        .Field("lineDiffNormal", &S::lineDiffNormal)
        .Field("lineDiffHard", &S::lineDiffHard)
        .Field("lineDiffNightmare", &S::lineDiffNightmare)
        .Field("lineDiffEasy", &S::lineDiffEasy)
        .Field("txtDifficultyDesc", &S::txtDifficultyDesc)
        .Field("btnConfirmHero", &S::btnConfirmHero)
        .Field("txtHeroName", &S::txtHeroName)
        .Field("PartsPanel", &S::PartsPanel)
        .Field("displayEnv", &S::displayEnv);
}

namespace {

// The text-key suffix of each difficulty, in the order of their values.
constexpr std::array<std::string_view, 4> kDifficultySuffixes = {"normal", "hardcore", "nightmare", "easy"};
// Each key is looked up twice: alone for the caption, and with an underscore and a difficulty
// suffix for the value, as in "gamedifficultydeath_easy".
constexpr std::array<std::string_view, 3> kCaptionKeys = {"gamedifficultydeath", "gamedifficultyenemies",
                                                          "gamedifficultyrevive"};

// An empty text is blank too, since the search finds nothing. Only space, tab, carriage return and
// line feed count as blank here.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Returns true for the names handled here; others are left to the base class and its result.
bool HeroCreationScene::HandleMessage(std::string_view message, const std::any& argument) {
    if (message == "ButtonSexMaleClicked")
        ButtonSexMaleClicked();
    else if (message == "ButtonSexFemaleClicked")
        ButtonSexFemaleClicked();
    else if (message == "ButtonDifficultyNormalClicked")
        ButtonDifficultyNormalClicked();
    else if (message == "ButtonDifficultyHardClicked")
        ButtonDifficultyHardClicked();
    else if (message == "ButtonDifficultyNightmareClicked")
        ButtonDifficultyNightmareClicked();
    else if (message == "ButtonDifficultyEasyClicked")
        ButtonDifficultyEasyClicked();
    else if (message == "ButtonRandomizePartsClicked")
        ButtonRandomizePartsClicked();
    else if (message == "ConfirmHeroClicked")
        ConfirmHeroClicked();
    else if (message == "ButtonBackClicked")
        ButtonBackClicked();
    else
        return BaseUIScene::HandleMessage(message, argument);
    return true;
}

void HeroCreationScene::Start() {
    BaseUIScene::Start();
    Init();
    ZTHelper::CleanupMemory();
}

// The order matters: the sex is set before CreateNewHero reads it, and the hero exists before the
// parts panel and the preview receive it. An exception skips the remaining steps.
void HeroCreationScene::Init() {
    try {
        selectedSex = HeroSexes::Male;
        selectedDifficulty = ZTConsts::GameDifficulties::NORMAL;
        CreateNewHero(false);
        // The back button shows under the same condition that lets ButtonBackClicked leave: no
        // slot yet, or a slot still marked new.
        SetActive(btnBack.get(), !ZTContext::Slot || ZTContext::Slot->IsNewSlot);
        if (txtHeroName) txtHeroName->set_text(ZTContext::GetRandomHeroName());
        if (PartsPanel) partsToken_ = PartsPanel->HeroPartsChanged.Subscribe([this] { PartsPanel_HeroPartsChanged(); });
        UpdateCurrentSex();
        InitCurrentParts();
        UpdateDifficulty();
        UpdateHeroDisplay(false, false, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// The list of parts is copied before hero is reassigned, since that may release the old hero. Only
// the pointers are copied, so the new hero shares the part objects. With nothing kept, the new
// hero retains the parts it was created with.
void HeroCreationScene::CreateNewHero(bool keepCurrentParts) {
    std::vector<std::shared_ptr<PlayerHeroPart>> kept;
    if (keepCurrentParts && hero) kept = hero->HeroParts;
    hero = ZTContext::CreateNewPlayerHero(selectedSex == HeroSexes::Female);
    if (!kept.empty()) hero->HeroParts = std::vector<std::shared_ptr<PlayerHeroPart>>(kept.begin(), kept.end());
}

// A new hero is built for the new sex, so parts picked for the previous one are dropped. The typed
// name and the difficulty survive, as neither is held in the hero. selectedSex has to change first
// because CreateNewHero reads it.
void HeroCreationScene::SelectSex(HeroSexes sex) {
    try {
        selectedSex = sex;
        UpdateCurrentSex();
        CreateNewHero(false);
        InitCurrentParts();
        UpdateHeroDisplay(true, false, false);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroCreationScene::ButtonSexMaleClicked() { SelectSex(HeroSexes::Male); }
void HeroCreationScene::ButtonSexFemaleClicked() { SelectSex(HeroSexes::Female); }

// The number is just stored and displayed at this point; it is passed on only when the confirm
// dialog closes with yes.
void HeroCreationScene::SelectDifficulty(int difficulty) {
    selectedDifficulty = difficulty;
    UpdateDifficulty();
}

void HeroCreationScene::ButtonDifficultyNormalClicked() { SelectDifficulty(ZTConsts::GameDifficulties::NORMAL); }
void HeroCreationScene::ButtonDifficultyHardClicked() { SelectDifficulty(ZTConsts::GameDifficulties::HARDCORE); }
void HeroCreationScene::ButtonDifficultyNightmareClicked() { SelectDifficulty(ZTConsts::GameDifficulties::NIGHTMARE); }
void HeroCreationScene::ButtonDifficultyEasyClicked() { SelectDifficulty(ZTConsts::GameDifficulties::EASY); }

void HeroCreationScene::ButtonRandomizePartsClicked() {
    try {
        // The second argument is all that differs from InitCurrentParts, which passes false to
        // load the hero's parts as they are.
        if (PartsPanel) PartsPanel->SetHero(hero, true);
        UpdateHeroDisplay(false, true, true);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroCreationScene::PartsPanel_HeroPartsChanged() { UpdateHeroDisplay(false, true, true); }

// Each sex has a clickable button and a selected marker, and one of the two is active at a time.
// With Female chosen, the male button and the female marker show.
void HeroCreationScene::UpdateCurrentSex() {
    try {
        const bool female = selectedSex == HeroSexes::Female;
        SetActive(btnSexMale.get(), female);
        SetActive(btnSexMaleSelected.get(), !female);
        SetActive(btnSexFemale.get(), !female);
        SetActive(btnSexFemaleSelected.get(), female);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroCreationScene::InitCurrentParts() {
    if (PartsPanel) PartsPanel->SetHero(hero, false);
}

// The value is range-checked because it indexes the suffix array. For 3 the suffix is "easy", and
// each of the three lines joins a caption with its value in coloured bold markup. The break is
// added before every line but the first, so the text does not end in one.
std::string HeroCreationScene::DifficultyDescription(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(kDifficultySuffixes.size())) return {};
    const std::string_view suffix = kDifficultySuffixes[static_cast<std::size_t>(difficulty)];
    std::string text;
    for (std::string_view caption : kCaptionKeys) {
        if (!text.empty()) text += "\n";
        text += ZRes::GetString(std::string(caption)) + " <color=#f2d89d><b>" +
                ZRes::GetString(std::string(caption) + "_" + std::string(suffix)) + "</b></color>";
    }
    return text;
}

void HeroCreationScene::UpdateDifficulty() {
    try {
        // The row order has to follow the difficulty values and kDifficultySuffixes, because the
        // row index is compared with selectedDifficulty: 3 selects the last row, easy. The buttons
        // are tested for null since their game object is reached through them.
        const std::array<std::array<GameObject*, 3>, 4> rows = {{
            {btnDiffNormal ? &btnDiffNormal->gameObject() : nullptr, btnDiffNormalSelected.get(), lineDiffNormal.get()},
            {btnDiffHard ? &btnDiffHard->gameObject() : nullptr, btnDiffHardSelected.get(), lineDiffHard.get()},
            {btnDiffNightmare ? &btnDiffNightmare->gameObject() : nullptr, btnDiffNightmareSelected.get(),
             lineDiffNightmare.get()},
            {btnDiffEasy ? &btnDiffEasy->gameObject() : nullptr, btnDiffEasySelected.get(), lineDiffEasy.get()},
        }};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool selected = static_cast<int>(i) == selectedDifficulty;
            SetActive(rows[i][0], !selected);
            SetActive(rows[i][1], selected);
            SetActive(rows[i][2], selected);
        }
        SetText(txtDifficultyDesc.get(), DifficultyDescription(selectedDifficulty));
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Pass useExistingModel as true when only parts changed, and false for a new hero; the idle pose
// is set only in the second case, after SetHero has supplied the hero. The camera moves on every
// call, to the head or to the body.
void HeroCreationScene::UpdateHeroDisplay(bool playSpawnParticles, bool zoomToHead, bool useExistingModel) {
    try {
        if (!displayEnv) return;
        displayEnv->SetHero(hero, false, playSpawnParticles, false, useExistingModel);
        if (!useExistingModel) displayEnv->SetIdleHeroCreation();
        if (zoomToHead)
            displayEnv->ZoomToHead(0.4f);
        else
            displayEnv->ZoomToBody(0.3f);
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroCreationScene::ConfirmHeroClicked() {
    try {
        // A missing name field counts as an empty name, so it ends in the warning as well.
        const std::string typed = txtHeroName ? txtHeroName->text() : std::string();
        // A name of markup only would be stored empty: it is as blank as one of spaces.
        if (IsBlank(typed) || ZTContext::StoredHeroName(typed).empty()) {
            ShowAlertDialog("", ZRes::GetString("herocreateWarningName"), 600, 400);
            return;
        }
        ConfirmDialog* box = CreateConfirmDialog("", ZRes::GetString("herocreateConfirm"), ConfirmDialogSizes::Medium);
        confirmDlg = box;
        // The handler is attached before Show so that no answer can come too early for it. It
        // captures this, so the scene has to be alive when the dialog closes.
        box->ConfirmDialogClosed +=
            [this](ConfirmDialog& closed, bool result) { ConfirmDlg_ConfirmDialogClosed(closed, result); };
        box->Show();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void HeroCreationScene::ConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result) {
    try {
        if (result) {
            // The name is read from the field again, not carried over from ConfirmHeroClicked, and
            // goes through the same StoredHeroName conversion that was checked there.
            ZTContext::CreateNewGameSlot(hero, ZTContext::StoredHeroName(txtHeroName ? txtHeroName->text() : ""),
                                         selectedDifficulty);
            NavigateTo("IntroScene", false, false);
            // Analytics has its own guard: by now the slot is made and navigation requested, so a
            // failed log entry must not be reported as a failed creation.
            try {
                AnalyticsHelper::LogEvent("NewAdventure");
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
    // Reached after yes, after no and after a handled exception, so the dialog is removed in each
    // case. The reference is cleared first, which keeps ButtonBackClicked from consulting a
    // destroyed dialog.
    confirmDlg = nullptr;
    DestroyDialog(&box);
}

// While the confirm dialog is open this returns without consuming the Esc key. Otherwise the key
// is consumed even when a slot that is not new keeps the player on the screen.
void HeroCreationScene::ButtonBackClicked() {
    if (confirmDlg && confirmDlg->IsOpen()) return;
    if (!ZTContext::Slot || ZTContext::Slot->IsNewSlot) BaseUIScene::ButtonBackClicked();
    ZTContext::ConsumeEscKey();
}

}  // namespace kvl
