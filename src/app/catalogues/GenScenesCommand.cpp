/*
 * Generates the location scenes from the catalogues and an overrides file, then writes them or,
 * with --check, compares them with the files on disk. Execute is a chain of gates: read overrides,
 * generate, lint the whole set, and only then go through the files. Both modes share the
 * generation and the serialised text, so a check compares exactly what a write would produce.
 * Unusable overrides return 2; lint findings, a failed write or a failed check return 1.
 */
#include "app/catalogues/GenScenesCommand.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/OptionRules.h"

#include "devtools/scenegen/ResourceCheck.h"
#include "devtools/scenegen/SceneGen.h"
#include "devtools/scenegen/SceneLint.h"
#include "engine/scene/AssetIndex.h"

namespace kvl {

namespace {

// An unreadable file gives empty text, so --check reports a missing scene as a difference. Binary
// mode here and in the writer keeps line endings as they are, which the exact comparison depends
// on.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

GenScenesCommand::GenScenesCommand(CLI::App& parent) {
    command_ = parent.add_subcommand("gen-scenes", "Generate the stand-in location scenes from the catalogues");
    command_->add_option("--out", out_, "Folder to write the scenes to (default: the assets' Scenes folder)")
        ->type_name("DIR")
        ->check(NamedPath("output folder"));
    // A plain flag: without it check_ stays false and Execute writes.
    command_->add_flag("--check", check_, "Write nothing; fail when a committed scene differs from the generated one");
}

bool GenScenesCommand::chosen() const { return command_->parsed(); }

int GenScenesCommand::Execute(std::ostream& out, std::ostream& err) const {
    const std::filesystem::path overridesFile = SceneGen::OverridesFile();
    auto overrides = SceneGen::ReadOverrides(overridesFile);
    if (!overrides) {
        err << "kvl2 gen-scenes: cannot read the overrides " << overridesFile.generic_string() << "\n";
        return 2;
    }
    // --check uses the same folder, so with --out it compares against that folder instead of the
    // assets.
    const std::filesystem::path folder = out_.empty() ? AssetIndex::root() / "Scenes" : std::filesystem::path(out_);
    std::vector<GeneratedScene> scenes;
    try {
        // The overrides are moved into the generator and must not be read afterwards.
        scenes = SceneGen(std::move(*overrides)).GenerateAll();
    } catch (const std::exception& e) {
        // A hand edit of the overrides gave a value of the wrong kind (a key that is not text, say).
        err << "kvl2 gen-scenes: the overrides " << overridesFile.generic_string() << " are malformed: " << e.what()
            << "\n";
        return 2;
    }

    // A scene that fails the lint is never written.
    const SceneLint lint;
    // Faults are counted over all scenes before the first file is opened, so one bad scene holds
    // back the whole set. Check also gets the full list, since a scene is judged along with the
    // others.
    int faults = 0;
    for (const auto& scene : scenes)
        for (const auto& finding : lint.Check(scene, scenes)) {
            err << "lint: " << finding.Text() << "\n";
            ++faults;
        }
    if (faults > 0) {
        err << "kvl2 gen-scenes: " << faults << " lint findings; nothing written\n";
        return 1;
    }

    int differences = 0;
    for (const auto& scene : scenes) {
        const std::filesystem::path file = folder / (scene.SceneName + ".json");
        const std::string text = SceneGen::Serialize(scene.Description);
        if (check_) {
            if (ReadText(file) != text) {
                err << "differs from the catalogues: " << file.generic_string() << "\n";
                ++differences;
            }
            continue;
        }
        // The error code is not tested: it keeps create_directories from throwing, and a folder
        // that could not be made shows up as a failed write below.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::ofstream write(file, std::ios::binary | std::ios::trunc);
        write << text;
        if (!write) {
            err << "kvl2 gen-scenes: cannot write " << file.generic_string() << "\n";
            return 1;
        }
    }
    // Whatever the scenes, the catalogues and the code ask for must ship, as content or as a stand-in.
    const std::vector<ResourceCheck::Need> missing = ResourceCheck::Missing();
    // Listed in both modes, but a missing resource changes the exit code in --check alone.
    for (const auto& need : missing) err << "no resource: " << need.Text() << "\n";
    if (check_) {
        if (differences > 0)
            err << "kvl2 gen-scenes: " << differences << (differences == 1 ? " scene differs" : " scenes differ")
                << "; run `kvl2 gen-scenes` and review the diff\n";
        if (!missing.empty())
            err << "kvl2 gen-scenes: " << missing.size() << (missing.size() == 1 ? " resource" : " resources")
                << " missing\n";
        if (differences > 0 || !missing.empty()) return 1;
        out << scenes.size() << " scenes match the catalogues and every resource they ask for ships\n";
        return 0;
    }
    // Gaps are notes for whoever finishes the scenes: they go to the normal output and do not
    // affect the exit code.
    for (const auto& scene : scenes)
        for (const auto& gap : lint.Gaps(scene)) out << "still lacks: " << gap.Text() << "\n";
    out << scenes.size() << " scenes written to " << folder.generic_string() << "\n";
    return 0;
}

}  // namespace kvl
