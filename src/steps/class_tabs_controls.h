#pragma once
// The named controls of Step Two's class half, apart from its handlers, so that the class
// pages' table can name them too.

#include <string_view>

namespace qelm {

// The controls of the class half of the Ability Score Generator & Class Selection window,
// by what they do.
struct ClassTabsControls {
    std::string_view classTabs = "TabControl105";
    std::string_view barbarianTab = "TabItem106";
    std::string_view bardTab = "TabItem107";
    std::string_view clericTab = "TabItem108";
    std::string_view druidTab = "TabItem109";
    std::string_view fighterTab = "TabItem110";
    std::string_view monkTab = "TabItem111";
    std::string_view paladinTab = "TabItem112";
    std::string_view rangerTab = "TabItem113";
    std::string_view rogueTab = "TabItem114";
    std::string_view sorcererTab = "TabItem115";
    std::string_view wizardTab = "TabItem116";
    std::string_view classBarbarianRecommendationText = "classBarbarianRecommendationText";
    std::string_view barbarianAlignmentList = "List243";
    std::string_view classBardRecommendationText = "classBardRecommendationText";
    std::string_view bardAlignmentList = "List247";
    std::string_view bardBonusWeaponList = "List603";
    std::string_view classClericRecommendationText = "classClericRecommendationText";
    std::string_view clericAlignmentList = "List252";
    std::string_view domain1List = "List424";
    std::string_view domain2List = "List425";
    std::string_view deityNameEdit = "EditText256";
    std::string_view classClericDeityWeaponList = "classClericDeityWeaponList";
    std::string_view classDruidRecommendationText = "classDruidRecommendationText";
    std::string_view druidAlignmentList = "List268";
    std::string_view classFighterRecommendationText = "classFighterRecommendationText";
    std::string_view fighterAlignmentList = "List273";
    std::string_view classMonkRecommendationText = "classMonkRecommendationText";
    std::string_view monkAlignmentList = "List278";
    std::string_view monkBonusFeatList = "List1203";
    std::string_view classPaladinRecommendationText = "classPaladinRecommendationText";
    std::string_view classRangerRecommendationText = "classRangerRecommendationText";
    std::string_view rangerAlignmentList = "List289";
    std::string_view favoredEnemyEdit = "EditText313";
    std::string_view classRogueRecommendationText = "classRogueRecommendationText";
    std::string_view rogueAlignmentList = "List294";
    std::string_view classSorcererRecommendationText = "classSorcererRecommendationText";
    std::string_view sorcererAlignmentList = "List299";
    std::string_view classWizardRecommendationText = "classWizardRecommendationText";
    std::string_view wizardAlignmentList = "List304";
    std::string_view classSpecialistWizardText = "classSpecialistWizardText";
    std::string_view opposition1List = "List749";
    std::string_view opposition2List = "List751";
    std::string_view specializeButton = "PushButton755";
    std::string_view unspecializeButton = "PushButton756";
    std::string_view specializationList = "List389";
    std::string_view finishedButton = "PushButton117";
};
inline constexpr ClassTabsControls classTabsControls{};

}  // namespace qelm
