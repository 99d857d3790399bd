#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/context/ZTContext.h"
#include "core/texts/ZCardsRes.h"
#include "core/texts/ZHelpRes.h"
#include "core/texts/ZIAPRes.h"
#include "core/texts/ZLocationsRes.h"
#include "core/texts/ZMonstersRes.h"
#include "core/texts/ZQuestsRes.h"
#include "core/texts/ZRes.h"
#include "core/texts/ZSpellsRes.h"
#include "core/texts/ZUIRes.h"
#include "engine/scene/Resources.h"

namespace kvl::testing {

// A temporary assets folder holding only the texts a test writes, read in English: the shipped texts never
// leak into the expectations, and a key without a text reads as itself. Everything is put back when it goes.
// Write texts without a final line break, which the resource format would keep as part of the last text.
class TextAssetsFolder {
public:
    TextAssetsFolder() : culture_(ZTContext::CurrentCulture) {
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("kvl2-texts-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "Lang" / "AutoGen");
        ZTContext::CurrentCulture = "en";
        Resources::SetAssetsRoot(root_);
        ResetFacades();
    }
    ~TextAssetsFolder() {
        ResetFacades();
        Resources::SetAssetsRoot({});
        ZTContext::CurrentCulture = culture_;
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TextAssetsFolder(const TextAssetsFolder&) = delete;
    TextAssetsFolder& operator=(const TextAssetsFolder&) = delete;

    /// Writes a file under the assets folder ("Lang/AutoGen/zquestsres.txt") and has every text facade read
    /// the texts afresh.
    void Write(const std::filesystem::path& relative, std::string_view text) {
        std::ofstream(root_ / relative, std::ios::binary) << text;
        ResetFacades();
    }

private:
    static void ResetFacades() {
        ZRes::Reset();
        ZCardsRes::Reset();
        ZHelpRes::Reset();
        ZIAPRes::Reset();
        ZLocationsRes::Reset();
        ZMonstersRes::Reset();
        ZQuestsRes::Reset();
        ZSpellsRes::Reset();
        ZUIRes::Reset();
    }

    std::string culture_;
    std::filesystem::path root_;
};

}  // namespace kvl::testing
