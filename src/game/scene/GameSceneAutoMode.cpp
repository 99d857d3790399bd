// The auto-play bot's start, upkeep and revival in a location, and the record mode.
#include <string>
#include <vector>

#include "characters/ai/AICombatMovement.h"
#include "characters/ai/AIUtils.h"
#include "characters/hero/AutoModeHeroController.h"
#include "characters/npc/NpcMerchantController.h"
#include "core/automode/AutoLogEngine.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsQuests.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/slot/SaveSlotStatus.h"
#include "engine/extras/cutscenes/Cutscene.h"
#include "engine/extras/cutscenes/CutsceneActorGroup.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/render/cameras/QualitySettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Ally.h"
#include "rules/quests/QuestStatus.h"
#include "rules/quests/QuestsHelper.h"
#include "scenes/framework/AutoModeMain.h"
#include "world/objects/BreakableObject.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

namespace {

using S = GameScene::AutoModesStatuses;

// The cast comes before the division, since whole numbers would give 0 for 45 of 100 instead of
// 0.45. A maximum of zero or less gives 0 and avoids a division by zero.
float HealthShare(const LevelCharacter& c) {
    const int max = c.GetMaxHealthPoints();
    return max > 0 ? static_cast<float>(c.HPCurrent) / max : 0.0f;
}
float ManaShare(const LevelCharacter& c) {
    const int max = c.GetMaxMagicPoints();
    return max > 0 ? static_cast<float>(c.MPCurrent) / max : 0.0f;
}

}  // namespace

// Runs as a coroutine: the log entry, the components and the Idle status come after the 0.4 second
// wait, so amController may still be empty for that time.
Routine GameScene::StartAutoMode() {
    // The time scale is not a member of the scene, so a location left during an unstuck phase
    // would hand its scale on to this one. Only that value is reset; another scale is kept.
    if (ZTConsts::AUTOMODE_TIME_SCALE == ZTConsts::AUTOMODE_TIME_SCALE_UNSTUCK)
        ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_START;
    co_await WaitForSeconds{0.4f};
    if (ZTContext::X) ZTContext::X->BeginNewLocation(SceneLocationId());
    if (!GetComponent<AutoModeMain>()) gameObject().AddComponent<AutoModeMain>();
    InstallAutoModeController();
    amStatus = S::Idle;
}

// Replaces the hero's controller component on the same game object. The steps depend on their
// order: collect and copy from the old controller, destroy it, register the new one, then repair
// the references. A second call does nothing because amController is already set.
void GameScene::InstallAutoModeController() {
    if (!heroController || amController) return;
    GameObject& heroObject = heroController->gameObject();
    // The cutscene tracks that act on the hero are noted before the swap and bound to the bot's
    // transform after it. Inactive cutscenes are included, as they may play later.
    std::vector<CutsceneActorGroup*> tracks;
    for (Cutscene* cutscene : gameObject().GetComponentsInChildren<Cutscene>(true))
        for (CutsceneActorGroup* group : cutscene->actorGroups())
            if (group && group->actorObject() == &heroObject) tracks.push_back(group);

    Ref<HeroController> touch = heroController;
    auto& bot = heroObject.AddComponent<AutoModeHeroController>();
    // The visuals and cc are handed over, not created anew, and must be read while the old
    // controller still exists.
    bot.Visual = touch->Visual;
    bot.WeaponVisual = touch->WeaponVisual;
    bot.ShieldVisual = touch->ShieldVisual;
    bot.cc = touch->cc;
    // The touch controller's targeting canvas goes with it; the bot makes its own.
    if (touch->targetController) DestroyImmediate(&touch->targetController->gameObject());
    // The removal has to be immediate: the loops below recognise a follower of the old controller
    // by its target being empty already.
    DestroyImmediate(touch.get());
    amController = &bot;
    heroController = &bot;
    AddCharacter(bot);
    bot.InitCharacterController(GetHeroAgentStepOffset(), GetHeroAgentSlopeLimit());
    bot.SetHero(hero);
    if (heroInfoPanel) heroInfoPanel->SetCharacter(hero);
    for (CutsceneActorGroup* group : tracks) group->SetActor(&bot.transform());

    // Everything that held the touch controller held it by a reference that is empty now.
    for (auto& ally : allyControllers)
        if (ally && ally->follow && !ally->follow->target) ally->follow->target = &bot;
    // Inactive enemies are included, or one that is activated later would still lack its hero.
    for (EnemyController* enemy : gameObject().GetComponentsInChildren<EnemyController>(true)) {
        // The attack target is recognised by isHero and only its Character is replaced. The follow
        // target has no such mark, so it is refilled only when empty, and an enemy that follows
        // someone else is left alone.
        if (enemy->attackTarget && enemy->attackTarget->isHero) enemy->attackTarget->Character = &bot;
        if (enemy->follow && !enemy->follow->target) enemy->follow->target = &bot;
    }
    // The camera follows the hero's transform, which stays.
}

