#pragma once
// The headless window toolkit: the one model of every window and control of the program.
//
// Handlers and the front ends address windows and controls by id or by their program-wide
// name ("PushButton81", "tapestryWindow"). Program code changes the model through the
// operations below; the user's actions come in through the user* entry points, which apply
// the toolkit's rules and raise events. A front end watches the model through a Listener.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/kinds.h"
#include "toolkit/platform.h"

namespace tk {

// A window or control named by id or by name; made from either without a cast.
struct Ref {
    Id id = 0;
    std::string_view name;
    Ref(Id i) : id(i) {}
    Ref(const char* n) : name(n) {}
    Ref(const std::string& n) : name(n) {}
    Ref(std::string_view n) : name(n) {}
};

struct Control {
    Id id = 0;
    Kind kind = Kind::LText;
    std::string name;
    std::string text;  // caption or edit text
    Id parent = 0;     // 0 for a window
    Id window = 0;     // the top-level window that holds it (itself for a window)
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t style = 0, exStyle = 0, classStyle = 0;

    bool enabled = true;
    bool visible = true;            // controls: shown on their window (a hidden control takes no action)
    bool open = false;              // windows: shown
    bool checked = false;           // radios and check boxes
    std::vector<std::string> rows;  // lists
    int chosen = 0;                 // lists: chosen row from 1, 0 for none
    std::optional<Font> font;
    std::optional<Colour> background;
    std::string hint;
    int textLimit = 0;                  // 0: no limit
    Id buddy = 0;                       // up-downs: the edit they step
    Id follower = 0;                    // windows: the window most likely opened after this one, if known
    int rangeLow = 0, rangeHigh = 100;  // up-downs and the progress bar
    int position = 0;                   // progress bar
    std::string bitmap;                 // labels: picture file
    bool bitmapLoaded = false;
    Id selectedTab = 0;  // tab controls: the selected tab item
    std::vector<Id> children;
    // Registered handlers by event: 1 + the registration's index in `Toolkit::registrations()`,
    // 0 for none.
    std::array<std::uint16_t, kEventCount> handlers{};

    bool has(std::uint32_t flag) const { return (style & flag) == flag; }
};

// What of a control changed, for a front end that mirrors the model.
enum class Aspect {
    Text,
    Rows,
    Chosen,
    Enabled,
    Checked,
    Open,
    Font,
    Colours,
    Hint,
    TextLimit,
    Range,
    Progress,
    Tab,
    Bitmap,
    Visible,
    // Not a state: the program asks that the control take the keyboard focus in its window, an
    // edit with its whole text selected, so that what the player types next replaces the text.
    Focus,
    // Told of a window: the control its keyboard focus stands on changed (Toolkit::focusOf).
    KeyFocus
};

// The keys that move through a list's rows, each as a list box answers it: the next or the
// previous row, the first or the last, a page of rows on or back, and Space, which takes the
// row the list stands on as a click on it takes it.
enum class ListKey { Next, Previous, First, Last, PageOn, PageBack, Space };

// The keys that type no character: the arrows, Home and End, the page keys.
// Backtab (Shift+Tab) moves the focus back, as Tab moves it on.
enum class MoveKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Backtab };

class Listener {
public:
    virtual ~Listener() = default;
    virtual void changed(Id id, Aspect aspect) = 0;
    virtual void exitRequested(int code) = 0;
};

// Where an edit's caret stands, in characters: after the first `from` of its text, with the
// `count` characters after it selected (typing replaces them).
struct Caret {
    int from = 0;
    int count = 0;
};

// A refused key changes nothing: the edit's text and the selection or caret the key was typed
// over stay as they were. The edit refuses a key its typing rule keeps out (a letter in a
// digits-only box, a character past the limit); the program refuses one the edit took by
// putting back, in the change handler the key ran, the text the edit had before it. Either
// way a key that would have changed the text was refused when the text the edit holds once
// its handlers are done is the text before it. A key taken that leaves the text as it was
// ("1" over a selected "1") is no refusal: like every key taken, it ends the selection.
inline bool keyPutBack(std::string_view textBeforeKey, std::string_view textAfterHandlers) {
    return textBeforeKey == textAfterHandlers;
}

// Thrown to end the program at once; caught where the user's action entered the toolkit.
struct ProgramExit {
    int code = 0;
};

namespace toolkit {
class Toolkit {
public:
    using Handler = std::function<void()>;

