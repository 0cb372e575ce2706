// One character, one sheet, as the player sees it through the real widgets: a weapon row with
// no weapon on the Character Preview and the sheet, the languages Generate! buys with skill
// points, and the weapon Generate! buys as weapon 52.

#include <QAction>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "app/app.h"
#include "character/language_cost.h"
#include "program_widgets.h"
#include "qt/widgets.h"
#include "random/generator_window.h"
#include "sheet/preview_names.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"
#include "steps/purchase_menu.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"

namespace qelm::one_sheet_test {
namespace {

namespace fs = std::filesystem;
using preview::SkillCell;
using preview::WeaponCell;

// The start of the sheet's weapon row of an empty slot: a name of 20 blanks, attack 0.
constexpr std::string_view kNoWeaponNoAttack = "                       (0)   (";

class OneSheetTest : public qt_test::ProgramWidgetsTest {
protected:
    OneSheetTest() : ProgramWidgetsTest([](const fs::path& work) { fs::create_directory(work / "characters"); }) {
        app.ui.openWindow(mainWindow);
    }

    // "Format Character Sheet" from the preview's menu, and page 1 as written.
    std::string formatPageOne() {
        const fs::path characters = fs::path(folder.path().toStdString()) / "characters";
        for (const auto& file : fs::directory_iterator(characters)) fs::remove(file.path());
        QAction* format = front.action(characterPreviewControls.formatSheetItem);
        EXPECT_NE(format, nullptr);
        if (!format) return {};
        platform.messageAnswers.push_back(tk::Answer::Ok);
        format->trigger();
        for (const auto& file : fs::directory_iterator(characters))
            if (file.path().filename().string().ends_with("page1.txt")) {
                std::ifstream in(file.path(), std::ios::binary);
                return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            }
        ADD_FAILURE() << "no page 1";
        return {};
    }

    // The sheet's first weapon row: the line under the weapon heading.
    static std::string firstWeaponRow(const std::string& page) {
        const std::size_t row = page.find('\n', page.find("WEAPON ")) + 1;
        return page.substr(row, page.find('\n', row) - row);
    }

    // Row `row` (from 1) of a drop-down list, reached with the arrow key from the row it shows.
    void chooseByKeys(std::string_view dropDown, int row) {
        auto* combo = qobject_cast<QComboBox*>(front.widget(dropDown));
        ASSERT_NE(combo, nullptr) << dropDown;
        ASSERT_LE(row, combo->count()) << dropDown;
        while (combo->currentIndex() < row - 1) QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > row - 1) QTest::keyClick(combo, Qt::Key_Up);
        ASSERT_EQ(app.ui.chosenRow(dropDown), row) << dropDown;
    }

    // Generate! with "Use Logic" for the class of generator row `classRow`, after New Character,
    // on a generator seeded with `seed`: by the toolkit when `byWidgets` is false (to look for a
    // seed), else by mouse clicks on the widgets.
    void generate(int classRow, std::uint64_t seed, bool byWidgets) {
        front.action(mainWindowControls.newCharacterItem)->trigger();
        app.random.seed(seed);
        if (!byWidgets) {
            app.ui.userClick(mainWindowControls.createRandomButton);
            app.ui.userChoose(generatorControls.logicList, 1);
            app.ui.userChoose(generatorControls.classList, classRow);
            app.ui.userClick(generatorControls.generateButton);
            return;
        }
        click(mainWindowControls.createRandomButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(randomGeneratorWindow)));
        chooseByKeys(generatorControls.logicList, 1);
        choose(generatorControls.classList, classRow);
        click(generatorControls.generateButton);
        click(generatorControls.previewButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(characterPreviewWindow)));
    }

    // The first seed from 1 whose character Generate! makes `wanted`, made again through the
    // widgets with the Character Preview open; 0 when none of the first `seeds` does.
    std::uint64_t generateOneThat(int classRow, const std::function<bool(const CharacterState&)>& wanted,
                                  std::uint64_t seeds) {
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            generate(classRow, seed, false);
            if (!wanted(app.ch)) continue;
            generate(classRow, seed, true);
            return seed;
        }
        return 0;
    }
};

