/*
 * Builds one small hierarchy, changes it step by step, and after each change compares the roster's
 * list with the scene search and with a hand-written list of object names. The steps share the
 * same objects and build on each other, so each expected list holds only after all the steps
 * before it.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/object/ComponentRoster.h"
#include "engine/scene/Instantiate.h"

namespace kvl::testing {
namespace {

class Listed : public Behaviour, public ComponentRoster<Listed> {};
// Sits on the child alone, so "Child" in an expected list shows that a derived component is found
// through its base's roster.
class ListedKind : public Listed {};

using ComponentRosterTest = EngineTest;

// An object carrying two components gives its name twice, which is why "First" appears in pairs.
std::vector<std::string> Names(const std::vector<Listed*>& found) {
    std::vector<std::string> out;
    for (const Listed* l : found) out.push_back(l->gameObject().name());
    return out;
}

// Guards the roster's answer against the scene search it stands in for: the same components in the same order
// through every change of the hierarchy (creation order apart from hierarchy order, several on one object,
// inactive objects, templates and their copies, objects kept across loads, moves, destruction).
TEST_F(ComponentRosterTest, FindsWhatTheSceneSearchFindsInItsOrder) {
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    GameObject& child = first.AddChild("Child");
    // Components are added to Second, Child, then First, while the first expected list runs First,
    // First, Child, Second, so a list in creation order fails.
    second.AddComponent<Listed>();
    child.AddComponent<ListedKind>();
    first.AddComponent<Listed>();
    first.AddComponent<Listed>();
    std::unique_ptr<GameObject> prefab = GameObject::CreateDetached("Prefab");
    prefab->AddComponent<Listed>();
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponent<Listed>();
    DontDestroyOnLoad(kept);
    // Filled by the second step and read by the one that destroys the copy; the lambdas capture it
    // by reference, so those two must keep their order.
    GameObject* copy = nullptr;
    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {"nothing: roots in order, an object's own before its child's, the template left out",
         [] {},
         {"First", "First", "Child", "Second", "Kept"}},
        {"a copy of the template under the second root",
         [&] { copy = &Instantiate(*prefab, &second.transform()); },
         {"First", "First", "Child", "Second", "Prefab(Clone)", "Kept"}},
        {"the child inactive", [&] { child.SetActive(false); }, {"First", "First", "Second", "Prefab(Clone)", "Kept"}},
        {"the child moved under the second root and active",
         [&] {
             child.transform().SetParent(&second.transform());
             child.SetActive(true);
         },
         {"First", "First", "Second", "Prefab(Clone)", "Child", "Kept"}},
        {"the second root made the first",
         [&] { second.transform().SetAsFirstSibling(); },
         {"Second", "Prefab(Clone)", "Child", "First", "First", "Kept"}},
        {"the copy destroyed", [&] { DestroyImmediate(copy); }, {"Second", "Child", "First", "First", "Kept"}},
        {"the first root inactive", [&] { first.SetActive(false); }, {"Second", "Child", "Kept"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        EXPECT_EQ(ComponentRoster<Listed>::FindAll(), GameObject::FindObjectsOfType<Listed>());
        // The comparison above would pass if both searches were wrong in the same way; the names
        // pin the order independently.
        EXPECT_EQ(Names(ComponentRoster<Listed>::FindAll()), step.expected);
        EXPECT_EQ(ComponentRoster<Listed>::FindAll(true), GameObject::FindObjectsOfType<Listed>(true));
    }
}

}  // namespace
}  // namespace kvl::testing
