#pragma once

#include <string>
#include <string_view>

namespace kvl {

// Who writes a temporary file that is renamed into place once whole ("<file>.tmp-<mark>-<n>"): the mark names the
// writing process, its boot and its start time, so that a later process can tell a write under way (its writer
// still running) from one stopped for good, whose temporary nothing will ever finish or remove.
class TemporaryFileWriter {
public:
    /// This process's mark, "<pid>-<boot id>-<start time>" (read once per process: a forked child has its own).
    static std::string Mark();
    /// Whether the name is a temporary's ("<file>.tmp-..."), never a finished file's.
    static bool IsTemporaryName(std::string_view fileName);
    /// Whether the temporary's writer may still be finishing it: a process of this boot, alive, that started when
    /// the name says (neither an id reused since nor another boot's process passes for it). False for a name
    /// that carries no mark of this form.
    static bool MayBeAlive(std::string_view fileName);
};

}  // namespace kvl
