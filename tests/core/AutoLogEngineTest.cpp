#include <gtest/gtest.h>

#include "core/GameStateFixture.h"
#include "core/automode/AutoLogEngine.h"
#include "rules/characters/Enemy.h"
#include "rules/quests/QuestStatus.h"

namespace kvl::testing {
namespace {

using Effects = GameCardSpellTypes::EffectTypes;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::shared_ptr<GameCardSpell> Spell(Effects effect, float value, int magicCost = 0) {
    auto spell = std::make_shared<GameCardSpell>();
    spell->SpellType = ZTConsts::SpellCardTypes::HeroElementalMeteors;
    spell->SpellLevel = 2;
    spell->CooldownTime = 2.5f;
    spell->MagicCost = magicCost;
    auto main = std::make_shared<GameCardSpellEffect>();
    main->EffectType = effect;
    main->Value = value;
    spell->Effects.push_back(main);
    return spell;
}

class AutoLogEngineTest : public GameStateTest {
protected:
    AutoLogEngine log_;
};

// Guards the cell text: none gives a single space, the class follows the row style and position unless the
// attributes carry one, and plain text cannot open a tag.
TEST_F(AutoLogEngineTest, CellsClassedByRowAndEscaped) {
    EXPECT_EQ(log_.StartRow("hero"), "<tr class=\"hero\" >\n");
    EXPECT_EQ(log_.Cell(std::nullopt), "<td  class=\"hero-1\">\n \n</td>\n");
    EXPECT_EQ(log_.Cell("x", "class=\"own\""), "<td class=\"own\" >\nx\n</td>\n");
    EXPECT_EQ(log_.Cell("a<b & \"c\""), "<td  class=\"hero-3\">\na&lt;b &amp; &quot;c&quot;\n</td>\n");
    EXPECT_EQ(log_.rowCellCount, 3);
}

// Guards the row padding: 3 cells get 23 fillers, 26 cells none.
TEST_F(AutoLogEngineTest, EndRowPadsToTwentySixCells) {
    for (int written : {3, 26, 30}) {
        SCOPED_TRACE(written);
        log_.StartRow("r");
        for (int i = 0; i < written; ++i) log_.Cell("c");
        const std::string end = log_.EndRow();
        EXPECT_EQ(Count(end, "&nbsp;"), written < 26 ? 26 - written : 0);
        EXPECT_EQ(end.substr(end.size() - 6), "</tr>\n");
    }
}

// Guards the hits an enemy spell needs against the hero: rounded up, and the warning at one hit.
TEST_F(AutoLogEngineTest, EnemySpellHitsToKillAndWarning) {
    Enemy enemy(ZTConsts::CharacterTypes::FantasyGoblin, ZTConsts::CharacterVariants::warrior,
                ZTConsts::CharacterGrades::normal, 10);
    enemy.Spells = {Spell(Effects::DirectDamage, 1.0f)};
    const int d = enemy.GetSpellWeaponDamage(1.0f);
    ASSERT_GT(d, 0);
    struct Case {
        int heroHp;
        float reduction;
        std::string hits;
        bool warning;
    };
    const Case cases[] = {{d * 2 + d / 2, 0.0f, "Hits: 3", false},
                          {d, 0.0f, "Hits: 1", true},
                          {d / 2, 0.0f, "Hits: 1", true},
                          {d * 2, 0.5f, "Hits: ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroHp);
        std::string builder;
        log_.StartRow("enemy");
        log_.ReportCharSpells(builder, enemy, c.heroHp, c.reduction);
        EXPECT_NE(builder.find("HeroElementalMeteors 2 [2.5sec] [DMG " + std::to_string(d) + "] [WPN DMG 100%]"),
                  std::string::npos);
        EXPECT_NE(builder.find("<br/><i>To kill hero</i><br/>" + c.hits), std::string::npos);
        EXPECT_EQ(builder.find("<br/><b>WARNING</b>") != std::string::npos, c.warning);
    }
}

// Guards the second effect's line break and the hero's mana line (cost and casts from full mana).
TEST_F(AutoLogEngineTest, HeroSpellSecondEffectAndManaCost) {
    NewGame();
    auto& hero = *ZTContext::Hero();
    auto spell = Spell(Effects::IncreaseDamageFactor, 0.5f, 10);
    auto second = std::make_shared<GameCardSpellEffect>();
    second->EffectType = Effects::Stun;
    second->Value = 2;
    spell->Effects.push_back(second);
    hero.Spells = {spell};
    std::string builder;
    log_.StartRow("hero");
    log_.ReportCharSpells(builder, hero, 100, 0);
    EXPECT_NE(builder.find(" [DMG% 0.5]<br/> [VAL 2]<br/>MANA COST: 10 (" +
                           std::to_string(hero.GetMaxMagicPoints() / 10) + ")"),
              std::string::npos);
    EXPECT_EQ(builder.find("To kill hero"), std::string::npos);
}

// Guards the current record: the side record while a quest that is not primary is played.
TEST_F(AutoLogEngineTest, CurrentQuestInfoFollowsTheActiveQuestType) {
    NewGame();
    log_.BeginNewPrimaryQuest(ZTContext::ActiveQuest());
    EXPECT_EQ(log_.CurrentQuestInfo(), log_.primaryQuestInfo);
    EXPECT_EQ(log_.primaryQuestInfo->QuestId, ZTContext::ActiveQuest()->QuestId);
    EXPECT_EQ(log_.primaryQuestInfo->QuestStart, Clock::Now());
    auto side = std::make_shared<QuestStatus>();
    side->QuestId = "SIDE";
    side->Info = std::make_shared<QuestInfo>();
    side->Info->QuestType = ZTConsts::QuestTypes::Side;
    ZTContext::Slot->ActiveQuest = side;
    log_.BeginNewSideQuest(side);
    EXPECT_EQ(log_.CurrentQuestInfo(), log_.sideQuestInfo);
    EXPECT_EQ(log_.sideQuestInfo->QuestId, "SIDE");
    ++log_.CurrentQuestInfo()->DeathsCount;
    EXPECT_EQ(log_.primaryQuestInfo->DeathsCount, 0);
}

// Guards the file's place: the developer's folder when set, else the data folder.
TEST_F(AutoLogEngineTest, LogFilePathInTheConfiguredFolder) {
    EXPECT_EQ(log_.GetLogFilePath(),
              (std::filesystem::path(Application::persistentDataPath()) / "WARRIOR_AutoLog.html").string());
    setenv("KVL2_AUTOLOG_DIR", folder_.c_str(), 1);
    EXPECT_EQ(log_.GetLogFilePath(), (folder_ / "WARRIOR_AutoLog.html").string());
    unsetenv("KVL2_AUTOLOG_DIR");
}

}  // namespace
}  // namespace kvl::testing
