#pragma once
// The Qt front end: mirrors the toolkit's windows and controls as real widgets and feeds what
// the user does back into the toolkit through its user* entry points.
//
// The toolkit's model is the truth. A window's widgets are made when the window first opens
// (or ahead, in idle time, when the window before it shows and names it as its follower);
// afterwards every change of the model reaches its widget through the Listener, written with
// the widget's signals ignored, so that no change made by the program comes back as the
// user's. After each action of the user the widget is brought back to what the model holds
// (a refused key, a lower-cased letter, a radio button that unticks its neighbours).

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/toolkit.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QMenu;
class QMouseEvent;
class QWidget;

namespace qelm::qt {

namespace widgets {
class WindowWidget;
}  // namespace widgets
using widgets::WindowWidget;

class FrontEnd final : public QObject, public tk::Listener {
public:
    // Becomes the toolkit's listener and its event loop.
    explicit FrontEnd(tk::Toolkit& ui);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    void changed(tk::Id id, tk::Aspect aspect) override;
    void exitRequested(int code) override;

    // What shows a control: null while its window has never been opened.
    QWidget* widget(tk::Ref ref) const;
    WindowWidget* window(tk::Ref ref) const;
    QAction* action(tk::Ref menuItem) const;
    QMenu* menu(tk::Ref ref) const;
    bool realised(tk::Ref ref) const { return window(ref) != nullptr; }

    // Told, besides the report on the standard error, of every error that escaped a handler
    // the user's action ran (the monkey counts them as findings).
    std::function<void(const std::string& what)> onFailure;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Mirror {
        QWidget* widget = nullptr;   // the control's widget (the window itself for a window)
        QWidget* content = nullptr;  // where its children go: client area, group box, tab page
        QAction* action = nullptr;   // menu items
        QMenu* menu = nullptr;       // menus
        std::vector<tk::Id> tabs;    // tab controls: their tab items in order
        tk::Id page = 0;             // the tab item whose page holds the control, if any
        bool fitPending = false;     // its text waits for its fitting: its page first shown, or the action ended
        bool elided = false;         // its text is shown elided (kElidedProperty)
    };

    const Mirror* find(tk::Ref ref) const;
    // Tells Qt which of the program's windows holds the window system's focus when Qt takes a
    // hidden one for the active window.
    void followWindowSystemFocus();
    void realise(tk::Id id);  // a window
    void buildAhead(tk::Id shown, int triesLeft,
                    bool settled = false);   // settled: on the screen and active at the last poll
    static constexpr int kAheadTries = 100;  // polls for the shown window on the screen, then it is made anyway
    static constexpr int kAheadRetryMs = 10;
    void build(tk::Id id);
    QWidget* makeWidget(const tk::Control& c, Mirror& parent, Mirror& self);
    void connectUser(const tk::Control& c, QWidget* w);
    void watch(QWidget* w, tk::Id id);
    tk::Id spinnerOf(tk::Id edit) const;              // the spinner that the arrow keys of an edit step
    tk::Id idOf(const QObject* o) const;              // the control a watched widget (or part of one) speaks for
    bool listKey(QListWidget* list, QKeyEvent* key);  // a key pressed in a list box
    // The letters of one key event typed into an edit one key each, as the player types them.
    void typeEach(QLineEdit* edit, const std::vector<QString>& letters, Qt::KeyboardModifiers modifiers) const;
    void typeEach(QPlainTextEdit* edit, tk::Id id, const std::vector<QString>& letters);
    // What a watched widget's key or mouse event does to its control: true when it is handled.
    bool keyPressed(tk::Id id, const tk::Control& c, QObject* watched, QKeyEvent* key);
    bool mouseMoved(tk::Id id, const tk::Control& c, const QObject* watched, const QMouseEvent& mouse);
    bool mousePressed(tk::Id id, const tk::Control& c, QObject* watched, const QMouseEvent& mouse);
    bool tabClicked(tk::Id id, QObject* watched, const QMouseEvent& mouse);   // on a tab control's bar
    bool listClicked(tk::Id id, QObject* watched, const QMouseEvent& mouse);  // on a list box or its rows
    void placeUpDown(const tk::Control& c);
    // The widget that takes a control's keyboard focus (a tab control's row of tabs); none for
    // a control not made.
    QWidget* focusWidgetOf(tk::Id id) const;
    // The window's keyboard focus on the control the model puts it on, or on none.
    void applyKeyFocus(tk::Id window);
    // Of each group of radio buttons Tab stops on one (the model's stop): it takes the focus by
    // Tab, the others by a click only.
    void placeRadioStop(tk::Id parent);
    // A window opens as it did the first time: the focus where the model puts it (on its first
    // control that Tab reaches), its lists showing their chosen row, or their top.
    void openAsAtFirst(tk::Id window);
    void apply(tk::Id id, tk::Aspect aspect);
    void applyAll(tk::Id id);
    void applyRows(const tk::Control& c, Mirror& m);
    void applyEnabled(tk::Id id, const tk::Control& c, const Mirror& m);
    void applyText(const tk::Control& c, Mirror& m);
    void applyChosen(const tk::Control& c, Mirror& m);
    void fitText(const tk::Control& c, Mirror& m);
    bool fitDeferred(Mirror& m);  // true when the fitting waits: it is marked pending
    bool onHiddenPage(const Mirror& m) const;
    void fitPending();
    // While an action of the player runs, texts are fitted only when it ends or a window paints.
    bool holdingFits() const { return acting_ > 0 && !fittingHeld_; }
    void fitHeld();
    void applyTab(const tk::Control& c, Mirror& m);
    void resync(tk::Id id);

    // Runs one action of the user on a control unless the program is writing to the widgets
    // or ending, then brings the control's widget back to the model.
    template <class F>
    void user(tk::Id id, F&& action);

    tk::Toolkit& ui_;
    std::vector<Mirror> mirrors_;                         // borrowed pointers: the windows own their widgets
    std::vector<std::unique_ptr<WindowWidget>> windows_;  // every window made, owned here
    QHash<const QObject*, tk::Id> ids_;            // the watched widgets and parts, by the control they speak for
    std::unordered_map<std::string, QFont> fits_;  // the font each caption fitted in, by its text, face and control
    int applying_ = 0;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;  // how the focus the model moves came
    int acting_ = 0;            // actions of the player running (a message box's loop can run inside one)
    bool realising_ = false;    // a window's widgets are being made: their texts are fitted at the end
    bool fitsHeld_ = false;     // texts an action changed wait for their fitting
    bool fittingHeld_ = false;  // they are being fitted
    tk::Id typingInto_ = 0;     // a box of several lines being typed into: its text waits for the end
    // An edit as it was before the key being typed into it: a key the program refuses leaves
    // the text, and the selection it was typed over, as they were (tk::keyPutBack).
    struct EditBeforeKey {
        tk::Id id = 0;
        std::string text;  // the control's
        int selectionStart = -1, selectionLength = 0, cursor = 0;
    } editBeforeKey_;
    bool looping_ = false;
    bool exiting_ = false;
    int exitCode_ = 0;
};

}  // namespace qelm::qt