// Two independent timers: potions are checked after more than 1 second, growth and gear after more
// than 20. Each is set back to zero when it fires, so at most one check per timer runs in a frame.
void GameScene::AutoCheckUpdate() {
    if (!amController || !hero) return;
    const float dt = Time::deltaTime();
    autoHpCheckTime += dt;
    if (autoHpCheckTime > 1) {
        autoHpCheckTime = 0;
        // The limit is strict: 49 of 100 points uses a potion, 50 of 100 does not. The panel must
        // exist and report its potions as enabled.
        if (HealthShare(*hero) < 0.5f && actionsPanel && actionsPanel->HPPotionsEnabled())
            ActionsPanel_QuickHpPotionClicked();
        if (ManaShare(*hero) < 0.5f && actionsPanel && actionsPanel->MPPotionsEnabled())
            ActionsPanel_QuickMpPotionClicked();
    }
    autoEquipCheckTime += dt;
    if (autoEquipCheckTime > 20) {
        autoEquipCheckTime = 0;
        ZTContext::AutoIncreaseHeroesStats(true);
        // The hero is reloaded only when something was learned or equipped, and separately for
        // each, so both in one pass cause two reloads.
        if (ZTContext::AutoLearnSpells()) ReloadCurrentHero();
        if (ZTContext::AutoEquipBest()) ReloadCurrentHero();
    }
}

// For the first 600 seconds only the time is counted. After that the hero is freed each time more
// than 30 further seconds have passed, until autoUnstuckTime is put below 600 again.
void GameScene::AutoCheckUnstuck() {
    const float dt = Time::deltaTime();
    if (autoUnstuckTime < 600) {
        autoUnstuckTime += dt;
        return;
    }
    autoUnstuckPerformTime += dt;
    if (autoUnstuckPerformTime <= 30) return;
    autoUnstuckPerformTime = 0;
    // A non-zero autoUnstuckBackupSpeed marks that the unstuck scale is in force. The passes
    // alternate: the first, at about 630 seconds, switches to it, and the next, at about 660,
    // returns to the starting scale.
    if (autoUnstuckBackupSpeed != 0) {
        autoUnstuckBackupSpeed = 0;
        ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_START;
    } else {
        autoUnstuckBackupSpeed = ZTConsts::AUTOMODE_TIME_SCALE;
        ZTConsts::AUTOMODE_TIME_SCALE = ZTConsts::AUTOMODE_TIME_SCALE_UNSTUCK;
    }
    AutoModeUnstuckHero();
    LogHelper::LogDebug("Auto mode unstucking...");
}

void GameScene::AutoModeUnstuckHero() {
    if (amController && amController->agent) {
        NavMeshAgent& agent = *amController->agent;
        // The goal is read before ResetPath discards the path. The last corner is where the
        // current path ends; without a path or corners the agent's destination is used.
        const Vector3 end =
            agent.hasPath() && !agent.path().corners().empty() ? agent.path().corners().back() : agent.destination();
        agent.ResetPath();
        agent.SetDestination(end);
        agent.set_enabled(false);
        agent.set_enabled(true);
    }
    if (amController) {
        // A breakable in range is removed outright here, without HandleBreakableAttacked, and the
        // remembered target is cleared along with it.
        if (GameObject* hit = AIUtils::GetFirstInRange(amController->transform(), Vector3(0, 0.5f, 0), 20,
                                                       1 << ZTContext::Layers::Breakable))
            if (auto* breakable = hit->GetComponentInParent<BreakableObject>()) {
                Destroy(&breakable->gameObject());
                amBreakableTarget = nullptr;
            }
    }
    amStatus = S::Idle;
}

