#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/texts/ZCardsRes.h"
#include "core/texts/ZRes.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Resources.h"
#include "support/StateGuard.h"

namespace kvl::testing {

// The card texts of tests/rules/fixtures in an English culture, so that numbers and names read the same
// on every machine.
class CardTextsFixture : public ::testing::Test {
protected:
    ::kvl::testing::StateGuard guard_;

    CardTextsFixture() : culture_(Application::cultureName()) {
        Application::SetCultureName("en-US");
        Resources::SetAssetsRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        ZRes::Reset();
        ZCardsRes::Reset();
    }
    ~CardTextsFixture() override {
        ZRes::Reset();
        ZCardsRes::Reset();
        Resources::SetAssetsRoot({});
        Application::SetCultureName(culture_);
    }

private:
    std::string culture_;
};

}  // namespace kvl::testing
