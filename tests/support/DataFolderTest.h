/*
 * Redirects Application's data path in the constructor, before a derived fixture's own setup runs,
 * and restores it in the destructor, after TearDown.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"

namespace kvl::testing {

// Points the persistent data folder at a fresh temporary folder for the test, removed afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() {
        std::random_device seed;
        // The process id separates test programs running at once, the random number the tests
        // within one.
        folder_ = std::filesystem::temp_directory_path() /
                  ("kvl2-test-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        // Must be read before the path is replaced, or the destructor would restore the temporary
        // folder.
        previous_ = Application::persistentDataPath();
        Application::SetPersistentDataPath(folder_.string());
    }
    ~DataFolderTest() override {
        Application::SetPersistentDataPath(previous_);
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Only builds the path; the constructor creates folder_ alone.
    std::filesystem::path SaveFolder() const { return folder_ / "kvl2svs"; }

    std::filesystem::path folder_;
    std::string previous_;
};

}  // namespace kvl::testing