    explicit Toolkit(Platform& platform) : platform_(&platform) {}
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    Platform& platform() { return *platform_; }
    void setListener(Listener* listener) { listener_ = listener; }

    // --- construction -------------------------------------------------------------------
    // Creates a window (parent 0) or a control, hidden if a window; name may be empty.
    Id createEx(Kind kind, std::string_view caption, Id parent, int x, int y, int width, int height,
                std::uint32_t style = 0, std::uint32_t exStyle = 0, std::string_view name = {});
    // The window-class style given to windows created from now on.
    void setClassStyle(std::uint32_t classStyle) { classStyle_ = classStyle; }

    // --- lookup ------------------------------------------------------------------------
    Id find(std::string_view name) const;  // 0 when unknown
    Id id(Ref ref) const;                  // throws std::invalid_argument when unknown
    const Control& control(Ref ref) const;
    bool exists(Id id) const { return id > 0 && static_cast<std::size_t>(id) < controls_.size(); }
    const std::vector<Id>& windows() const { return windows_; }
    Id mainWindow() const { return mainWindow_; }
    std::size_t controlCount() const { return controls_.size() - 1; }

    // --- attributes set by code (none of these raise an event, except setText on an edit) ---
    void setText(Ref ref, std::string_view text);
    void setEnable(Ref ref, bool enabled);
    void setVisible(Ref ref, bool visible);  // shows or hides a control on its window
    void setCheck(Ref ref, bool checked);
    void setFont(Ref ref, std::string_view face, int points, int attributes);
    void setBackColours(Ref ref, Colour colour);
    void setHint(Ref ref, std::string_view hint);
    void setTextLimit(Ref ref, int limit);
    void setBitmap(Ref ref, std::string_view file);  // false picture: no picture, returns false
    void setBuddy(Ref upDown, Ref edit);
    // Names the window a player most likely opens after `window` (the next step's), so that a
    // front end can make it ahead while the player works in the first. Nothing shown changes.
    void setFollower(Ref window, Ref follower);
    void setRange(Ref ref, int low, int high);  // up-downs and the progress bar
    void setProgress(Ref ref, int position);
    void appendText(Ref ref, std::string_view text);  // rich and multi-line edits; raises change

    // Lists and drop-down lists: rows counted from 1; 0 for no choice.
    void addItem(Ref list, const std::vector<std::string>& rows);
    void addItem(Ref list, std::string_view row) { addItem(list, std::vector<std::string>{std::string(row)}); }
    int getCount(Ref list) const;
    void deleteRow(Ref list, int row);
    void clearList(Ref list);
    void chooseRow(Ref list, int row);  // from code: raises nothing
    int chosenRow(Ref list) const;
    std::string rowText(Ref list, int row) const;  // "" past the end
    std::string chosenText(Ref list) const { return rowText(list, chosenRow(list)); }

    // Tabs.
    void selectTab(Ref tabItem);  // from code: raises nothing
    Id selectedTab(Ref tabControl) const;

    // Reading.
    const std::string& text(Ref ref) const;
    double number(Ref ref) const;  // the text read as a number by the toolkit's rule
    bool isChecked(Ref ref) const;
    bool isEnabled(Ref ref) const;
    bool isVisible(Ref ref) const;
    std::pair<int, int> range(Ref ref) const;
    int progress(Ref ref) const;

    // --- windows ------------------------------------------------------------------------
    void openWindow(Ref window);
    void closeWindow(Ref window);
    void refreshWindow(Ref window);
    bool isOpen(Ref window) const;
    // Whether the user can see the control: its window is open, it and every control that
    // holds it are visible, and every tab page that holds it is selected.
    bool isShown(Ref ref) const;
    // Records every control as it stands now as its built state: what a window shows when it
    // first opens.
    void recordBuiltState() { built_ = controls_; }
    // Puts every control of the window back to its recorded built state, telling the listener of
    // each change and raising no event; the window itself stays open or closed.
    void restoreBuiltState(Ref window);
    // Makes the window the main window, shows it and runs the event loop (when a front end
    // supplies one); returns the exit code.
    int runMainWindow(Ref window);
    // Makes the window the main window before it runs: a close of it by its frame is the
    // program's end (or the main window close hook's question).
    void setMainWindow(Ref window) { mainWindow_ = id(window); }
    void setEventLoop(std::function<int()> loop) { eventLoop_ = std::move(loop); }
    // Told of a window that the user closed by its close box, once it is hidden (no handler
    // can be registered for a window's close). The main window's close ends the program instead.
    void setUserCloseHook(std::function<void(Id window)> hook) { userCloseHook_ = std::move(hook); }
    // Asked when the user closes the main window by its frame: the program decides whether it
    // ends (the hook calls exitProgram) or goes on with the main window open. Without a hook the
    // program ends at once.
    void setMainWindowCloseHook(std::function<void()> hook) { mainWindowCloseHook_ = std::move(hook); }
    // Asks that the control take the keyboard focus (an edit with its whole text selected): a
    // front end moves it there when the control's window is shown. Raises nothing.
    void setFocus(Ref ref);

