#pragma once

#include <filesystem>

namespace kvl::testing {

/// The folder of a source file named by __FILE__, as an absolute path whatever folder the program runs from.
std::filesystem::path SourceFolderOf(const char* file);

}  // namespace kvl::testing
