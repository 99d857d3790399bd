/*
 * Polls one bound character on each frame and touches a widget only when the value differs from
 * the copy kept at the last draw. firstUpdateCompleted ties the methods together: SetCharacter and
 * the CharsInfoUpdated message clear it, Redraw then ignores the kept copies and draws everything,
 * and Update sets it again when Redraw has returned.
 */
#include "hud/panels/GameCharacterInfoPanel.h"

#include <exception>

#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/ZTHelper.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"
#include "rules/characters/Ally.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GameCharacterInfoPanel);

KVL2_DESCRIBED_FIELDS(GameCharacterInfoPanel, fields) {
    using P = GameCharacterInfoPanel;
    fields.Field("canvasGroup", &P::canvasGroup)
        .Field("hpBar", &P::hpBar)
        .Field("mpBar", &P::mpBar)
        .Field("deathPanel", &P::deathPanel)
        .Field("charImage", &P::charImage)
        .Field("IsAlly", &P::IsAlly);
}

void GameCharacterInfoPanel::Awake() {
    BaseUI::Awake();
    GameObject* root = &gameObject();
    // References that are already set are kept; the search by name only fills the gaps.
    if (!canvasGroup) canvasGroup = root->GetComponent<CanvasGroup>();
    if (!hpBar) hpBar = SceneObjectExtensions::FindByName<GameFillableBar>(root, "HpBar", true);
    if (!mpBar) mpBar = SceneObjectExtensions::FindByName<GameFillableBar>(root, "MpBar", true);
    if (!deathPanel) deathPanel = SceneObjectExtensions::FindByName(root, "DeathPanel", true);
    if (!charImage) charImage = SceneObjectExtensions::FindByName<Image>(root, "CharImage", true);
}

void GameCharacterInfoPanel::SetCharacter(std::shared_ptr<LevelCharacter> chr) {
    if (!chr) {
        Char = nullptr;
        gameObject().SetActive(false);
        return;
    }
    Char = std::move(chr);
    firstUpdateCompleted = false;
    gameObject().SetActive(true);
    // The type of the character decides here, not the IsAlly field. For the others the portrait
    // and the visibility of the mana bar stay as they are.
    if (Char->CharType() != ZTConsts::CharTypes::Ally) return;
    // Rendering a portrait builds a whole model: only a different ally is worth one.
    if (charImage && (currSpriteCharId.empty() || currSpriteCharId != Char->CharId)) {
        auto portrait = ZTHelper::GetCharacterIcon(Char);
        charImage->sprite = portrait;
        charImage->gameObject().SetActive(portrait != nullptr);
        // Stored even when no portrait came back, so an ally without one is not rendered again at
        // each binding.
        currSpriteCharId = Char->CharId;
    }
    // An ally whose maximum is 0 has no use for mana, so its bar is hidden.
    if (mpBar) mpBar->gameObject().SetActive(Char->GetMaxMagicPoints() > 0);
}

bool GameCharacterInfoPanel::HandleMessage(std::string_view message, const std::any& argument) {
    if (message != "CharsInfoUpdated") return BaseUI::HandleMessage(message, argument);
    firstUpdateCompleted = false;
    return true;
}

void GameCharacterInfoPanel::Update() {
    if (!Char) return;
    try {
        Redraw();
        // Reached only if Redraw did not throw: a full pass that fails leaves the flag down and is
        // tried again on the next frame.
        firstUpdateCompleted = true;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void GameCharacterInfoPanel::Redraw() {
    const LevelCharacter& chr = *Char;
    const bool full = !firstUpdateCompleted;
    // Only the current points are compared. A new maximum alone reaches the bar at the next full
    // pass, which CharsInfoUpdated can ask for.
    if (hpBar && (full || chr.HPCurrent != currHp)) {
        hpBar->SetValue(chr.HPCurrent, chr.GetMaxHealthPoints());
        currHp = chr.HPCurrent;
    }
    if (mpBar && (full || chr.MPCurrent != currMp)) {
        mpBar->SetValue(chr.MPCurrent, chr.GetMaxMagicPoints());
        currMp = chr.MPCurrent;
    }
    // The hero's panel ends here, with no dimming and no death overlay.
    if (chr.CharType() == ZTConsts::CharTypes::Hero) return;
    if (canvasGroup) {
        const auto* ally = dynamic_cast<const Ally*>(&chr);
        const bool active = ally && ally->IsActiveInGame && chr.Status == ZTConsts::CharStatuses::Normal;
        // Dimming is for main allies only. One that dies is no longer Normal, so it drops to 0.35
        // opacity and gets the overlay below in the same pass.
        if (ally && ally->IsAllyMain() && (full || active != currActiveStatus)) {
            canvasGroup->set_alpha(active ? 1.0f : InactiveAlpha);
            currActiveStatus = active;
        }
    }
    if (full || chr.Status != currStatus) {
        if (deathPanel) deathPanel->SetActive(chr.Status == ZTConsts::CharStatuses::Dead);
        currStatus = chr.Status;
    }
}

}  // namespace kvl