    // --- the keyboard focus ---------------------------------------------------------------
    // The control of the window that the keyboard focus stands on; 0 for none. A window that
    // opens puts it on the first control Tab reaches; the user's action on a control that takes
    // the focus gives it the focus (a click on one that takes none moves nothing); Tab and
    // Backtab move it on and back through the focus chain, round from the last to the first;
    // the control with the focus that is disabled or hidden (or its group box, or its tab page
    // unselected) passes it on as Tab would, or to none when no control can take it.
    Id focusOf(Ref window) const;
    // The window's controls that take the focus, in the order Tab moves through them: reading
    // order, the controls of a group box or of a tab control's pages in their place (a tab
    // control's own row of tabs first). Every radio button is in it; Tab stops on one of a
    // group, the one ticked, or else the first that is usable.
    std::vector<Id> focusChain(Ref window) const;
    // Whether Tab stops on the control now: it takes the focus by Tab and is usable, and of a
    // group of radio buttons it is the stop.
    bool isTabStop(Ref ref) const;

    // --- handlers -------------------------------------------------------------------------
    // The program's table of handlers, by name.
    void defineHandler(std::string name, Handler handler);
    bool hasHandler(std::string_view name) const;
    // Attaches a handler of the table to the control for one kind of event.
    void registerHandler(Ref ref, Event event, std::string_view handlerName);
    struct Registration {
        Id control;
        Event event;
        std::string handler;
    };
    const std::vector<Registration>& registrations() const { return registrations_; }
    // The name of the handler registered for the control's event; empty for none.
    std::string_view handlerOf(Ref ref, Event event) const;
    // How many times a handler has run so far.
    long handlersRun() const { return handlersRun_; }

    // --- message boxes and the end of the program -------------------------------------------
    Answer messageBox(std::string_view text, std::string_view title, Buttons buttons = Buttons::OkCancel);
    // Ends the program at once with the code: no further handler runs.
    [[noreturn]] void exitProgram(int code);
    bool exited() const { return exitCode_.has_value(); }
    int exitCode() const { return exitCode_.value_or(0); }

