#pragma once
// Names of the worksheet's controls that handlers address by skill number or by position.

#include <array>
#include <string_view>

namespace qelm {

// The rank box of skill k (1 "Appraise" to 44 "Use Rope") is element k - 1.
inline constexpr std::array<std::string_view, 44> kRankBoxNames = {
    "EditText1337", "EditText1338", "EditText1339", "EditText1340", "EditText1341", "EditText1342",
    "EditText1343", "EditText1344", "EditText1345", "EditText1346", "EditText1347", "EditText1348",
    "EditText1349", "EditText1350", "EditText1351", "EditText1352", "EditText1353", "EditText1354",
    "EditText1355", "EditText1356", "EditText1357", "EditText1358", "EditText1359", "EditText1360",
    "EditText1361", "EditText1362", "EditText1363", "EditText1364", "EditText1365", "EditText1366",
    "EditText1367", "EditText1368", "EditText1369", "EditText1370", "EditText1371", "EditText1372",
    "EditText1373", "EditText1374", "EditText1375", "EditText1376", "EditText1377", "EditText1378",
    "EditText1379", "EditText1380",
};

// The "C" or "cc" mark of skill k is element k - 1.
inline constexpr std::array<std::string_view, 44> kClassMarkNames = {
    "worksheetAppraiseClassText",
    "worksheetBalanceClassText",
    "worksheetBluffClassText",
    "worksheetClimbClassText",
    "worksheetConcentrationClassText",
    "worksheetCraftClassText",
    "worksheetDecipherScriptClassText",
    "worksheetDiplomacyClassText",
    "worksheetDisableDeviceClassText",
    "worksheetDisguiseClassText",
    "worksheetEscapeArtistClassText",
    "worksheetForgeryClassText",
    "worksheetGatherInformationClassText",
    "worksheetHandleAnimalClassText",
    "worksheetHealClassText",
    "worksheetHideClassText",
    "worksheetIntimidateClassText",
    "worksheetJumpClassText",
    "worksheetKnowledgeArcanaClassText",
    "worksheetKnowledgeArchitectureClassText",
    "worksheetKnowledgeDungeoneeringClassText",
    "worksheetKnowledgeGeographyClassText",
    "worksheetKnowledgeHistoryClassText",
    "worksheetKnowledgeLocalClassText",
    "worksheetKnowledgeNatureClassText",
    "worksheetKnowledgeNobilityClassText",
    "worksheetKnowledgeReligionClassText",
    "worksheetKnowledgePlanesClassText",
    "worksheetListenClassText",
    "worksheetMoveSilentlyClassText",
    "worksheetOpenLockClassText",
    "worksheetPerformClassText",
    "worksheetProfessionClassText",
    "worksheetRideClassText",
    "worksheetSearchClassText",
    "worksheetSenseMotiveClassText",
    "worksheetSleightOfHandClassText",
    "worksheetSpellcraftClassText",
    "worksheetSpotClassText",
    "worksheetSurvivalClassText",
    "worksheetSwimClassText",
    "worksheetTumbleClassText",
    "worksheetUseMagicDeviceClassText",
    "worksheetUseRopeClassText",
};

// The level fields of the first and second class, kept as one two-element list.
inline constexpr std::array<std::string_view, 2> kWorksheetClassLevelTexts = {"worksheetClassLevelTexts[1]",
                                                                              "worksheetClassLevelTexts[2]"};

// The six requirement lines of the Feats tab, line 1 first.
inline constexpr std::array<std::string_view, 6> kRequirementTexts = {
    "worksheetRequirement1Text", "worksheetRequirement2Text", "worksheetRequirement3Text",
    "worksheetRequirement4Text", "worksheetRequirement5Text", "worksheetRequirement6Text"};

}  // namespace qelm
