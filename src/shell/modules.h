#pragma once
// The window modules of the program, one per window (Step Two's window has two halves).

#include "shell/layout.h"

namespace qelm {

WindowModule mainWindowModule();
WindowModule tapestryModule();
WindowModule helpModule();
WindowModule abilityScoresModule();  // the ability half of abilityClassWindow
WindowModule classTabsModule();      // the class half of abilityClassWindow
WindowModule skillModule();
WindowModule featModule();
WindowModule passwordChangeModule();
WindowModule passwordEntryModule();
WindowModule weaponShopModule();
WindowModule startingMoneyModule();
WindowModule dmPreferencesModule();
WindowModule purchaseMenuModule();
WindowModule armorShopModule();
WindowModule equipmentShopModule();
WindowModule spellChoiceModule();
WindowModule bonusLanguageModule();
WindowModule characterPreviewModule();
WindowModule randomGeneratorModule();
WindowModule aboutModule();
WindowModule levelUpModule();
WindowModule multiclassKickerModule();
WindowModule advanceClassKickerModule();
WindowModule worksheetModule();
WindowModule abilityIncreaseModule();
WindowModule previewPage2Module();
WindowModule skillLanguageModule();

}  // namespace qelm
