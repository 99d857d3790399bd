/*
 * Collects named module factories in one process-wide list and runs them on request to build a
 * fresh, ordered set that the caller owns.
 */
#include "engine/runtime/EngineModule.h"

#include <algorithm>
#include <utility>

namespace kvl {

namespace {
struct Registered {
    std::string name;
    EngineModuleRegistry::Factory factory;
};

// Built on first call, so other files' static initialisers can register in any order.
std::vector<Registered>& registry() {
    static std::vector<Registered> modules;
    return modules;
}
}  // namespace

bool EngineModuleRegistry::Register(std::string name, Factory factory) {
    registry().push_back({std::move(name), std::move(factory)});
    return true;
}

// Sorts a copy, leaving the registry intact for the next call.
std::vector<std::unique_ptr<EngineModule>> EngineModuleRegistry::CreateAll() {
    // Static initialisers run in link order; sorting by name first makes the result independent of it.
    std::vector<Registered> sorted = registry();
    std::sort(sorted.begin(), sorted.end(), [](const Registered& a, const Registered& b) { return a.name < b.name; });
    std::vector<std::unique_ptr<EngineModule>> modules;
    // A factory that returns null adds no module.
    for (auto& r : sorted)
        if (auto m = r.factory()) modules.push_back(std::move(m));
    // Must be stable: equal priorities keep their name order, so A(1000), B(100), C(1000) becomes
    // B, A, C.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    return modules;
}

}  // namespace kvl