// Revives the hero in place of the game over screen. The last two lines run on each call, dead or
// not, so neither panel stays open while the bot plays.
void GameScene::AutoCheckHeroDeath() {
    const bool dead = GameStatus == GameStatuses::GameOver || (hero && hero->Status == ZTConsts::CharStatuses::Dead);
    // Death alone is not enough: the revival waits until time stands still. Until then the calls
    // only hide the panels.
    if (dead && Time::timeScale() == 0) {
        int deaths = 0;
        if (ZTContext::X)
            if (auto record = ZTContext::X->CurrentQuestInfo()) deaths = ++record->DeathsCount;
        if (ZTContext::X) ZTContext::X->Log("DEATH", "Hero dead..", {std::to_string(deaths)});
        ZTContext::ResetHeroStatus();
        ZTContext::ResetAllyStatus();
        // The hero is fetched again after the reset, and the controller and info panel are given
        // that record, so that none of them keeps showing or using an earlier one. This comes
        // before Revive.
        hero = ZTContext::Hero();
        if (amController) amController->UpdateHero(hero);
        if (heroInfoPanel) heroInfoPanel->SetCharacter(hero);
        if (actionsPanel) actionsPanel->UpdateUI();
        GameStatus = GameStatuses::Normal;
        EnableUserIteraction(true, true, true);
        // The game over stopped every routine below the scene: the characters are freed to act again.
        SetEnemiesPaused(false, true);
        SetGamePaused(false, true);
        PlayBackgroundMusic();
        if (amController) amController->Revive();
        if (auto slot = ZTContext::Slot)
            for (const auto& ally : slot->Allies)
                if (ally) ReviveAlly(*ally);
        amStatus = S::Idle;
    }
    if (gameOverPanel && gameOverPanel->IsOpen()) gameOverPanel->Hide();
    if (questCompletedPanel && questCompletedPanel->IsOpen()) questCompletedPanel->Hide();
}

// Allies come before equipment, so levelling them up has the first claim on the player's gold.
void GameScene::AutoModeHandleQuestCompleted() {
    LogHelper::LogDebug("AUTOMODE -- QUEST COMPLETED -- Purchase Allies and Equips");
    AutoCheckAllies();
    AutoCheckBuyEquip();
}

// Buying needs an active merchant in the scene or the base location. Finding one merchant is
// enough, so the loop stops at the first. Potions are bought whether or not equipment was.
void GameScene::AutoCheckBuyEquip() {
    bool hasMerchant = false;
    for (NpcMerchantController* merchant : gameObject().GetComponentsInChildren<NpcMerchantController>(false)) {
        (void)merchant;
        hasMerchant = true;
        break;
    }
    if (!hasMerchant && !IsBaseLocation()) return;
    if (ZTContext::AutoBuyEquip()) ReloadCurrentHero();
    ZTContext::AutoBuyPotions();
}

