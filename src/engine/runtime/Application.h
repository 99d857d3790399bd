#pragma once

#include <string>

namespace kvl {

// Facts about the running application that the game reads.
class Application {
public:
    /// Folder where the game keeps its persistent files (its save folder lives inside).
    static const std::string& persistentDataPath();
    /// Sets the persistent data folder (the command's --data option, a test's temporary folder).
    static void SetPersistentDataPath(std::string path);
    /// The folder used when none was set: $KVL2_DATA_DIR, else $XDG_DATA_HOME/kvl2, else
    /// ~/.local/share/kvl2; throws std::runtime_error when none can be found.
    static std::string DefaultPersistentDataPath();
};

}  // namespace kvl
