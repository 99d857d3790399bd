#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/runtime/Application.h"

namespace kvl::fuzz {

// A data folder of the fuzzing process's own, made once; the loaders read their files from it as the game does.
inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("kvl2-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "kvl2svs");
        Application::SetPersistentDataPath(path.string());
        // Every damaged input logs its fallback; the lines would drown the fuzzer's own.
        spdlog::set_level(spdlog::level::off);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Application::persistentDataPath(), ignored);
        });
        return path;
    }();
    return folder;
}

/// Writes the input to the file (a plain write: the readers, not the writer, are under test).
inline void PutFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

/// Puts the input in place as the save file.
inline void PutSaveFile(std::string_view fileName, const std::uint8_t* data, std::size_t size) {
    PutFile(DataFolder() / "kvl2svs" / std::string(fileName), data, size);
}

}  // namespace kvl::fuzz
