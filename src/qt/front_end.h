#pragma once
// The Qt front end: mirrors the toolkit's windows and controls as real widgets and feeds what
// the user does back into the toolkit through its user* entry points.
//
// The toolkit's model is the truth. A window's widgets are made when the window first opens;
// afterwards every change of the model reaches its widget through the Listener, written with
// the widget's signals ignored, so that no change made by the program comes back as the
// user's. After each action of the user the widget is brought back to what the model holds
// (a refused key, a lower-cased letter, a radio button that unticks its neighbours).

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

class QAction;
class QListWidget;
class QMenu;
class QWidget;

namespace qelm::qt {

class WindowWidget;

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
    QMenu* menu(tk::Ref menu) const;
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
    };

    const Mirror* find(tk::Ref ref) const;
    void realise(tk::Id window);
    void build(tk::Id id);
    QWidget* makeWidget(const tk::Control& c, Mirror& parent, Mirror& self);
    void connectUser(const tk::Control& c, QWidget* w);
    void watch(QWidget* w, tk::Id id);
    tk::Id spinnerOf(tk::Id edit) const;
    bool listKey(QListWidget* list, QEvent* event);  // the spinner that the arrow keys of an edit step
    void placeUpDown(const tk::Control& c);
    // The controls under a window, group box or tab item that Tab moves through, in reading order.
    std::vector<QWidget*> tabOrder(const std::vector<tk::Id>& children) const;
    void apply(tk::Id id, tk::Aspect aspect);
    void applyAll(tk::Id id);
    void applyText(const tk::Control& c, Mirror& m);
    void applyChosen(const tk::Control& c, Mirror& m);
    void fitText(const tk::Control& c, Mirror& m);
    void applyTab(const tk::Control& c, Mirror& m);
    void resync(tk::Id id);

    // Runs one action of the user on a control unless the program is writing to the widgets
    // or ending, then brings the control's widget back to the model.
    template <class F>
    void user(tk::Id id, F&& action);

    tk::Toolkit& ui_;
    std::vector<Mirror> mirrors_;              // borrowed pointers: the windows own their widgets
    std::vector<std::unique_ptr<WindowWidget>> windows_;  // every window made, owned here
    int applying_ = 0;
    bool looping_ = false;
    bool exiting_ = false;
    int exitCode_ = 0;
};

}  // namespace qelm::qt