    // --- the user's actions ---------------------------------------------------------------
    // Each returns false when the control ignored the action (disabled, hidden, wrong kind).
    bool userClick(Ref ref);
    // Selects the whole text, then types key by key; a Tab moves the focus on and ends the typing,
    // and an Escape cancels the window as its key does (userKey).
    bool userType(Ref ref, std::string_view text);
    bool userTypeKey(Ref ref, char key);  // one key at the caret (end of the text)
    bool userChoose(Ref list, int row);   // row 0: the choice is taken away (no click)
    // A key that moves through a list or drop-down list, from its chosen row (from before the
    // first row when none is chosen): the row it reaches is chosen as a click chooses it; a key
    // that reaches the row already chosen chooses nothing, except Space, which chooses the row
    // the list stands on (the first when none is chosen) again. `page`: the rows a page holds.
    bool userListKey(Ref list, ListKey key, int page = 1);
    // A key that types no character, as the control with the focus answers it: a list box or
    // a drop-down list moves through its rows as userListKey does (Left and Right on a list box
    // reach the first row when none is chosen); a radio button's arrows tick the next or the
    // previous usable one of its group in reading order, round from the last to the first, as
    // a click on it; a tab control selects the enabled tab before or after the selected one
    // (Left, Right) as a click on it; an edit that an up-down with arrow keys steps spins it
    // (Up, Down); Backtab moves the focus back. Any other moves only the caret: false.
    bool userMoveKey(Ref ref, MoveKey key, int page = 1);
    // A character key while the control has focus: its key press, then the control's own
    // answer. Enter and Space press a push button: its key handler acts as the click where it
    // has one, else the key is its click. Enter in a one-line edit presses the first default
    // push button created after it in its window (a window's confirm button). An edit takes
    // the key at its caret, the end of its text or `caret` when given; Tab types nothing: it
    // moves the focus on, from any control; Escape types nothing either: it cancels the window,
    // from any control (pressEscape). Space ticks a check box or chooses a radio button as userClick
    // does. A list box or drop-down list searches: Space chooses the row a list box stands on
    // as userListKey does (a drop-down only opens); any other key moves to the next row that
    // begins with it, in either case, from the row after the one chosen and round from the
    // top, chosen as by userChoose. Each key searches afresh, so each press of the same letter
    // moves on to the next row that begins with it.
    bool userKey(Ref ref, char key, std::optional<Caret> caret = std::nullopt);
    // The row (from 1) that a character key finds in a list box or drop-down list standing on
    // row `from` (0: on none): the next row that begins with the key, in either case, from the
    // row after `from` and round from the top; 0 when no row begins with it (or the key is no
    // printable character, or Space). Each key a search of its own: userKey's rule, and that of
    // a drop-down list's open list, which stands on a row before one is chosen.
    int findRow(Ref list, char key, int from) const;
    // The key of the key press being handled ('\n' Enter, ' ' Space, '\x1b' Escape).
    char lastKey() const { return lastKey_; }
    bool userSpin(Ref upDown, bool up);
    bool userMouse(Ref ref);
    bool userClose(Ref window);
    // The user puts the focus on the control by a key on it (`byKey`) or by the mouse, where it
    // takes the focus that way: a front end's widget took it. False when it took none.
    bool userFocus(Ref ref, bool byKey);
    // Tells the model the user's own edit of a text (a front end's widget edited in place).
    bool userSetText(Ref ref, std::string_view text);

private:
    Control& ctl(Ref ref);
    void notify(Id id, Aspect aspect);
    // The next (or previous) tab stop of the window after `from`, round; 0 when there is none
    // but `from` itself.
    Id nextStop(Id window, Id from, bool forward) const;
    // The radio buttons held by `parent` (a group box or a window), in reading order.
    std::vector<Id> radioGroup(Id parent) const;
    void moveFocus(Id window, Id to);
    // The user acts on the control: it takes the focus where a click (or a key) gives it.
    void focusByUser(Id control, bool byKey);
    // The control with the focus of the control's window that can no longer take it passes it on.
    void keepFocusUsable(Id control);
    void raise(Id id, Event event);
    bool accepts(const Control& c) const;
    template <class F>
    bool entry(F&& action);
    // How an edit took a key: refused by its typing rule, taken with the text left as it was,
    // or taken with a change (whose handlers may have put the text back).
    enum class Typed { Refused, Same, Changed };
    // The key, one character's bytes, replaces the bytes [from, to) of the text (none: it goes
    // in at `from`). `fits`: a letter of several bytes already found within the edit's limit.
    Typed typeOne(Control& c, std::string_view letter, std::size_t from, std::size_t to, bool fits = false);
    // A list's answer to a character key after its key press (see userKey).
    void searchList(Id list, char key);
    // Enter in a one-line edit: its key press, then the click of the default button after it.
    void pressEnter(Id edit);
    // Tab on a control: its key press, then the focus moves on.
    void pressTab(Id control);
    // Escape on a control: its key press, then its window's answer. Escape presses the window's
    // Cancel button (BS_CANCEL) where it has one, or else closes the window as its close box
    // does; the main window, and a window whose close box is disabled, stay as they are.
    void pressEscape(Id control);
    Id defaultButtonAfter(const Control& edit) const;

    Platform* platform_;
    Listener* listener_ = nullptr;
    std::vector<Control> controls_{1};  // index 0 unused
    std::unordered_map<Id, Id> focus_;  // by window: the control with its keyboard focus
    std::vector<Control> built_;        // the controls as recordBuiltState found them
    std::vector<Id> windows_;
    std::unordered_map<std::string, Id> names_;
    std::unordered_map<std::string, Handler> handlerTable_;
    std::vector<Registration> registrations_;
    std::uint32_t classStyle_ = 0;
    Id mainWindow_ = 0;
    int depth_ = 0;
    char lastKey_ = 0;
    long handlersRun_ = 0;
    std::optional<int> exitCode_;
    std::function<int()> eventLoop_;
    std::function<void(Id)> userCloseHook_;
    std::function<void()> mainWindowCloseHook_;
};
}  // namespace toolkit
using toolkit::Toolkit;

}  // namespace tk
