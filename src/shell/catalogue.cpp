#include "shell/catalogue.h"

#include "levelup/levelup.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/generated_preview.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "skill_language/skill_language.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_handlers.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/spell_choice.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "toolkit/kinds.h"

namespace qelm {

namespace {
constexpr tk::Colour kHelpBlue = tk::rgb(0, 128, 192);
constexpr tk::Colour kWorksheetGrey = tk::rgb(157, 152, 142);
}  // namespace

std::span<const CatalogueEntry> windowCatalogue() {
    static const std::vector<CatalogueEntry> catalogue = {
        {{"mainWindow", "Vuvidired Ozuvuva", 633, 498}, {mainWindowModule}},
        {{"tapestryWindow", "Character Tapestry", 622, 531}, {tapestryModule}},
        {{"helpWindow", "Help", 735, 524, kHelpBlue}, {helpModule}},
        {{"abilityClassWindow", "Ability Score Generator & Class Selection", 833, 558},
         {abilityScoresModule, classTabsModule}},
        {{"skillWindow", "Skill Selection", 833, 595}, {skillModule}},
        {{"featWindow", "Feats", 816, 524}, {featModule}},
        {{"passwordChangeWindow", "Create/Change DM Password", 330, 280}, {passwordChangeModule}},
        {{"passwordEntryWindow", "Enter Password", 313, 202, palette::Window, 275, 275}, {passwordEntryModule}},
        {{"weaponShopWindow", "Buy Weapons", 786, 541}, {weaponShopModule}},
        {{"startingMoneyWindow", "Roll Starting Money", 400, 293}, {startingMoneyModule}},
        {{"dmPreferencesWindow", "DM Preferences", 682, 397}, {dmPreferencesModule}},
        {{"purchaseMenuWindow", "Purchase Menu", 385, 326}, {purchaseMenuModule}},
        {{"armorShopWindow", "Buy Armor", 787, 416}, {armorShopModule}},
        {{"equipmentShopWindow", "Buy Equipment", 615, 462}, {equipmentShopModule}},
        {{"spellChoiceWindow", "Choose Spells", 808, 541}, {spellChoiceModule}},
        {{"bonusLanguageWindow", "Choose Bonus Languages", 597, 467}, {bonusLanguageModule}},
        {{"characterPreviewWindow", "Character Preview", 816, 600}, {characterPreviewModule}},
        {{"randomGeneratorWindow", "Random Character Generator", 689, 329},
         {randomGeneratorModule, generatedPreviewModule}},
        {{"aboutWindow", "About QELM", 368, 319}, {aboutModule}},
        {{"levelUpWindow", "Level Up", 234, 234}, {levelUpModule}},
        {{"multiclassKickerWindow", "Multiclass Kicker", 323, 281}, {multiclassKickerModule}},
        {{"advanceClassKickerWindow", "Advance Class Kicker", 305, 244}, {advanceClassKickerModule}},
        {{"advancementWorksheetWindow", "Advancement Worksheet", 816, 586, kWorksheetGrey, tk::kDefaultPosition,
          tk::kDefaultPosition, true},
         {worksheetModule}},
        {{"abilityIncreaseWindow", "Ability Increase", 331, 370, palette::Window, tk::kDefaultPosition,
          tk::kDefaultPosition, true},
         {abilityIncreaseModule}},
        {{"previewPage2Window", "Character Preview Page 2", 766, 574}, {previewPage2Module}},
        {{"skillLanguageWindow", "Skill Language Selector", 293, 370}, {skillLanguageModule}},
    };
    return catalogue;
}

std::span<const RegistrationGroup> registrationOrder() {
    static const std::vector<RegistrationGroup> order = {
    {"mainWindow", {
        "MenuItem_102_onClick", "MenuItem_106_onClick", "Level2MenuItem_118_onClick",
        "DMMenuItem_117_onClick", "MenuItem_114_onClick", "MenuItem_115_onClick",
        "PushButton18_onClick", "PushButton18_onKeyPress", "PushButton27_onClick",
        "PushButton24_onClick", "PushButton26_onClick", "PushButton38_onClick",
        "PushButton28_onClick", "PushButton25_onClick", "PushButton25_onKeyPress",
    }},
    {"tapestryWindow", {
        "EditText44_onChange", "EditText45_onChange", "List49_onChange",
        "EditText898_onChange", "EditText914_onChange", "EditText915_onChange",
        "EditText916_onChange", "EditText917_onChange", "PushButton61_onClick",
        "PushButton61_onKeyPress",
    }},
    {"helpWindow", {
        "List512_onChange", "PushButton76_onClick",
    }},
    {"abilityClassWindow", {
        "Radio99_onClick", "EditText948_onChange", "UpDown961_onEvent",
        "Radio98_onClick", "EditText949_onChange", "UpDown962_onEvent",
        "UpDown962_onMouse", "Radio97_onClick", "PushButton81_onClick",
        "EditText950_onChange", "UpDown963_onEvent", "Radio100_onClick",
        "EditText951_onChange", "UpDown964_onEvent", "Radio101_onClick",
        "EditText952_onChange", "UpDown965_onEvent", "Radio96_onClick",
        "Radio956_onClick", "EditText953_onChange", "UpDown966_onEvent",
        "TabItem106_onClick", "TabItem107_onClick", "TabItem108_onClick",
        "TabItem109_onClick", "TabItem110_onClick", "TabItem111_onClick",
        "TabItem112_onClick", "TabItem113_onClick", "TabItem114_onClick",
        "TabItem115_onClick", "TabItem116_onClick", "List424_onChange",
        "List424_onClick", "List425_onChange", "List749_onChange",
        "List751_onClick", "List603_onChange", "List243_onChange",
        "List247_onChange", "List252_onChange", "List268_onChange",
        "List273_onChange", "List278_onChange", "List289_onChange",
        "List294_onChange", "List299_onChange", "List304_onChange",
        "List1203_onChange", "EditText256_onChange", "PushButton755_onClick",
        "PushButton756_onClick", "EditText313_onChange", "EditText313_onClick",
        "List389_onClick", "PushButton117_onClick",
    }},
    {"skillWindow", {
        "List205_onChange", "EditText340_onChange", "EditText340_onClick",
        "EditText339_onChange", "EditText222_onChange", "EditText223_onChange",
        "EditText224_onChange", "EditText225_onChange", "EditText226_onChange",
        "PushButton315_onClick", "EditText227_onChange", "EditText228_onChange",
        "EditText229_onChange", "EditText230_onChange", "PushButton343_onClick",
        "EditText231_onChange", "EditText232_onChange", "EditText233_onChange",
        "EditText234_onChange", "EditText235_onChange", "PushButton1389_onClick",
        "PushButton204_onClick",
    }},
    {"featWindow", {
        "List362_onChange", "List362_onClick", "List377_onChange",
        "List398_onChange", "PushButton364_onClick", "PushButton423_onClick",
    }},
    {"passwordChangeWindow", {
        "EditText381_onChange", "PushButton384_onClick", "EditText380_onChange",
        "PushButton385_onClick",
    }},
    {"passwordEntryWindow", {
        "EditText394_onChange", "PushButton395_onClick", "PushButton396_onClick",
    }},
    {"weaponShopWindow", {
        "List522_onChange", "List522_onClick", "List520_onChange",
        "List554_onChange", "PushButton523_onClick", "PushButton589_onClick",
        "PushButton555_onClick", "PushButton595_onClick", "PushButton428_onClick",
    }},
    {"startingMoneyWindow", {
        "PushButton436_onClick", "PushButton433_onClick",
    }},
    {"dmPreferencesWindow", {
        "EditText923_onChange", "List921_onClick", "EditText932_onChange",
        "EditText945_onChange", "EditText929_onClick", "EditText942_onClick",
        "EditText958_onClick", "PushButton925_onClick", "PushButton926_onClick",
    }},
    {"purchaseMenuWindow", {
        "PushButton533_onClick", "PushButton534_onClick", "PushButton535_onClick",
        "PushButton536_onClick", "PushButton537_onClick",
    }},
    {"armorShopWindow", {
        "List621_onChange", "List620_onChange", "List622_onChange",
        "PushButton625_onClick", "PushButton626_onClick", "PushButton627_onClick",
        "PushButton659_onClick",
    }},
    {"equipmentShopWindow", {
        "List667_onChange", "List668_onChange", "List674_onChange",
        "PushButton672_onClick", "PushButton673_onClick", "PushButton671_onClick",
    }},
    {"spellChoiceWindow", {
        "List702_onChange", "List707_onChange", "List699_onChange",
        "PushButton705_onClick", "PushButton782_onClick", "PushButton783_onClick",
        "PushButton706_onClick", "PushButton697_onClick",
    }},
    {"bonusLanguageWindow", {
        "List872_onChange", "List873_onChange", "PushButton874_onClick",
        "PushButton1141_onClick", "PushButton876_onClick",
    }},
    {"characterPreviewWindow", {
        "MenuItem_1713_onClick", "MenuItem_1705_onClick", "MenuItem_1706_onClick",
        "MenuItem_1715_onClick", "MenuItem_1704_onClick", "EditText1211_onChange",
        "PushButton1212_onClick",
    }},
    {"randomGeneratorWindow", {
        "List889_onChange", "List891_onChange", "PushButton887_onClick",
        "List1022_onChange", "PushButton888_onClick", "PushButton886_onClick",
    }},
    {"aboutWindow", {
        "PushButton1034_onClick",
    }},
    {"levelUpWindow", {
        "PushButton1087_onClick", "PushButton1081_onClick",
    }},
    {"multiclassKickerWindow", {
        "List1089_onChange", "PushButton1090_onClick",
    }},
    {"advanceClassKickerWindow", {
        "List1093_onChange", "PushButton1094_onClick",
    }},
    {"advancementWorksheetWindow", {
        "TabItem1098_onClick", "TabItem1099_onClick", "TabItem1100_onClick",
        "TabItem1101_onClick", "List1520_onChange", "List1467_onChange",
        "EditText1337_onChange", "EditText1352_onChange", "EditText1367_onChange",
        "List1521_onChange", "List1524_onClick", "EditText1338_onChange",
        "EditText1353_onChange", "EditText1368_onChange", "EditText1339_onChange",
        "EditText1354_onChange", "EditText1369_onChange", "EditText1340_onChange",
        "EditText1355_onChange", "EditText1370_onChange", "EditText1341_onChange",
        "EditText1356_onChange", "EditText1371_onChange", "EditText1342_onChange",
        "EditText1357_onChange", "EditText1372_onChange", "EditText1343_onChange",
        "EditText1358_onChange", "EditText1373_onChange", "EditText1344_onChange",
        "EditText1359_onChange", "EditText1374_onChange", "EditText1345_onChange",
        "EditText1360_onChange", "EditText1375_onChange", "PushButton1479_onClick",
        "EditText1346_onChange", "EditText1361_onChange", "EditText1376_onChange",
        "EditText1347_onChange", "EditText1362_onChange", "EditText1377_onChange",
        "PushButton1112_onClick", "EditText1348_onChange", "EditText1363_onChange",
        "EditText1378_onChange", "EditText1349_onChange", "EditText1364_onChange",
        "EditText1379_onChange", "List1486_onClick", "List1487_onClick",
        "EditText1350_onChange", "EditText1365_onChange", "EditText1380_onChange",
        "PushButton1286_onClick", "EditText1351_onChange", "EditText1366_onChange",
        "PushButton1383_onClick",
    }},
    {"abilityIncreaseWindow", {
        "PushButton1181_onClick",
    }},
    {"previewPage2Window", {
        "EditText1242_onChange", "EditText1243_onChange", "EditText1244_onChange",
        "EditText1245_onChange", "Radio1248_onClick", "Radio1249_onClick",
        "PushButton1266_onClick", "MleText1254_onChange", "MleText1260_onChange",
        "PushButton1255_onClick",
    }},
    {"skillLanguageWindow", {
        "PushButton1394_onClick", "PushButton1393_onClick",
    }},
    };
    return order;
}

}  // namespace qelm
