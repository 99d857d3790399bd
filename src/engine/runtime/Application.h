#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvl {

/// The device's language, as the platform reports it.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown
};

// Facts about the running application and its device that the game reads. Headless, the device's
// language and culture come from the environment ($LC_ALL, $LC_MESSAGES, $LANG) and tests can set them.
class Application {
public:
    /// Folder where the game keeps its persistent files (its save folder lives inside).
    static const std::string& persistentDataPath();
    /// Sets the persistent data folder (the command's --data option, a test's temporary folder).
    static void SetPersistentDataPath(std::string path);
    /// The folder used when none was set: $KVL2_DATA_DIR, else $XDG_DATA_HOME/kvl2, else
    /// ~/.local/share/kvl2; throws std::runtime_error when none can be found.
    static std::string DefaultPersistentDataPath();

    /// Frames per second the application aims at (-1: the platform's default).
    static int targetFrameRate();
    /// Sets the frame rate the application aims at.
    static void set_targetFrameRate(int framesPerSecond);

    /// Name of the device's culture, language and region as in "pt-BR" ("en-US" when unknown).
    static const std::string& cultureName();
    /// Sets the device's culture (tests, and the environment at start).
    static void SetCultureName(std::string name);
    /// The device's language, from its culture.
    static SystemLanguage systemLanguage();
    /// Opens a page in the system browser; headless the address is only recorded.
    static void OpenURL(std::string url);
    /// The addresses opened since the engine started.
    static const std::vector<std::string>& OpenedURLs();
    /// Asks the application to quit; headless the request is recorded for the frame loop's owner.
    static void Quit();
    /// Whether a quit has been asked for since the engine started.
    static bool IsQuitRequested();
    /// The name of the platform the game runs on, in lower case ("linux" headless).
    static std::string_view platformName() { return "linux"; }
    /// The language of a culture name ("pt-BR" is Portuguese; unknown languages are Unknown).
    static SystemLanguage LanguageOfCulture(const std::string& cultureName);
};

}  // namespace kvl