// A row of the weapon table that holds no weapon shows no attack: "Finished" in the weapon
// shop works out only the rows that hold a weapon, and a weapon sold takes its totals with it.
// The preview leaves the row blank, the sheet prints its first row with the empty slot's 0s,
// as Generate! does. (The shop worked out all eight rows: an empty one got base attack +
// Dexterity - 4, here 1 + 5 - 4 = 2, and a sold dagger's row 1 + 5 = 6.)
TEST_F(OneSheetTest, AWeaponRowWithNoWeaponShowsNoAttack) {
    for (const bool buyAndSell : {false, true}) {
        const char* what = buyAndSell ? "a dagger bought and sold" : "no weapon bought";
        front.action(mainWindowControls.newCharacterItem)->trigger();
        app.ch.classes.classCode = letterOf(ClassCode::Fighter);
        app.ch.identity.raceCode = letterOf(Race::Human);
        app.ch.gear.goldPieces = 40;
        app.session.abilityModifiers.str = 2;
        app.session.abilityModifiers.dex = 5;
        app.ch.progress.stepThreeDone = 1;
        app.ui.openWindow(purchaseMenuWindow);
        click(purchaseMenuControls.buyWeaponsButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(weaponShopWindow)));
        if (buyAndSell) {
            choose(weaponShopControls.weaponClassList, 1);
            choose(weaponShopControls.weaponList, 2);  // "Dagger (2 GP)"
            click(weaponShopControls.buyButton);
            choose(weaponShopControls.purchasedWeaponList, 1);
            EXPECT_EQ(label(weaponShopControls.weaponAttackBonusText), "3") << what;  // 1 + Str 2
            click(weaponShopControls.sellButton);
        }
        click(weaponShopControls.finishedButton);
        click(mainWindowControls.stepFiveButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(characterPreviewWindow))) << what;
        for (int row = 1; row <= preview::kWeaponRows; ++row) {
            EXPECT_EQ(label(preview::weaponCell(row, WeaponCell::Name)), " ") << what << " row " << row;
            EXPECT_EQ(label(preview::weaponCell(row, WeaponCell::Attack)), " ") << what << " row " << row;
        }
        const std::string row = firstWeaponRow(formatPageOne());
        EXPECT_TRUE(row.starts_with(kNoWeaponNoAttack)) << what << ": " << row;
        EXPECT_NE(row.find(")   (0)   ("), std::string::npos) << what << ": " << row;  // the damage bonus
    }
}

// Generate!'s bard who spends skill points on "Speak Language" shows what a bard who buys the
// same languages in the Skill Language Selector shows: no "Speak Language" among the skills on
// the preview and the sheet, and the languages bought first, before the race's own. (Generate!
// kept a "Speak Language" skill row with ranks and a total, and listed its languages last.)
TEST_F(OneSheetTest, LanguagesBoughtWithSkillPointsAreNoSkillRow) {
    const std::uint64_t seed = generateOneThat(
        classRowNumber(ClassCode::Bard),
        [](const CharacterState& ch) {
            if (ch.skills.languageSkillPoints > 0) return true;
            for (const SkillSlot& slot : ch.skills.skillSlots)
                if (slot.name == "Speak Language") return true;
            return false;
        },
        200);
    ASSERT_NE(seed, 0u) << "no bard of the first 200 seeds bought a language";
    for (int row = 1; row <= preview::kSkillRows; ++row)
        EXPECT_NE(label(preview::skillCell(row, SkillCell::Name)), "Speak Language") << "seed " << seed;
    EXPECT_EQ(formatPageOne().find("Speak Language"), std::string::npos) << "seed " << seed;

    click(characterPreviewControls.pageTwoButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.window(previewPage2Window)));
    const QStringList languages = rows(previewPage2Controls.languageList);
    const int bought = app.ch.skills.languageSkillPoints / languageSkillCost(app.ch);
    ASSERT_GT(bought, 0) << "seed " << seed;
    ASSERT_GT(languages.size(), bought) << "seed " << seed;
    EXPECT_EQ(languages[bought], "Common") << "seed " << seed << ": " << languages.join(", ").toStdString();
    EXPECT_FALSE(languages.mid(0, bought).contains("Common")) << "seed " << seed;
}

// Generate!'s monk who buys weapon 52 holds the halfling siangham the weapon shop sells: its
// name and figures on the preview. (Generate! called it "Sai" to the first character of the
// run, with a sai's damage, 1d3/1d4.)
TEST_F(OneSheetTest, GeneratesWeaponFiftyTwoAsTheShopSellsIt) {
    const std::uint64_t seed = generateOneThat(
        classRowNumber(ClassCode::Monk),
        [](const CharacterState& ch) {
            for (const WeaponSlot& slot : ch.gear.weaponSlots)
                if (slot.isUsed == 1 && slot.weaponNumber == 52) return true;
            return false;
        },
        200);
    ASSERT_NE(seed, 0u) << "no monk of the first 200 seeds bought weapon 52";
    int row = 0;
    for (int k = 1; k <= preview::kWeaponRows && row == 0; ++k)
        if (app.ch.gear.weaponSlots[k].weaponNumber == 52) row = k;
    ASSERT_NE(row, 0) << "seed " << seed;
    EXPECT_EQ(label(preview::weaponCell(row, WeaponCell::Name)), "Siangham, halfling") << "seed " << seed;
    EXPECT_TRUE(label(preview::weaponCell(row, WeaponCell::Damage)).starts_with("1d4/1d4 + (")) << "seed " << seed;
    EXPECT_EQ(label(preview::weaponCell(row, WeaponCell::Critical)), "X2") << "seed " << seed;
    EXPECT_EQ(app.ch.gear.weaponSlots[row].damageType, "P") << "seed " << seed;
}

}  // namespace
}  // namespace qelm::one_sheet_test