// Works in the base location only and does one of three things: fills an empty party with two free
// goblins, replaces a pair of goblins from quest sequence 5 on, or raises allies that lag behind
// the hero.
void GameScene::AutoCheckAllies() {
    if (!IsBaseLocation() || !ZTContext::Slot) return;
    auto quest = ZTContext::ActiveQuest();
    const std::string questId = quest ? quest->QuestId : std::string();
    if (questId == "UND_P02" || questId == "FAN_P03") return;
    // Without an active quest or its info the sequence is 0, which rules out both the skipping and
    // the replacement below.
    const int sequence = quest && quest->Info ? quest->Info->QuestSequence : 0;
    auto& slot = *ZTContext::Slot;
    std::vector<std::shared_ptr<Ally>> party;
    // The party in slot order.
    for (int index = 0; index < 2; ++index)
        for (const auto& ally : slot.Allies)
            if (ally && ally->EquippedSlotIndex == index) party.push_back(ally);
    // From sequence 6 on an existing party is attended to only at odd numbers: 6 and 8 return
    // here, 7 and 9 go on. An empty party is filled in either case.
    if (!party.empty() && sequence >= 6 && sequence % 2 == 0) return;
    auto heroRecord = ZTContext::Hero();
    const int level = heroRecord ? heroRecord->CharLevel : 1;
    using T = ZTConsts::CharacterTypes;
    using V = ZTConsts::CharacterVariants;
    using G = ZTConsts::CharacterGrades;
    if (party.empty()) {
        for (auto [index, variant] : {std::pair{0, V::warrior}, std::pair{1, V::wizard}}) {
            auto ally = std::make_shared<Ally>(T::FantasyGoblin, variant, G::normal, level);
            // The flag is set before BuyAlly sees the ally, so the two starting goblins are marked
            // free when they are bought.
            ally->HasFreeCost = true;
            ZTContext::BuyAlly(ally, index);
        }
        ReInitAllies();
        return;
    }
    // Both slots must hold goblins. A mixed party, or a single goblin, is not replaced and goes on
    // to the level check.
    if (sequence >= 5 && party.size() == 2 && party[0]->Type == T::FantasyGoblin &&
        party[1]->Type == T::FantasyGoblin) {
        const std::pair<ZTConsts::CharacterTypes, V> wanted[] = {
            {ZTConsts::AUTO_MODE_ALLY1_CLASS, ZTConsts::AUTO_MODE_ALLY1_VARIANT},
            {ZTConsts::AUTO_MODE_ALLY2_CLASS, ZTConsts::AUTO_MODE_ALLY2_VARIANT}};
        for (int index = 0; index < 2; ++index) {
            auto ally = std::make_shared<Ally>(wanted[index].first, wanted[index].second, G::normal, level);
            ZTContext::BuyAlly(ally, index);
        }
        if (ZTContext::X)
            for (const auto& ally : slot.Allies)
                if (ally)
                    ZTContext::X->Log("BUY-ALLY", EnumName(ally->Type) + " " + EnumName(ally->CharVariant),
                                      {"New level: " + std::to_string(ally->CharLevel),
                                       "GOLD: " + std::to_string(ally->GetGoldCost()),
                                       "KELVARS: " + std::to_string(ally->GetKelvarsCost()),
                                       "GEMS: " + std::to_string(ally->GetGemsCost())});
        ReInitAllies();
        return;
    }
    for (const auto& ally : party) {
        // Allies are raised once they are at least three levels behind: with the hero at 10, an
        // ally at 7 goes straight to 10, while one at 8 waits.
        if (ally->CharLevel > level - 3) continue;
        // The price is read from a copy at the new level, so the costs are known and deducted
        // before the ally itself changes.
        auto priced = ally->CloneIncreasedLevel(level);
        // The amounts clamp at zero: the bot pays what it has.
        slot.AddPlayerGold(-priced->GetGoldCost());
        slot.AddPlayerKelvars(-priced->GetKelvarsCost());
        ZTContext::AddPlayerGems(-priced->GetGemsCost(), false);
        ally->IncreaseLevel(level);
        if (ZTContext::X) ZTContext::X->Log("LEVEL-UP", EnumName(ally->Type), {"New level: " + std::to_string(level)});
    }
}

void GameScene::RecordModeUpdate() {
    if (Input::GetKeyDown(KeyCode::PageDown)) RecordModeAdvance();
}

// Steps to the next recorded quest and starts it. The index lives in ZTContext, outside the scene,
// so it carries over when the scene is loaded again. It is raised before any check: after an
// unknown quest id, the next press tries the following entry.
void GameScene::RecordModeAdvance() {
    ++ZTContext::RecordQuestIdx;
    if (ZTContext::RecordQuestIdx >= static_cast<int>(recordQuests.size())) return;
    const RecordModeQuest& entry = recordQuests[static_cast<size_t>(ZTContext::RecordQuestIdx)];
    auto info = QuestsHelper::GetQuestInfo(entry.QuestId);
    if (!info) return;
    // Type 0 takes the primary branch; any other type begins as a side quest directly at the
    // wanted task, provided that TaskNum is a valid index.
    if (info->QuestType != static_cast<ZTConsts::QuestTypes>(0)) {
        if (entry.TaskNum >= 0 && entry.TaskNum < static_cast<int>(info->Tasks.size()))
            ZTContext::BeginSideQuest(info, info->Tasks[static_cast<size_t>(entry.TaskNum)]);
    } else {
        ZTContext::BeginPrimaryQuest(entry.QuestId);
        // A primary quest is begun from its start, and the earlier tasks are completed one by one:
        // TaskNum 3 completes three tasks, and 0 completes none.
        for (int i = 0; i < entry.TaskNum; ++i) ZTContext::ActiveTaskCompleted(nullptr);
    }
    ExitGame(false, false);
    GameStatus = GameStatuses::Transition;
    NavigateToGameScene(false);
}

}  // namespace kvl
