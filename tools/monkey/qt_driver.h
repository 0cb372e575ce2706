#pragma once
// Plays scenario lines through the Qt front end: the user's actions (click, type, key,
// choose, tab, spin, close) as real mouse and key events on the widgets that show the
// program, on Qt's offscreen platform; every other line (start, answers, checks, open) as
// the scenario runner plays it. The message boxes are the program's own Qt boxes, answered as
// the runner's queue says with a click on the button (OK, Yes, No) or Escape (Cancel); the
// printer and font dialogs answer from the runner's queues; so a script means the same thing
// here and in `qelm-scenario`.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "plants.h"
#include "qt/qt_platform.h"
#include "reopening.h"
#include "scenario.h"
#include "toolkit/toolkit.h"

class QWidget;
namespace qelm::qt {
class FrontEnd;
}

class QtDriver {
public:
    // Attaches a front end to the session's program when `start` makes it; errors that
    // escape a handler behind a widget are reported to `out`. A Qt application must exist.
    QtDriver(qelm::scenario::Session& session, std::ostream& out);
    ~QtDriver();
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    // False when the line was an error, or an error escaped a handler that it ran.
    bool play(const qelm::scenario::Line& line, qelm::scenario::Result& result);

    // Where the caret of an edit's widget stands, in characters, when it is not at the end of
    // the text with nothing selected (where a script's `key` puts a key unless told).
    std::optional<tk::Caret> caret(tk::Id edit) const;
    // The front end, once `start` has made it.
    const qelm::qt::FrontEnd* frontEnd() const { return front_.get(); }
    // The control whose widget has the keyboard focus, by name; "" for none.
    std::string focused() const;
    // The rows a page of a list's widget holds (what Page Up and Page Down move by): those a
    // list box shows, those a drop-down list's open list shows.
    int page(tk::Id list) const;
    // The fault planted for a test, if any.
    Plant* plant() const { return plant_.get(); }

private:
    // The rows list `list` shows, first to last; none when it is no list.
    std::optional<std::vector<std::string>> rowsShown(const tk::Toolkit& ui, tk::Id list) const;

    // How a line's action went through the widgets: played as real events; refused, the
    // widget being hidden or greyed out (nothing happens); or no way to it through the widgets.
    enum class Outcome { Played, Refused, NoWay };
    Outcome act(const qelm::scenario::Line& line);
    Outcome key(const qelm::scenario::Line& line, const tk::Control& c, QWidget* w);
    // A check of what a control shows (enabled, visible, open, checked, text, chosen, rows,
    // row, tab), made on its widget: false when the widget shows no such thing.
    bool expectShown(const qelm::scenario::Line& line, qelm::scenario::Result& result);
    // A message box the program shows: made and shown as the program makes it, read, and
    // answered on its buttons as the queue says; the answer is the box's.
    tk::Answer showBox(tk::ShownMessage& box);
    void answerWhenShown(int pollsLeft);

    qelm::scenario::Session& session_;
    std::ostream& out_;
    std::unique_ptr<qelm::qt::FrontEnd> front_;
    qelm::qt::QtPlatform screen_;                              // the program's own message boxes
    tk::ShownMessage* showing_ = nullptr;                      // the box on the screen, until it is answered
    std::unique_ptr<Plant> plant_ = Plant::fromEnvironment();  // a fault planted for a test, if any
    int failures_ = 0;
};

// The program behind the real widgets as the tests through the widgets play and read it (the
// walks of reopening.h, the acts of describing.h): each line played by a QtDriver, what is
// shown read from the widgets themselves. A Qt application must exist.
class WidgetsPlayer : public qelm::scenario::Player {
public:
    WidgetsPlayer(const std::filesystem::path& workFolder, const std::filesystem::path& scriptFolder);
    std::string play(std::string_view lines) override;
    std::string shown(std::string_view control) override;
    std::vector<std::string> rows(std::string_view list) override;
    bool isOpen(std::string_view window) override;
    qelm::App& app() override;
    // The front end that shows the program, once `start` has made it.
    const qelm::qt::FrontEnd* frontEnd() const { return driver_.frontEnd(); }

private:
    std::optional<std::string> value(tk::Id id, const std::string& what);

    std::filesystem::path scriptFolder_;
    std::ostringstream out_;
    qelm::scenario::Session session_;
    QtDriver driver_;
};
