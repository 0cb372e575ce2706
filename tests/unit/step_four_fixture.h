#pragma once
// A started program for the Step Four tests, with the character state set as the earlier
// steps would leave it and helpers that act as the player does.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "shell/startup.h"
#include "steps/money_purse.h"
#include "steps/purchase_menu.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"

namespace qelm {

inline void PrintTo(const Purse& p, std::ostream* os) { *os << p.gold << "g " << p.silver << "s " << p.copper << "c"; }

class StepFour : public ::testing::Test {
protected:
    StepFour() : app(platform, std::filesystem::temp_directory_path()) { startProgram(app); }

    void click(std::string_view control) {
        ASSERT_TRUE(app.ui.userClick(control)) << control << " did not take the click";
    }
    void choose(std::string_view list, int row) { ASSERT_TRUE(app.ui.userChoose(list, row)) << list << " row " << row; }
    void type(std::string_view edit, const char* text) { ASSERT_TRUE(app.ui.userType(edit, text)) << edit; }
    void setMoney(int gold, int silver, int copper) {
        app.ch.gear.goldPieces = gold;
        app.ch.gear.silverPieces = silver;
        app.ch.gear.copperPieces = copper;
    }
    Purse purse() const { return purseOf(app.ch); }
    std::vector<std::string> rows(std::string_view list) const { return app.ui.control(list).rows; }
    std::string text(std::string_view control) const { return app.ui.text(control); }

    // The messages shown since the last call, as "title|text".
    std::vector<std::string> takeMessages() {
        std::vector<std::string> shown;
        for (const auto& m : platform.messages) shown.push_back(m.title + "|" + m.text);
        platform.messages.clear();
        return shown;
    }

    void openPurchaseMenu() { app.ui.openWindow(purchaseMenuWindow); }

    tk::HeadlessPlatform platform;
    App app;
};

}  // namespace qelm
