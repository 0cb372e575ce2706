#pragma once
// The named controls of Step Two's class half, apart from its handlers. Each class's page
// names its own (its tab item, recommendation label and alignment list) in its row of the class
// pages (steps/class_data.h).

#include <string_view>

namespace qelm {

// The controls of the class half of the Ability Score Generator & Class Selection window
// besides the class pages' own, by what they do.
struct ClassTabsControls {
    std::string_view classTabs = "TabControl105";
    std::string_view bardBonusWeaponList = "List603";
    std::string_view domain1List = "List424";
    std::string_view domain2List = "List425";
    std::string_view deityNameEdit = "EditText256";
    std::string_view classClericDeityWeaponList = "classClericDeityWeaponList";
    std::string_view monkBonusFeatList = "List1203";
    std::string_view favoredEnemyEdit = "EditText313";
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
