#pragma once

#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace kvl {

class GameScene;
class Text;

// The developers' test bench of a location: numbered buttons that change the hero's weapons and spells, hurt
// the allies, change the bot's speed and load test scenes. It destroys its own object as soon as it is
// created, so no build shows it, unless a developer's scene keeps it (KeepOnCreation).
class TestEnvController : public Behaviour {
public:
    /// The status line of the bench.
    Ref<Text> txtInfo;
    int currentSpellIdx = -1;
    /// The melee weapons and the shield to try, in order.
    std::vector<ZTConsts::EquipCardTypes> equipTypes;
    /// The firearms to try, in order (melee types and a repeated revolver among them, as listed).
    std::vector<ZTConsts::EquipCardTypes> firearmTypes;
    int equipIdx = -1;
    int equipVariantIdx = 0;
    int firearmIdx = -1;
    int firearmVariantIdx = 0;
    /// Draws the bot agent's path in the scene-aid pass.
    bool requestDrawAgentPath = false;
    /// Scene codes to try; nothing reads them.
    std::vector<std::string> scenesToTest;
    /// A developer's scene keeps the bench alive by setting this before the bench is created.
    bool KeepOnCreation = false;

    TestEnvController();

    void Awake() override;
    void Start() override;
    void Update() override {}
    void OnGUI() override;

    /// Runs the numbered action; an error is written to the error log and goes no further.
    void ActionButtonClicked(int actionNumber);
    /// Steps through the level-1 enemy spells and gives the hero the one reached.
    void LoadSpell(int step);
    /// Loads test scene 1 to 6 in place of the current one; other numbers do nothing.
    void LoadSceneNumber(int n);
    /// Thickens the hero's legs or puts them back.
    void ApplyHeroSize(bool big);
    /// Adds v to each axis of the hero model's scale.
    void ChangeHeroSize(float v);
    /// Does nothing.
    void ActionAuto3() {}

    /// The scene names LoadSceneNumber loads, from 1.
    static const std::vector<std::string>& SceneNames();

private:
    void Action(int actionNumber);
    void HurtAllies();
    void HurtLivingAllies();
    void StunHero();
    void NextVariant(const std::vector<ZTConsts::EquipCardTypes>& types, int& idx, int& variant);
    void NextType(const std::vector<ZTConsts::EquipCardTypes>& types, int& idx, int& variant);
    void EquipMelee();
    void EquipFirearm();
    void TogglePostProcessing();
    void ChangeSpeed(int step);
    void SetInfo(const std::string& text);
    static GameScene& Scene();
};

}  // namespace kvl
