/*
 * Holds process-wide facts and requests in function-local statics that the Application methods
 * read and write. The data folder and the culture are worked out from the environment on first use
 * unless set before, and then stay for the whole process. The frame rate, the opened links and the
 * quit request go back to their defaults through the engine's reset hooks. The language is derived
 * from the culture name on each call, so a new culture takes effect at once.
 */
#include "engine/runtime/Application.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/runtime/EngineStatics.h"

namespace kvl {

namespace {

// Empty until a folder is set or first asked for, which lets persistentDataPath tell "not set"
// from a set path, even an empty one.
std::optional<std::string>& configuredPath() {
    static std::optional<std::string> path;
    return path;
}

// An empty variable counts as unset, as the base-directory convention asks.
std::string Environment(const char* name) {
    // getenv returns null for an unset variable, and building a std::string from null is
    // undefined, hence the test.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

// The first usable variable wins. With only HOME=/home/user set, the result is
// /home/user/.local/share/kvl2. KVL2_DATA_DIR is taken as it stands, with no subfolder added and
// relative paths allowed. No folder is created here.
std::string Application::DefaultPersistentDataPath() {
    if (std::string dir = Environment("KVL2_DATA_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is invalid by the convention and would land the saves wherever the
    // command happened to be started; fall back to the default instead.
    if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute())
        return (xdg / "kvl2").string();
    if (std::string home = Environment("HOME"); !home.empty())
        return (std::filesystem::path(home) / ".local" / "share" / "kvl2").string();
    // Nothing has been stored at this point, so a later persistentDataPath call tries the
    // environment again.
    throw std::runtime_error("no data folder: pass --data DIR or set KVL2_DATA_DIR");
}

const std::string& Application::persistentDataPath() {
    // The default is computed once and kept: changing the variables afterwards has no effect. A
    // path set before the first call means the environment is not consulted, so this cannot throw
    // for want of a folder.
    if (!configuredPath()) configuredPath() = DefaultPersistentDataPath();
    return *configuredPath();
}

void Application::SetPersistentDataPath(std::string path) { configuredPath() = std::move(path); }

}  // namespace kvl

namespace kvl {

namespace {

// Starts at -1, the same value the reset hook restores; keep the two in step.
int& frameRate() {
    static int rate = -1;
    return rate;
}

// "pt_BR.UTF-8" becomes "pt-BR"; "C" and "POSIX" say nothing about the language.
std::string CultureFromLocale(std::string locale) {
    // Cuts the encoding or modifier, whichever comes first: "ca_ES@valencia" becomes "ca_ES". This
    // must precede the test below, so that "C.UTF-8" is recognised as "C".
    if (auto dot = locale.find_first_of(".@"); dot != std::string::npos) locale.resize(dot);
    for (char& c : locale)
        if (c == '_') c = '-';
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en-US";
    return locale;
}

// The initialiser runs once, on the first call, and the variables are not read again.
// SetCultureName overwrites the result, even when it is the first to call this.
std::string& culture() {
    static std::string name = [] {
        // The first non-empty variable decides, even if it names no language: LC_ALL=C with
        // LANG=de_DE gives "en-US".
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (std::string value = Environment(variable); !value.empty()) return CultureFromLocale(value);
        return std::string("en-US");
    }();
    return name;
}

// Kept together so that one assignment clears both when the engine resets.
struct Requests {
    std::vector<std::string> openedUrls;
    bool quit = false;
};

Requests& requests() {
    static Requests state;
    return state;
}

}  // namespace

// Links and quit requests belong to one run of the engine.
KVL2_RESET_WITH_ENGINE([] { requests() = Requests{}; })

void Application::OpenURL(std::string url) { requests().openedUrls.push_back(std::move(url)); }

const std::vector<std::string>& Application::OpenedURLs() { return requests().openedUrls; }

// Only raises a flag; whoever runs the frames has to poll IsQuitRequested and stop.
void Application::Quit() { requests().quit = true; }

bool Application::IsQuitRequested() { return requests().quit; }

// The game writes the frame rate at start-up with its quality settings; like those, it goes with the engine.
KVL2_RESET_WITH_ENGINE([] { frameRate() = -1; })

int Application::targetFrameRate() { return frameRate(); }

// Stores any value unchecked, zero and negatives included, and does not touch the engine's frame
// length.
void Application::set_targetFrameRate(int framesPerSecond) { frameRate() = framesPerSecond; }

const std::string& Application::cultureName() { return culture(); }

void Application::SetCultureName(std::string name) { culture() = std::move(name); }

SystemLanguage Application::systemLanguage() { return LanguageOfCulture(cultureName()); }

SystemLanguage Application::LanguageOfCulture(const std::string& cultureName) {
    // Keeps the part before the first hyphen: "pt-BR" gives "pt". Without a hyphen find returns
    // npos and substr keeps the whole name.
    std::string language = cultureName.substr(0, cultureName.find('-'));
    // tolower is undefined for negative values other than EOF, which a plain char can hold, so
    // each byte goes through unsigned char first.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    // Only the language part is matched, so "zh-CN" and "zh-TW" both give Chinese, not the
    // simplified or traditional value. Several codes may share one language, as "nb" and "no" do.
    static constexpr Entry table[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
        {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
        {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
        {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},
    };
    for (const Entry& e : table)
        if (language == e.code) return e.language;
    return SystemLanguage::Unknown;
}

}  // namespace kvl
