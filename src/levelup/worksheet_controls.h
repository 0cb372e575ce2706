/*
 * Gives the worksheet's code one compile-time table of control names, so that handlers pass a
 * member to the toolkit instead of repeating a string literal. The struct carries the strings as
 * default member values, one constexpr object exposes them, and the arrays copy their elements
 * from that object. A name is therefore changed in one place, the member, and the arrays follow.
 * Both skill arrays are indexed by the same skill number, so their orders have to stay identical.
 * Nothing here changes at run time or depends on an order of calls.
 */
#pragma once
// Names of the worksheet's controls that handlers address by skill number or by position.

#include <array>
#include <string_view>

namespace qelm {

// The window's name.
inline constexpr std::string_view advancementWorksheetWindow = "advancementWorksheetWindow";

// The Advancement Worksheet's controls, by what they do.
struct WorksheetControls {
    // Every member views a string literal, which lives as long as the program, so a view can be
    // copied and kept without anyone owning the text. The string, not the member's name, is what
    // reaches the toolkit: renaming a member is harmless once its uses follow, while editing the
    // string makes the same code address another control.
    std::string_view tabs = "TabControl1097";
    std::string_view basicsTab = "TabItem1098";
    std::string_view skillsTab = "TabItem1099";
    std::string_view featsTab = "TabItem1100";
    std::string_view spellsTab = "TabItem1101";
    std::string_view spareTab1 = "TabItem1281";
    std::string_view spareTab2 = "TabItem1282";
    std::string_view finishTab = "worksheetFinishTabItem";
    // The name fields of the four classes have no array in this header, so code that goes by class
    // number has to pick the member itself.
    std::string_view class1NameText = "worksheetClass1NameText";
    std::string_view class2NameText = "worksheetClass2NameText";
    std::string_view class3NameText = "worksheetClass3NameText";
    std::string_view class4NameText = "worksheetClass4NameText";
    // The bracketed index is part of the string and does no indexing here. It counts from 1 while
    // kWorksheetClassLevelTexts counts from 0, so element 0 of that array is the name ending in
    // [1] and element 1 the name ending in [2].
    std::string_view class1LevelText = "worksheetClassLevelTexts[1]";
    std::string_view class2LevelText = "worksheetClassLevelTexts[2]";
    // The level fields of the third and fourth class are outside kWorksheetClassLevelTexts, whose
    // two elements stop at the second class. A loop over that array leaves these two fields
    // untouched, so they have to be addressed by member.
    std::string_view class3LevelText = "worksheetClass3LevelText";
    std::string_view class4LevelText = "worksheetClass4LevelText";
    std::string_view strengthText = "worksheetStrengthText";
    std::string_view dexterityText = "worksheetDexterityText";
    std::string_view constitutionText = "worksheetConstitutionText";
    std::string_view intelligenceText = "worksheetIntelligenceText";
    std::string_view wisdomText = "worksheetWisdomText";
    std::string_view charismaText = "worksheetCharismaText";
    std::string_view featsAddedText = "worksheetFeatsAddedText";
    std::string_view skillsAddedText = "worksheetSkillsAddedText";
    std::string_view attackBonus1Text = "worksheetAttackBonus1Text";
    std::string_view attackBonus2Text = "worksheetAttackBonus2Text";
    std::string_view attackBonus3Text = "worksheetAttackBonus3Text";
    std::string_view attackBonus4Text = "worksheetAttackBonus4Text";
    std::string_view fortitudeText = "worksheetFortitudeText";
    std::string_view reflexText = "worksheetReflexText";
    std::string_view willText = "worksheetWillText";
    std::string_view hitPointsPrevText = "worksheetHitPointsPrevText";
    std::string_view hitPointsRollText = "worksheetHitPointsRollText";
    std::string_view hitPointsCurrentText = "worksheetHitPointsCurrentText";
    std::string_view rollHitPointsButton = "PushButton1112";
    std::string_view ranksSpendableText = "worksheetRanksSpendableText";
    std::string_view ranksSpentText = "worksheetRanksSpentText";
    std::string_view maxRanksText = "worksheetMaxRanksText";
    std::string_view skillsNoteText = "worksheetSkillsNoteText";
    std::string_view speakLanguageButton = "PushButton1383";
    // The rank boxes are listed in skill-number order and their names form an unbroken run: skill
    // k is EditText(1336 + k), from EditText1337 for skill 1 to EditText1380 for skill 44.
    // kRankBoxNames spells out the members instead of computing names from that run, so a box
    // whose string is changed out of sequence still keeps its place.
    std::string_view appraiseRankBox = "EditText1337";
    // A class mark is listed right after the rank box of its skill, but its name holds no number
    // to compute with. Going from a skill number to its mark therefore takes kClassMarkNames:
    // skill 1 gives element 0, which is this field.
    std::string_view appraiseClassText = "worksheetAppraiseClassText";
    std::string_view balanceRankBox = "EditText1338";
    std::string_view balanceClassText = "worksheetBalanceClassText";
    std::string_view bluffRankBox = "EditText1339";
    std::string_view bluffClassText = "worksheetBluffClassText";
    std::string_view climbRankBox = "EditText1340";
    std::string_view climbClassText = "worksheetClimbClassText";
    std::string_view concentrationRankBox = "EditText1341";
    std::string_view concentrationClassText = "worksheetConcentrationClassText";
    std::string_view craftRankBox = "EditText1342";
    std::string_view craftClassText = "worksheetCraftClassText";
    std::string_view decipherScriptRankBox = "EditText1343";
    std::string_view decipherScriptClassText = "worksheetDecipherScriptClassText";
    std::string_view diplomacyRankBox = "EditText1344";
    std::string_view diplomacyClassText = "worksheetDiplomacyClassText";
    std::string_view disableDeviceRankBox = "EditText1345";
    std::string_view disableDeviceClassText = "worksheetDisableDeviceClassText";
    std::string_view disguiseRankBox = "EditText1346";
    std::string_view disguiseClassText = "worksheetDisguiseClassText";
    std::string_view escapeArtistRankBox = "EditText1347";
    std::string_view escapeArtistClassText = "worksheetEscapeArtistClassText";
    std::string_view forgeryRankBox = "EditText1348";
    std::string_view forgeryClassText = "worksheetForgeryClassText";
    std::string_view gatherInformationRankBox = "EditText1349";
    std::string_view gatherInformationClassText = "worksheetGatherInformationClassText";
    std::string_view handleAnimalRankBox = "EditText1350";
    std::string_view handleAnimalClassText = "worksheetHandleAnimalClassText";
    std::string_view healRankBox = "EditText1351";
    std::string_view healClassText = "worksheetHealClassText";
    std::string_view hideRankBox = "EditText1352";
    std::string_view hideClassText = "worksheetHideClassText";
    std::string_view intimidateRankBox = "EditText1353";
    std::string_view intimidateClassText = "worksheetIntimidateClassText";
    std::string_view jumpRankBox = "EditText1354";
    std::string_view jumpClassText = "worksheetJumpClassText";
    // The ten Knowledge skills take the consecutive numbers 19 to 28. This first one is skill 19,
    // so it is element 18 of both arrays, and its box number agrees: 1336 + 19 = 1355.
    std::string_view knowledgeArcanaRankBox = "EditText1355";
    std::string_view knowledgeArcanaClassText = "worksheetKnowledgeArcanaClassText";
    std::string_view knowledgeArchitectureRankBox = "EditText1356";
    std::string_view knowledgeArchitectureClassText = "worksheetKnowledgeArchitectureClassText";
    std::string_view knowledgeDungeoneeringRankBox = "EditText1357";
    std::string_view knowledgeDungeoneeringClassText = "worksheetKnowledgeDungeoneeringClassText";
    std::string_view knowledgeGeographyRankBox = "EditText1358";
    std::string_view knowledgeGeographyClassText = "worksheetKnowledgeGeographyClassText";
    std::string_view knowledgeHistoryRankBox = "EditText1359";
    std::string_view knowledgeHistoryClassText = "worksheetKnowledgeHistoryClassText";
    std::string_view knowledgeLocalRankBox = "EditText1360";
    std::string_view knowledgeLocalClassText = "worksheetKnowledgeLocalClassText";
    std::string_view knowledgeNatureRankBox = "EditText1361";
    std::string_view knowledgeNatureClassText = "worksheetKnowledgeNatureClassText";
    std::string_view knowledgeNobilityRankBox = "EditText1362";
    std::string_view knowledgeNobilityClassText = "worksheetKnowledgeNobilityClassText";
    std::string_view knowledgeReligionRankBox = "EditText1363";
    std::string_view knowledgeReligionClassText = "worksheetKnowledgeReligionClassText";
    // Planes comes after Religion, out of alphabetical order: Religion is skill 27 and Planes
    // skill 28. Sorting one of the arrays by name would pair the ranks of one skill with the class
    // mark of the other. Moving the members within the struct changes nothing, because the arrays
    // name each member explicitly.
    std::string_view knowledgePlanesRankBox = "EditText1364";
    std::string_view knowledgePlanesClassText = "worksheetKnowledgePlanesClassText";
    std::string_view listenRankBox = "EditText1365";
    std::string_view listenClassText = "worksheetListenClassText";
    std::string_view moveSilentlyRankBox = "EditText1366";
    std::string_view moveSilentlyClassText = "worksheetMoveSilentlyClassText";
    std::string_view openLockRankBox = "EditText1367";
    std::string_view openLockClassText = "worksheetOpenLockClassText";
    std::string_view performRankBox = "EditText1368";
    std::string_view performClassText = "worksheetPerformClassText";
    std::string_view professionRankBox = "EditText1369";
    std::string_view professionClassText = "worksheetProfessionClassText";
    std::string_view rideRankBox = "EditText1370";
    std::string_view rideClassText = "worksheetRideClassText";
    std::string_view searchRankBox = "EditText1371";
    std::string_view searchClassText = "worksheetSearchClassText";
    std::string_view senseMotiveRankBox = "EditText1372";
    std::string_view senseMotiveClassText = "worksheetSenseMotiveClassText";
    std::string_view sleightOfHandRankBox = "EditText1373";
    std::string_view sleightOfHandClassText = "worksheetSleightOfHandClassText";
    std::string_view spellcraftRankBox = "EditText1374";
    std::string_view spellcraftClassText = "worksheetSpellcraftClassText";
    std::string_view spotRankBox = "EditText1375";
    std::string_view spotClassText = "worksheetSpotClassText";
    std::string_view survivalRankBox = "EditText1376";
    std::string_view survivalClassText = "worksheetSurvivalClassText";
    std::string_view swimRankBox = "EditText1377";
    std::string_view swimClassText = "worksheetSwimClassText";
    std::string_view tumbleRankBox = "EditText1378";
    std::string_view tumbleClassText = "worksheetTumbleClassText";
    std::string_view useMagicDeviceRankBox = "EditText1379";
    std::string_view useMagicDeviceClassText = "worksheetUseMagicDeviceClassText";
    // The last skill, number 44, sits at element 43, the highest valid index of both arrays. Skill
    // numbers 0 and 45 fall outside them, and the array's operator[] does not promise a check, so
    // a caller has to keep k within 1 to 44 before subtracting 1.
    std::string_view useRopeRankBox = "EditText1380";
    std::string_view useRopeClassText = "worksheetUseRopeClassText";
    // Rewritten on every showing of the Feats tab, not just when its lists are first filled, so
    // the count follows changes made in between.
    std::string_view featsLeftText = "worksheetFeatsLeftText";
    // The chosen row is used directly as the feat number, with 1 for the top row. Sorting or
    // filtering what this list shows would make a selection evaluate a different feat.
    std::string_view featList = "List1467";
    // Receives the character's own feat list when the tab is filled. It plays no part in finding
    // the rule of a chosen feat.
    std::string_view currentFeatList = "List1475";
    std::string_view selectedFeatList = "List1476";
    std::string_view takeFeatButton = "PushButton1479";
    // Holds rows only while the chosen feat has weapon targets and its requirements are met. The
    // rows are the qualifying weapons alone, so a row number here is a position in that selection
    // and need not equal the weapon's catalogue number.
    std::string_view weaponChoiceList = "List1486";
    // Filled with all the skill names, unfiltered, when the chosen feat targets skills and its
    // requirements are met. Otherwise choosing a feat leaves it empty.
    std::string_view skillChoiceList = "List1487";
    // Shows one of three texts for the feat's kind. With no feat chosen it reads the same as for a
    // non-stackable one.
    std::string_view stackableText = "worksheetStackableText";
    // Reads Yes or No once a choice has been evaluated; No also stands for no feat chosen.
    std::string_view meetsRequirementsText = "worksheetMeetsRequirementsText";
    // Six lines match the six entries of a feat's rule. One index runs over the rule's lines and
    // kRequirementTexts together, so the two sizes have to change together.
    std::string_view requirement1Text = "worksheetRequirement1Text";
    std::string_view requirement2Text = "worksheetRequirement2Text";
    std::string_view requirement3Text = "worksheetRequirement3Text";
    std::string_view requirement4Text = "worksheetRequirement4Text";
    std::string_view requirement5Text = "worksheetRequirement5Text";
    std::string_view requirement6Text = "worksheetRequirement6Text";
    std::string_view spellLevelList = "List1520";
    std::string_view spellList = "List1521";
    std::string_view knownSpellList = "List1524";
    std::string_view takeSpellButton = "worksheetTakeSpellButton";
    std::string_view killSpellButton = "worksheetKillSpellButton";
    std::string_view spellSchoolText = "worksheetSpellSchoolText";
    std::string_view knownSpellSchoolText = "worksheetKnownSpellSchoolText";
    std::string_view spellLevelText = "worksheetSpellLevelText";
    std::string_view finishButton = "PushButton1286";
};
// The arrays below read this object during compilation, so it has to be constexpr and stand before
// them. Being inline, it is one object shared by all the source files that include the header. The
// arrays' stated size of 44 is enforced in one direction only: a 45th name fails to compile, but a
// missing one leaves an empty name at the end and shifts the skills after the gap. Adding or
// dropping a skill therefore means editing both lists and both sizes.
inline constexpr WorksheetControls worksheetControls{};

// The rank box of skill k (1 "Appraise" to 44 "Use Rope") is element k - 1.
// clang-format off
inline constexpr std::array<std::string_view, 44> kRankBoxNames = {
    worksheetControls.appraiseRankBox, worksheetControls.balanceRankBox, worksheetControls.bluffRankBox, worksheetControls.climbRankBox, worksheetControls.concentrationRankBox, worksheetControls.craftRankBox,
    worksheetControls.decipherScriptRankBox, worksheetControls.diplomacyRankBox, worksheetControls.disableDeviceRankBox, worksheetControls.disguiseRankBox, worksheetControls.escapeArtistRankBox, worksheetControls.forgeryRankBox,
    worksheetControls.gatherInformationRankBox, worksheetControls.handleAnimalRankBox, worksheetControls.healRankBox, worksheetControls.hideRankBox, worksheetControls.intimidateRankBox, worksheetControls.jumpRankBox,
    worksheetControls.knowledgeArcanaRankBox, worksheetControls.knowledgeArchitectureRankBox, worksheetControls.knowledgeDungeoneeringRankBox, worksheetControls.knowledgeGeographyRankBox, worksheetControls.knowledgeHistoryRankBox, worksheetControls.knowledgeLocalRankBox,
    worksheetControls.knowledgeNatureRankBox, worksheetControls.knowledgeNobilityRankBox, worksheetControls.knowledgeReligionRankBox, worksheetControls.knowledgePlanesRankBox, worksheetControls.listenRankBox, worksheetControls.moveSilentlyRankBox,
    worksheetControls.openLockRankBox, worksheetControls.performRankBox, worksheetControls.professionRankBox, worksheetControls.rideRankBox, worksheetControls.searchRankBox, worksheetControls.senseMotiveRankBox,
    worksheetControls.sleightOfHandRankBox, worksheetControls.spellcraftRankBox, worksheetControls.spotRankBox, worksheetControls.survivalRankBox, worksheetControls.swimRankBox, worksheetControls.tumbleRankBox,
    worksheetControls.useMagicDeviceRankBox, worksheetControls.useRopeRankBox,
};
// clang-format on

// The "C" or "cc" mark of skill k is element k - 1.
inline constexpr std::array<std::string_view, 44> kClassMarkNames = {
    worksheetControls.appraiseClassText,
    worksheetControls.balanceClassText,
    worksheetControls.bluffClassText,
    worksheetControls.climbClassText,
    worksheetControls.concentrationClassText,
    worksheetControls.craftClassText,
    worksheetControls.decipherScriptClassText,
    worksheetControls.diplomacyClassText,
    worksheetControls.disableDeviceClassText,
    worksheetControls.disguiseClassText,
    worksheetControls.escapeArtistClassText,
    worksheetControls.forgeryClassText,
    worksheetControls.gatherInformationClassText,
    worksheetControls.handleAnimalClassText,
    worksheetControls.healClassText,
    worksheetControls.hideClassText,
    worksheetControls.intimidateClassText,
    worksheetControls.jumpClassText,
    worksheetControls.knowledgeArcanaClassText,
    worksheetControls.knowledgeArchitectureClassText,
    worksheetControls.knowledgeDungeoneeringClassText,
    worksheetControls.knowledgeGeographyClassText,
    worksheetControls.knowledgeHistoryClassText,
    worksheetControls.knowledgeLocalClassText,
    worksheetControls.knowledgeNatureClassText,
    worksheetControls.knowledgeNobilityClassText,
    worksheetControls.knowledgeReligionClassText,
    worksheetControls.knowledgePlanesClassText,
    worksheetControls.listenClassText,
    worksheetControls.moveSilentlyClassText,
    worksheetControls.openLockClassText,
    worksheetControls.performClassText,
    worksheetControls.professionClassText,
    worksheetControls.rideClassText,
    worksheetControls.searchClassText,
    worksheetControls.senseMotiveClassText,
    worksheetControls.sleightOfHandClassText,
    worksheetControls.spellcraftClassText,
    worksheetControls.spotClassText,
    worksheetControls.survivalClassText,
    worksheetControls.swimClassText,
    worksheetControls.tumbleClassText,
    worksheetControls.useMagicDeviceClassText,
    worksheetControls.useRopeClassText,
};

// The level fields of the first and second class, kept as one two-element list.
inline constexpr std::array<std::string_view, 2> kWorksheetClassLevelTexts = {worksheetControls.class1LevelText,
                                                                              worksheetControls.class2LevelText};

// The six requirement lines of the Feats tab, line 1 first.
inline constexpr std::array<std::string_view, 6> kRequirementTexts = {
    worksheetControls.requirement1Text, worksheetControls.requirement2Text, worksheetControls.requirement3Text,
    worksheetControls.requirement4Text, worksheetControls.requirement5Text, worksheetControls.requirement6Text};

}  // namespace qelm
