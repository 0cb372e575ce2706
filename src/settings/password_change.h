#pragma once
// The Create/Change DM Password window and the menu item that opens it.

#include <string_view>

#include "app/layout.h"

namespace qelm {

// The Create/Change DM Password window's controls, by what they do.
struct PasswordChangeControls {
    std::string_view oldPasswordBox = "EditText381";
    std::string_view validateButton = "PushButton384";
    std::string_view newPasswordBox = "EditText380";
    std::string_view keepPasswordButton = "PushButton385";
};
inline constexpr PasswordChangeControls passwordChangeControls{};

WindowModule passwordChangeModule();

struct App;

void DMMenuItem_117_onClick(App& app);
void EditText381_onChange(App& app);
void PushButton384_onClick(App& app);
void EditText380_onChange(App& app);
void PushButton385_onClick(App& app);

}  // namespace qelm
