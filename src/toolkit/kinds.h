#pragma once
// Window and control kinds, style bits, events and the small value types of the toolkit.

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

using Id = int;  // 0 means "none"; every window and control gets a unique id above 0

enum class Kind {
    Window,
    Menu,
    MenuItem,
    LText,
    CText,
    RText,
    EditText,
    MleText,
    RichEdit,
    PushButton,
    List,
    DropDownList,
    Radio,
    CheckBox,
    Group,
    TabControl,
    TabItem,
    UpDown,
    ProgressBar,
    SepButton,
};

std::string_view kindName(Kind kind);

inline bool isEdit(Kind k) { return k == Kind::EditText || k == Kind::MleText || k == Kind::RichEdit; }
inline bool isList(Kind k) { return k == Kind::List || k == Kind::DropDownList; }
// Whether a control of the kind takes the keyboard focus when it is clicked: edits, lists,
// buttons and boxes; a label, a group box, a picture or a bar takes none.
inline bool takesClickFocus(Kind k) {
    return isEdit(k) || isList(k) || k == Kind::PushButton || k == Kind::Radio || k == Kind::CheckBox;
}
// Whether Tab reaches a control of the kind: those a click focuses, and a tab control (its row
// of tabs, which a click on a tab leaves without the focus).
inline bool takesTabFocus(Kind k) { return takesClickFocus(k) || k == Kind::TabControl; }

// Style flags added to a kind's default.
namespace style {
// A push button that Enter in an edit before it presses (a window's OK or confirm button).
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;
// A push button that Escape presses from any control of its window (a window's Cancel button).
inline constexpr std::uint32_t BS_CANCEL = 0x0040;
inline constexpr std::uint32_t ES_LOWERCASE = 0x0010;
inline constexpr std::uint32_t ES_PASSWORD = 0x0020;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr std::uint32_t ES_READONLY = 0x0800;
inline constexpr std::uint32_t ES_NUMBER = 0x2000;
inline constexpr std::uint32_t UDS_SETBUDDYINT = 0x0002;
inline constexpr std::uint32_t UDS_ALIGNRIGHT = 0x0004;
inline constexpr std::uint32_t UDS_ARROWKEYS = 0x0020;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x0001;
// The window-class style whose windows have a disabled close box.
inline constexpr std::uint32_t CS_NOCLOSE = 0x0200;
}  // namespace style

// The platform's default position for a window.
inline constexpr int kDefaultPosition = static_cast<int>(0x80000000u);

enum class Event { Click, Change, KeyPress, Mouse, Generic };
inline constexpr int kEventCount = 5;
std::string_view eventSuffix(Event e);  // "_onClick", ...

// Colours are packed red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}
constexpr int red(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace attr {
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
inline constexpr int StrikeOut = 8;
}  // namespace attr

struct Font {
    std::string face;
    int points = 0;
    int attributes = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

// The toolkit's default control font, kept by every control without a font of its own.
inline const Font& defaultControlFont() {
    static const Font f{"MS Sans Serif", 8, 0};
    return f;
}

// Message box buttons and answers.
enum class Buttons { OkCancel, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

}  // namespace tk
