// The scene's side of the fight: the hired allies enter the scene hidden, enemies waking bring them in, and
// allies with nothing to fight leave again.
#include <algorithm>
#include <exception>

#include "characters/enemy/EnemyController.h"
#include "characters/npc/AllyController.h"
#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/NpcRescuableController.h"
#include "core/consts/EnumTraits.h"
#include "core/context/ZTContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/scene/GameScene.h"
#include "rules/characters/Ally.h"
#include "rules/locations/LevelHelper.h"
#include "world/level/LevelPlaceholders.h"

namespace kvl {

// Asked by every ally and the camera each frame: the characters alive are walked, cheapest test first, and
// only a fighting one is looked up under the scene.
bool GameScene::HasEnemiesActive() const {
    const GameObject& root = gameObject();
    // An inactive root makes everything under it inactive, so no enemy could pass the test below
    // and the walk is skipped.
    if (!root.activeInHierarchy()) return false;
    return EnemyController::AnyAlive([&](EnemyController& enemy) {
        // IsAllyAny keeps characters on the hero's side from counting as enemies. IsChildOf comes
        // last because it has to climb the parent chain.
        return enemy.IsInActiveStatus() && enemy.gameObject().activeInHierarchy() && !enemy.IsAllyAny() &&
               enemy.IsPlaying() && enemy.transform().IsChildOf(root.transform());
    });
}

// Safe to call each time an enemy wakes: allies already in the fight are passed over, and nothing
// happens on a base location, outside normal play or when the player isn't controlling the
// character.
void GameScene::ActivateAllies() {
    if (IsBaseLocation() || GameStatus != GameStatuses::Normal || ControlsMode != ZTConsts::GameControlModes::Character)
        return;
    try {
        bool activated = false;
        for (size_t i = 0; i < allyControllers.size(); ++i) {
            AllyController* controller = allyControllers[i].get();
            auto ally = controller ? controller->Ally() : nullptr;
            // ActivateAlly sets IsActiveInGame, so a second enemy waking doesn't pull an ally
            // already fighting back to the hero's side.
            if (!ally || !ally->IsAllyMain() || !ally->IsPlaying() || ally->IsActiveInGame) continue;
            // The slot in allyControllers is passed, not a count of those brought in, so the ally
            // in slot 1 keeps its side even when slot 0 is skipped.
            ActivateAlly(*controller, static_cast<int>(i));
            activated = true;
        }
        // Played once for the whole group, and not at all when nobody was brought in.
        if (activated) PlaySfx("Game/ChangeHollow");
    } catch (const std::exception& e) {
        // Stopping the exception here lets HandleEnemiesActive go on to switch the camera to
        // combat mode.
        LogHelper::LogException(e, this);
    }
}

void GameScene::ActivateAlly(AllyController& ally, int index) {
    if (IsBaseLocation()) return;
    try {
        if (auto record = ally.Ally()) record->SetActiveInGame(true);
        ally.Activate(heroController.get(), true);
        if (heroController) {
            Transform& hero = heroController->transform();
            // The offset is in the hero's local space, so it turns with the hero. With an
            // unrotated, unscaled hero at (10, 0, 10), slot 0 gets (8.5, 0, 8.5) and every other
            // slot gets (11.5, 0, 8.5).
            Vector3 place = hero.TransformPoint(Vector3(index == 0 ? -1.5f : 1.5f, 0, -1.5f));
            NavMeshHit hit;
            // The offset may land inside a wall or off the walkable area, so it is snapped to the
            // navigation mesh within 20 units. If no point is found, the raw offset is used.
            if (NavMesh::SamplePosition(place, hit, 20, ZTContext::NavMeshAreas::AllAreas)) place = hit.position;
            ally.transform().SetPositionAndRotation(place, hero.rotation());
        }
        // Has to follow the move above, so that the agent is refreshed at the ally's new place.
        ally.RefreshAgent();
        if (Pool)
            if (GameObject* effect = Pool->GetGeneralEffect("Particles/Hero/AllyAppear", index))
                effect->transform().set_position(ally.transform().position());
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

void GameScene::DeactivateAlly(AllyController& ally) {
    if (IsBaseLocation()) return;
    try {
        // Clearing the flag is what lets ActivateAllies pick this ally again at the next fight.
        if (auto record = ally.Ally()) record->SetActiveInGame(false);
        // The caller passes only the controller, so its slot is found again by address. A
        // controller that isn't in the list, such as a quest ally, has its flag cleared but gets
        // no effect.
        auto it = std::find_if(allyControllers.begin(), allyControllers.end(),
                               [&ally](const Ref<AllyController>& entry) { return entry.get() == &ally; });
        if (it != allyControllers.end() && Pool) {
            int index = static_cast<int>(it - allyControllers.begin());
            if (GameObject* effect = Pool->GetGeneralEffect("Particles/Hero/AllyDisappear", index))
                effect->transform().set_position(ally.transform().position());
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

namespace {

using Modes = ZTConsts::GameControlModes;

// The marker of an ally to come: a character placeholder, with its marker model, that the scene binds the ally
// record to.
void AllyMarker(GameObject& root) {
    auto& placeholder = root.AddComponent<CharPlaceholder>();
    placeholder.IsAlly = true;
    GameObject& model = root.AddChild("Placeholder");
    model.AddComponent<MeshRenderer>();
    // Points at the child model and not at the root, because the root goes on to become the ally's
    // own object.
    placeholder.Placeholder = &model;
    root.AddComponent<NavMeshAgent>();
}

}  // namespace

// A hired ally's marker, and a timed ally's (the summoning binds the record to it).
KVL2_TEMPLATE("GameScene/Placeholders/Ally", AllyMarker);
KVL2_TEMPLATE("GameScene/Placeholders/EvokedAlly", AllyMarker);

// ---- allies ----

void GameScene::InitAllies() {
    // ReInitAllies runs this method again, and a second subscription would handle each revival
    // twice.
    if (!allyRevivedToken_.valid())
        allyRevivedToken_ = Ally::Revived.Subscribe([scene = Ref<GameScene>(this)](Ally& ally) {
            if (scene) scene->ReviveAlly(ally);
        });
    // A marker placed in the scene by hand would stand beside the ones created below. The
    // component check spares an unrelated object that happens to be called "Ally".
    if (GameObject* designed = FindDescendantIgnoringCase(gameObject(), "Ally", false))
        if (designed->GetComponent<CharPlaceholder>()) DestroyImmediate(designed);
    ZTContext::ResetAlliesForNewScene();
    if (!IsBaseLocation()) CreateAllies();
}

void GameScene::CreateAllies() {
    GameObject* prefab = Resources::Load("GameScene/Placeholders/Ally");
    if (!prefab) return;
    for (const auto& ally : ZTContext::Allies()) {
        if (!ally) continue;
        GameObject& object = Instantiate(*prefab, &transform());
        auto* placeholder = object.GetComponent<CharPlaceholder>();
        if (!placeholder) continue;
        object.set_name("Ally_" + EnumName(ally->Type));
        CreateAlly(ally, *placeholder);
    }
}

void GameScene::CreateAlly(const std::shared_ptr<Ally>& ally, CharPlaceholder& placeholder) {
    AllyController& controller = AllyController::Generate(placeholder.gameObject(), ally);
    AddCharacter(controller);
    SceneObjectExtensions::SetLayerRecursively(&controller.gameObject(), ZTContext::Layers::Ally);
    controller.Activate(heroController.get(), false);
    // The position in this list is the ally's slot: it decides the side of the hero and the index
    // of the effects. Reordering or erasing entries would change both.
    allyControllers.emplace_back(&controller);
    RemoveAllyPlaceholder(placeholder);
}

void GameScene::RemoveAllyPlaceholder(CharPlaceholder& placeholder) { placeholder.DestroyPlaceholder(); }

void GameScene::ReInitAllies() {
    for (const auto& controller : allyControllers)
        if (controller) Destroy(&controller->gameObject());
    // Emptied before the rebuild, since CreateAlly appends. With two old entries left in, the
    // first new ally would get slot 2 instead of 0.
    allyControllers = {};
    InitAllies();
}

void GameScene::EnemyActivated(EnemyController& enemy) {
    if (enemy.Char && enemy.Char->CharType() == ZTConsts::CharTypes::Enemy) HandleEnemiesActive();
}

void GameScene::HandleEnemiesActive() {
    // The camera goes to combat mode even when ActivateAllies returns early or finds nobody to
    // bring in.
    ActivateAllies();
    if (gameCamera) gameCamera->SetCombatMode(true);
}

void GameScene::DeactivateAllies() {
    for (const auto& controller : allyControllers) {
        if (!controller || !controller->gameObject().activeInHierarchy()) continue;
        // An ally that is not playing is left as it is, with its flag untouched.
        if (auto ally = controller->Ally(); ally && ally->IsPlaying()) DeactivateAlly(*controller);
    }
}

void GameScene::ReviveAlly(const Ally& ally) {
    try {
        for (size_t i = 0; i < allyControllers.size(); ++i) {
            AllyController* controller = allyControllers[i].get();
            if (!controller || !controller->Char || controller->Char->CharId != ally.CharId) continue;
            controller->RecoverFromDeathImmediate();
            // With no fight going on, the ally only recovers and waits for the next enemy to wake.
            // ActivateAlly is called directly, so an ally whose IsActiveInGame is still set is
            // brought in too, which ActivateAllies would skip.
            if (GameStatus == GameStatuses::Normal && ControlsMode == Modes::Character && HasEnemiesActive())
                ActivateAlly(*controller, static_cast<int>(i));
            return;
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e, this);
    }
}

GameObject* GameScene::ActivateQuestAllies(GameObject& group, Transform* position) {
    // Must come before the search below, which leaves out inactive objects and would find no
    // markers in a group still switched off.
    group.SetActive(true);
    // Moving the group carries its markers along before they become allies. A null position leaves
    // the group where it was placed.
    if (position) group.transform().SetPositionAndRotation(position->position(), position->rotation());
    const int level = LevelHelper::GetQuestAllyLevel(SceneLocationId());
    for (AllyQuestCharacter* marker : group.GetComponentsInChildren<AllyQuestCharacter>(false)) {
        auto ally =
            std::make_shared<Ally>(marker->AllyType, marker->AllyVariant, ZTConsts::CharacterGrades::normal, level);
        ally->IsAllyQuest = true;
        ally->IsPassiveInvulnerable = marker->IsInvulnerable;
        std::vector<Ref<GameObject>> destinations;
        if (GameObject* container = marker->DestinationsContainer.get())
            for (CharPlaceholder* point : container->GetComponentsInChildren<CharPlaceholder>(false))
                destinations.emplace_back(&point->gameObject());
        // Quest allies join the scene's characters but not allyControllers, so ActivateAllies,
        // DeactivateAllies and ReInitAllies don't touch them.
        AllyController& controller = AllyController::Generate(marker->gameObject(), ally);
        AddCharacter(controller);
        if (!destinations.empty()) controller.SetTargetDestinations(&destinations, true, false);
        controller.Activate(heroController.get(), false);
        controller.RefreshAgent();
        marker->DestroyPlaceholder();
        // Removes only the marker component, as its object now carries the ally. A later call on
        // the same group then won't turn it into an ally twice.
        Destroy(marker);
    }
    return nullptr;
}

void GameScene::ConvertNpcToAlly(NpcRescuableController& npc, ZTConsts::CharacterTypes type,
                                 ZTConsts::CharacterVariants variant) {
    allyConversions_.push_back({&npc, type, variant, npc.transform().position()});
    GameObject* container = FindDescendantIgnoringCase(gameObject(), "QUEST_ALLIES", false);
    // Created on the first conversion and found by name on later ones, so converted allies share
    // one parent that RemoveQuestAllies can destroy in one go.
    if (!container) container = &GameObject::Create("QUEST_ALLIES", &transform());
    if (GameObject* prefab = Resources::Load("GameScene/Placeholders/EvokedAlly")) {
        GameObject& object = Instantiate(*prefab, &container->transform());
        object.set_name("Ally_" + EnumName(type));
        object.transform().SetPositionAndRotation(npc.transform().position(), npc.transform().rotation());
        auto ally = std::make_shared<Ally>(type, variant, ZTConsts::CharacterGrades::normal,
                                           LevelHelper::GetQuestAllyLevel(SceneLocationId()));
        ally->IsAllyQuest = true;
        AllyController& controller = AllyController::Generate(object, ally);
        AddCharacter(controller);
        controller.Activate(heroController.get(), false);
        controller.RefreshAgent();
    }
    // Left until last because the NPC's position and rotation are read above to put the ally in
    // its place.
    Destroy(&npc.gameObject());
}

void GameScene::RemoveQuestAllies() {
    if (GameObject* container = FindDescendantIgnoringCase(gameObject(), "QUEST_ALLIES", false)) Destroy(container);
}

void GameScene::SetHeroAllyIdleCutscene(bool on) {
    if (heroController) heroController->SetIdleCutscene(on);
    // Covers the hired allies only; quest and converted allies are not in this list.
    for (const auto& controller : allyControllers)
        if (controller) controller->SetIdleCutscene(on);
}

}  // namespace kvl
