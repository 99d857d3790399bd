#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "rules/characters/Hero.h"
#include "scenes/dialogs/ConfirmDialog.h"
#include "scenes/framework/BaseUIScene.h"
#include "screens/hero/HeroCreationPartsPanel.h"
#include "screens/stages/HeroDisplayEnv.h"

namespace kvl {

/// The hero's sex chosen on the creation screen.
enum class HeroSexes : int { Male = 0, Female = 1 };

// The new-game screen: sex and body parts on a preview, a name and one of four difficulties; after a
// confirmation a new save slot is made and the intro follows.
class HeroCreationScene : public BaseUIScene {
public:
    Ref<Button> btnBack;
    Ref<Button> btnSexMale;
    Ref<Button> btnSexFemale;
    Ref<GameObject> btnSexMaleSelected;
    Ref<GameObject> btnSexFemaleSelected;
    Ref<Button> btnDiffNormal;
    Ref<Button> btnDiffHard;
    Ref<Button> btnDiffNightmare;
    Ref<Button> btnDiffEasy;
    Ref<GameObject> btnDiffNormalSelected;
    Ref<GameObject> btnDiffHardSelected;
    Ref<GameObject> btnDiffNightmareSelected;
    Ref<GameObject> btnDiffEasySelected;
    Ref<GameObject> lineDiffNormal;
    Ref<GameObject> lineDiffHard;
    Ref<GameObject> lineDiffNightmare;
    Ref<GameObject> lineDiffEasy;
    Ref<Text> txtDifficultyDesc;
    Ref<Button> btnConfirmHero;
    Ref<InputField> txtHeroName;
    Ref<HeroCreationPartsPanel> PartsPanel;
    Ref<HeroDisplayEnv> displayEnv;

    /// The hero being built; nothing is stored before the player confirms.
    std::shared_ptr<kvl::Hero> hero;
    HeroSexes selectedSex = HeroSexes::Male;
    /// One of ZTConsts::GameDifficulties.
    int selectedDifficulty = 0;
    Ref<ConfirmDialog> confirmDlg;

    /// The three-line description of a difficulty; empty for a value that is none.
    static std::string DifficultyDescription(int difficulty);

    void Start() override;
    void ButtonBackClicked() override;
    bool HandleMessage(std::string_view message, const std::any& argument) override;

    void ButtonSexMaleClicked();
    void ButtonSexFemaleClicked();
    void ButtonDifficultyNormalClicked();
    void ButtonDifficultyHardClicked();
    void ButtonDifficultyNightmareClicked();
    void ButtonDifficultyEasyClicked();
    void ButtonRandomizePartsClicked();
    void PartsPanel_HeroPartsChanged();
    /// The auto-play bot confirms a hero of the name and difficulty the context holds for it ("Vostrel", normal,
    /// unless a run asks otherwise), which goes on to the intro.
    Routine StartAutoMode();
    void ConfirmHeroClicked();
    void ConfirmDlg_ConfirmDialogClosed(ConfirmDialog& box, bool result);

private:
    void Init();
    void CreateNewHero(bool keepCurrentParts);
    void SelectSex(HeroSexes sex);
    void SelectDifficulty(int difficulty);
    void UpdateCurrentSex();
    void InitCurrentParts();
    void UpdateDifficulty();
    void UpdateHeroDisplay(bool playSpawnParticles, bool zoomToHead, bool useExistingModel);

    EventToken partsToken_;
};

}  // namespace kvl
