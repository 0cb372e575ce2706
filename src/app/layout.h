#pragma once
// Layout tables: each window's controls as data, in creation order, beside its handlers.

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "toolkit/kinds.h"

namespace qelm {

struct App;

struct FontLayout {
    std::string_view face{};  // empty: the toolkit's default control font
    int points = 0;
    int attributes = 0;
};

// The main window's name: every window module may return to it (its module is the shell's).
inline constexpr std::string_view mainWindow = "mainWindow";
// The Skill Language Selector's name: the Skill Selection window, below the selector's
// module, closes it when the skills are done.
inline constexpr std::string_view skillLanguageWindow = "skillLanguageWindow";

inline constexpr tk::Colour kNoColour = 0xFFFFFFFFu;

// The colours most windows share, by role.
namespace palette {
inline constexpr tk::Colour Window = tk::rgb(83, 123, 172);    // window backgrounds and group boxes
inline constexpr tk::Colour Caption = tk::rgb(82, 157, 173);   // labels that name a field or a column
inline constexpr tk::Colour ValueBox = tk::rgb(55, 185, 200);  // labels that handlers fill
}  // namespace palette

// Set right after a control's creation.
namespace initially {
inline constexpr unsigned Disabled = 1;  // greyed for good from construction
inline constexpr unsigned Checked = 2;   // a ticked check box
}  // namespace initially

struct ControlLayout {
    tk::Kind kind = tk::Kind::LText;
    std::string_view name{};  // program-wide name; empty for captions and frames no code touches
    std::string_view caption{};
    std::string_view parent{};  // empty: the window; else the menu, group box or tab item by name
    int x = 0, y = 0, w = 0, h = 0;
    std::uint32_t style = 0;
    FontLayout font{};
    tk::Colour background = kNoColour;
    int textLimit = 0;
    std::string_view hint{};
    unsigned flags = 0;
    std::string_view bitmap{};  // a picture file in the picture folder
    std::string_view buddy{};   // an up-down's edit, which it steps
};

// A caption label and a value label of the usual height, the two most common controls.
constexpr ControlLayout captionLabel(tk::Kind kind, std::string_view text, int x, int y, int w,
                                     std::string_view parent = {}) {
    return {
        .kind = kind, .caption = text, .parent = parent, .x = x, .y = y, .w = w, .h = 20, .background = palette::Caption};
}
constexpr ControlLayout valueLabel(tk::Kind kind, std::string_view name, int x, int y, int w,
                                   std::string_view parent = {}) {
    return {
        .kind = kind, .name = name, .parent = parent, .x = x, .y = y, .w = w, .h = 20, .background = palette::ValueBox};
}

struct WindowLayout {
    std::string_view name{};
    std::string_view caption{};
    int w = 0, h = 0;
    tk::Colour background = palette::Window;
    int x = tk::kDefaultPosition, y = tk::kDefaultPosition;
    bool noCloseBox = false;  // the dialog-framed, resizable style whose close box is disabled
};

// A handler of the program, bound to its control and kind of event; its name is the
// control's name and the event's suffix ("PushButton18" + "_onClick").
struct HandlerBinding {
    std::string_view control;
    tk::Event event;
    void (*handler)(App&);
};

// The names a module gives its controls by what they do, its controls struct's, which the
// tests hold against the windows as built (tests/unit/control_names_test.cpp): each names a
// control of the module's window, and in a step's window every named control of the module's
// own layout has one (`Naming::every`); other windows name those their code uses (`some`).
enum class Naming { every, some };
struct ModuleNames {
    std::span<const std::string_view> names{};
    Naming naming = Naming::some;
};

// The names of a controls struct whose members are all std::string_view.
template <const auto& controls>
ModuleNames namesOf(Naming naming) {
    using Controls = std::remove_cvref_t<decltype(controls)>;
    static_assert(sizeof(Controls) % sizeof(std::string_view) == 0, "a controls struct holds only std::string_view");
    using Names = std::array<std::string_view, sizeof(Controls) / sizeof(std::string_view)>;
    static const Names names = std::bit_cast<Names>(controls);
    return {names, naming};
}

// What a window's owner supplies: its controls, the start states set just before its
// handlers are registered, the handlers in the order of their registration, and the names its
// code gives its controls (none for a module without a controls struct).
struct WindowModule {
    std::span<const ControlLayout> controls;
    void (*setup)(App&) = nullptr;
    std::span<const HandlerBinding> handlers;
    ModuleNames names{};
};

}  // namespace qelm
