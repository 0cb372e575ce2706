#include "qt_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "toolkit/kinds.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit.h"
#include "twin.h"

namespace {

using qelm::scenario::Line;

// One key as the keyboard sends it: its key code where it has one, and its text.
void press(QWidget* w, QChar c) {
    Qt::Key key = Qt::Key_unknown;
    switch (c.unicode()) {
        case '\n':
        case '\r': key = Qt::Key_Return; break;
        case '\t': key = Qt::Key_Tab; break;
        case 0x1b: key = Qt::Key_Escape; break;
        case '\b': key = Qt::Key_Backspace; break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) key = QTest::asciiToKey(static_cast<char>(c.unicode()));
    }
    QTest::sendKeyEvent(QTest::Click, w, key, QString(c), Qt::NoModifier);
}

// The UTF-16 units of the character at k: two for one beyond the first 65536, else one.
qsizetype unitsAt(const QString& text, qsizetype k) {
    return text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
}
bool printableAt(const QString& text, qsizetype k) {
    return QChar::isPrint(unitsAt(text, k) == 2 ? QChar::surrogateToUcs4(text[k], text[k + 1]) : text[k].unicode());
}

// The characters of a text as the keyboard sends them: one key a character, a character
// beyond the first 65536 (two UTF-16 units) in one key too. A Tab takes the focus away from
// the widget, and the typing into it ends. A run of printable characters goes as one key event
// holding them all, which the front end types a key a character, as it types a burst of keys
// the system joined into one: the program sees the change each key makes, and the widget lays
// its text out once for the run, not once a key.
void typeText(QWidget* w, const QString& text) {
    for (qsizetype k = 0; k < text.size() && (k == 0 || text[k - 1] != u'\t');) {
        qsizetype end = k + unitsAt(text, k);
        if (printableAt(text, k))
            while (end < text.size() && printableAt(text, end)) end += unitsAt(text, end);
        if (end - k > 1) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(k, end - k), Qt::NoModifier);
        else press(w, text[k]);
        k = end;
    }
}

// A place in a text counted in characters, as UTF-16 units, and back.
qsizetype unitsOf(const QString& text, int characters) {
    qsizetype k = 0;
    for (int n = 0; n < characters && k < text.size(); ++n)
        k += text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
    return k;
}
int charactersOf(const QString& text, qsizetype units) {
    return static_cast<int>(QStringView(text).left(units).toUcs4().size());
}

void clickAt(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }
void click(QWidget* w) { clickAt(w, w->rect().center()); }

// A menu item as the player reaches it: its menu's title in the menu bar, each menu on the
// way down, then the item. False, having clicked nothing, when it is in no menu bar; where a
// menu on the way does not open, the item is chosen as its shortcut would.
bool clickMenuItem(QAction* item) {
    std::vector<QAction*> path{item};  // from the item up to the title in the bar
    QObject* holder = item->parent();
    while (auto* menu = qobject_cast<QMenu*>(holder)) {
        path.push_back(menu->menuAction());
        holder = menu->parent();
    }
    auto* bar = qobject_cast<QMenuBar*>(holder);
    if (!bar || !bar->isVisible()) return false;
    std::reverse(path.begin(), path.end());
    clickAt(bar, bar->actionGeometry(path.front()).center());
    for (std::size_t k = 1; k < path.size(); ++k) {
        QMenu* open = path[k - 1]->menu();
        if (open && !open->isVisible()) {  // a submenu opens when the pointer rests on its item
            QCoreApplication::processEvents();
            if (QMenu* parentMenu = k >= 2 ? path[k - 2]->menu() : nullptr)
                QTest::mouseMove(parentMenu, parentMenu->actionGeometry(path[k - 1]).center());
            for (int wait = 0; wait < 20 && !open->isVisible(); ++wait) QTest::qWait(10);
        }
        if (!open || !open->isVisible()) {
            for (int n = 0; n < 8 && QApplication::activePopupWidget(); ++n) QApplication::activePopupWidget()->close();
            item->trigger();
            return true;
        }
        clickAt(open, open->actionGeometry(path[k]).center());
    }
    return true;
}

// The tab bar of a tab control and the place of one of its tab items on it.
bool clickTab(QWidget* tabControl, int index) {
    auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(tabControl);
    if (!tabs || index < 0 || index >= tabs->bar()->count()) return false;
    clickAt(tabs->bar(), tabs->bar()->tabRect(index).center());
    return true;
}

// The menus and lists that a click left open are closed, and the events it caused delivered.
void settle() {
    QCoreApplication::processEvents();
    for (int k = 0; k < 8 && QApplication::activePopupWidget(); ++k) QApplication::activePopupWidget()->close();
    QCoreApplication::processEvents();
}

// The user's actions that the widgets take, with the number of words of each.
struct ActionForm {
    const char* command;
    std::size_t words;
};
constexpr ActionForm kActions[] = {{"click", 2}, {"type", 3}, {"key", 3},  {"choose", 3},
                                   {"tab", 3},   {"spin", 3}, {"close", 2}};

// The keys that type no character, by the names a script gives them.
struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr NamedKey kNamedKeys[] = {
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
};
const NamedKey* namedKey(const std::string& name) {
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) return &k;
    return nullptr;
}

bool isAction(const Line& line) {
    // `key NAME "C" at K [N]` names the caret too; `key NAME KEY [PAGE]` a key without a character.
    if (line.words[0] == "key" && line.words.size() >= 3 && !line.quoted[2])
        return (line.words.size() == 3 || line.words.size() == 4) && namedKey(line.words[2]);
    if (line.words[0] == "key" && (line.words.size() == 5 || line.words.size() == 6)) return line.words[3] == "at";
    for (const ActionForm& a : kActions)
        if (line.words[0] == a.command) return line.words.size() == a.words;
    return false;
}

}  // namespace

QtDriver::QtDriver(qelm::scenario::Session& session, std::ostream& out) : session_(session), out_(out) {
    // Each key a script gives a list is a search of its own, however soon after the last it
    // comes: a `key` line is one key, not the next letter of a word typed quickly.
    QGuiApplication::styleHints()->setKeyboardInputInterval(0);
    session_.beforeStart([this](qelm::App& app) {
        front_ = std::make_unique<qelm::qt::FrontEnd>(app.ui);
        app.ui.setEventLoop({});  // the driver delivers the events, line by line
        front_->onFailure = [this](const std::string& what) {
            ++failures_;
            out_ << "error: " << what << "\n";
        };
        if (plant_) plant_->attach(*front_, app.ui);
    });
    session_.platform().screen = [this](tk::ShownMessage& box) { return showBox(box); };
}

namespace {
// How long a message box is waited for once the program asks for it: polls 10 ms apart.
constexpr int kBoxPolls = 200;
}  // namespace

tk::Answer QtDriver::showBox(tk::ShownMessage& box) {
    showing_ = &box;
    answerWhenShown(kBoxPolls);
    const tk::Answer answer = screen_.messageBox(box.text, box.title, box.buttons);
    showing_ = nullptr;
    return answer;
}

// The box, once it shows, is read, then answered as the player answers: a click on the button
// of the queued answer, Escape for Cancel. A box the answer leaves open (it lacks that button,
// or Escape presses none) is closed unanswered, which the program takes as Cancel.
void QtDriver::answerWhenShown(int pollsLeft) {
    QTimer::singleShot(pollsLeft == kBoxPolls ? 0 : 10, [this, pollsLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!showing_) return;
        if (!box || !box->isVisible()) {
            if (pollsLeft > 0) answerWhenShown(pollsLeft - 1);
            return;
        }
        showing_->seen = twin::shownBox(*box);
        const tk::Answer answer = showing_->answer;
        if (answer == tk::Answer::Cancel) {
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        } else {
            const QMessageBox::StandardButton which = answer == tk::Answer::Ok    ? QMessageBox::Ok
                                                      : answer == tk::Answer::Yes ? QMessageBox::Yes
                                                                                  : QMessageBox::No;
            if (QAbstractButton* button = box->button(which)) click(button);
        }
        if (box->isVisible()) box->done(0);
    });
}

QtDriver::~QtDriver() = default;

bool QtDriver::play(const Line& line, qelm::scenario::Result& result) {
    const int before = failures_;
    bool ok = true;
    qelm::App* app = session_.app();
    Outcome outcome = Outcome::NoWay;
    if (app && front_ && !app->ui.exited() && isAction(line)) {
        const tk::Id id = app->ui.find(line.words[1]);
        const bool onScreen =
            id != 0 && (line.words[0] == "close" ? app->ui.control(id).kind == tk::Kind::Window && app->ui.isOpen(id)
                                                 : app->ui.isShown(id));
        if (onScreen) {
            session_.platform().messages.clear();  // what this action shows replaces the last one's
            outcome = act(line);
        }
    }
    // What the widgets offer no way to, and every line that is no action, as the runner plays
    // it; an action on a widget that is hidden or greyed out is played nowhere, as the player
    // cannot play it. A check of what a control shows reads its widget.
    if (outcome == Outcome::NoWay && !(app && front_ && line.words[0] == "expect" && expectShown(line, result)))
        ok = session_.play(line, result);
    settle();
    if (plant_) plant_->afterAction();
    if (failures_ != before) {
        ++result.failed;
        return false;
    }
    return ok;
}

bool QtDriver::expectShown(const Line& line, qelm::scenario::Result& result) {
    if (line.words.size() < 3) return false;
    const tk::Toolkit& ui = session_.app()->ui;
    const tk::Id id = ui.find(line.words[1]);
    if (id == 0) return false;
    const tk::Control& c = ui.control(id);
    const std::string& what = line.words[2];
    std::optional<std::string> seen;
    std::string expected;
    auto yesNo = [](std::optional<bool> v, const char* yes, const char* no) {
        return v ? std::optional<std::string>(*v ? yes : no) : std::nullopt;
    };
    if (line.words.size() == 3 && (what == "enabled" || what == "disabled")) {
        seen = yesNo(twin::widgetEnabled(*front_, ui, id), "enabled", "disabled");
        expected = what;
    } else if (line.words.size() == 3 && (what == "visible" || what == "invisible") && c.kind != tk::Kind::Window) {
        seen = yesNo(twin::widgetShown(*front_, ui, id), "visible", "invisible");
        expected = what;
    } else if (line.words.size() == 3 && (what == "open" || what == "hidden") && c.kind == tk::Kind::Window) {
        seen = yesNo(twin::widgetShown(*front_, ui, id), "open", "hidden");
        expected = what;
    } else if (line.words.size() == 3 && (what == "checked" || what == "unchecked")) {
        seen = twin::widgetValue(*front_, ui, id, "checked");
        expected = what;
    } else if (line.words.size() == 4 && what == "text" && line.quoted[3]) {
        seen = twin::widgetValue(*front_, ui, id, c.kind == tk::Kind::Window ? "title" : "text");
        expected = line.words[3];
    } else if (line.words.size() == 4 && what == "chosen" && line.quoted[3]) {
        const std::optional<std::string> chosen = twin::widgetValue(*front_, ui, id, "chosen");
        if (chosen) seen = *chosen == "0" ? "no row" : twin::widgetValue(*front_, ui, id, "row " + *chosen);
        expected = line.words[3];
    } else if (line.words.size() == 4 && (what == "chosen" || what == "rows" || what == "tab" || what == "focus")) {
        seen = twin::widgetValue(*front_, ui, id, what);
        expected = line.words[3];
    } else if (line.words.size() == 5 && what == "focus" && line.words[3] == "caption" && !line.quoted[3]) {
        // The caption of the control whose widget has the window's focus.
        const std::optional<std::string> focus = twin::widgetValue(*front_, ui, id, "focus");
        if (focus) {
            const tk::Id shown = focus->starts_with('#') ? std::atoi(focus->c_str() + 1) : ui.find(*focus);
            seen = shown != 0 ? ui.control(shown).text : std::string();
        }
        expected = line.words[4];
    } else if (line.words.size() == 5 && what == "rows" && line.quoted[3]) {
        if (const std::optional<std::vector<std::string>> rows = rowsShown(ui, id))
            seen = std::to_string(std::count(rows->begin(), rows->end(), line.words[3]));
        expected = line.words[4];
    } else if (line.words.size() == 5 && what == "row" && line.quoted[4]) {
        std::string row = line.words[3];
        if (row == "last" && !line.quoted[3]) row = twin::widgetValue(*front_, ui, id, "rows").value_or("0");
        seen = twin::widgetValue(*front_, ui, id, "row " + row);
        expected = line.words[4];
    }
    if (!seen) return false;
    session_.countCheck();
    if (*seen == expected) {
        ++result.passed;
    } else {
        ++result.failed;
        out_ << qelm::scenario::where(line.file, line.number) << ": failed: " << line.words[1] << " " << what
             << " shows " << qelm::scenario::quote(*seen) << ", expected " << qelm::scenario::quote(expected) << "\n";
    }
    return true;
}

QtDriver::Outcome QtDriver::act(const Line& line) {
    tk::Toolkit& ui = session_.app()->ui;
    const std::string& cmd = line.words[0];
    const tk::Id id = ui.find(line.words[1]);
    const tk::Control& c = ui.control(id);
    auto done = [](bool played) { return played ? Outcome::Played : Outcome::NoWay; };

    // A control the player sees greyed out, or does not see, takes no action.
    if (cmd == "close") {
        qelm::qt::WindowWidget* window = front_->window(id);
        if (!window || !window->isVisible()) return Outcome::Refused;
        window->close();  // as the close box does
        return Outcome::Played;
    }
    if (!twin::widgetShown(*front_, ui, id).value_or(false) || !twin::widgetEnabled(*front_, ui, id).value_or(false))
        return Outcome::Refused;
    if (c.kind == tk::Kind::MenuItem) {
        QAction* item = front_->action(id);
        return done(cmd == "click" && item && clickMenuItem(item));
    }
    if (c.kind == tk::Kind::TabItem) {
        const std::vector<tk::Id>& items = ui.control(c.parent).children;
        const auto at = std::find(items.begin(), items.end(), id) - items.begin();
        return done(cmd == "click" && clickTab(front_->widget(c.parent), static_cast<int>(at)));
    }
    QWidget* w = front_->widget(id);
    if (!w) return Outcome::NoWay;
    auto* plain = qobject_cast<QPlainTextEdit*>(w);

    if (cmd == "click") {
        if (plain) click(plain->viewport());
        else if (qobject_cast<QListWidget*>(w)) clickAt(w, QPoint(0, 0));  // the list's frame, not a row
        else click(w);
        return Outcome::Played;
    }
    if (cmd == "type") {
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);  // the whole text, to be typed over
        const QString text = qelm::qt::qstr(line.words[2]);
        if (text.isEmpty()) QTest::keyClick(w, Qt::Key_Backspace);  // or taken away
        typeText(w, text);
        return Outcome::Played;
    }
    if (cmd == "key") return key(line, c, w);
    if (cmd == "spin") {
        auto* spinner = dynamic_cast<qelm::qt::UpDownWidget*>(w);
        if (!spinner || (line.words[2] != "up" && line.words[2] != "down")) return Outcome::NoWay;
        click(line.words[2] == "up" ? spinner->upButton() : spinner->downButton());
        return Outcome::Played;
    }
    if (cmd == "tab") {
        const int k = std::atoi(line.words[2].c_str());
        return done(clickTab(w, k - 1));
    }
    if (cmd == "choose") {
        // `choose NAME "TEXT"`: the first row the widget shows reading TEXT.
        int row = std::atoi(line.words[2].c_str());
        if (line.quoted[2]) {
            const std::vector<std::string> rows = rowsShown(ui, id).value_or(std::vector<std::string>{});
            const auto at = std::find(rows.begin(), rows.end(), line.words[2]);
            if (at == rows.end()) return Outcome::NoWay;
            row = static_cast<int>(at - rows.begin()) + 1;
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            QListWidgetItem* item = row > 0 ? list->item(row - 1) : nullptr;
            if (!item) return Outcome::NoWay;  // taking the choice away is no click on a row
            list->doItemsLayout();             // rows filled by the last action are laid out when first painted
            list->scrollToItem(item);
            clickAt(list->viewport(), list->visualItemRect(item).center());
            return Outcome::Played;
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (row < 1 || row > combo->count()) return Outcome::NoWay;
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            const QModelIndex index = view->model()->index(row - 1, 0);
            if (!view->isVisible()) {
                combo->hidePopup();
                return Outcome::NoWay;
            }
            // The open list's row, reached as the arrow keys reach it, taken with Enter.
            view->setCurrentIndex(index);
            QTest::keyClick(view, Qt::Key_Return);
            return Outcome::Played;
        }
    }
    return Outcome::NoWay;
}

// A key goes where the player's keys go: to the widget with the keyboard focus. The control
// the script names takes the focus first where it has not got it (as a click on it gives it),
// so that a script written by hand means what it says.
QtDriver::Outcome QtDriver::key(const Line& line, const tk::Control& c, QWidget* w) {
    QWidget* target = w;
    if (c.kind == tk::Kind::TabControl) target = static_cast<qelm::qt::TabControlWidget*>(w)->bar();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != target && !target->isAncestorOf(focus))) {
        target->setFocus(Qt::OtherFocusReason);
        focus = QApplication::focusWidget();
    }
    QWidget* to = focus && (focus == target || target->isAncestorOf(focus)) ? focus : target;
    if (!line.quoted[2]) {
        const NamedKey* named = namedKey(line.words[2]);
        if (!named) return Outcome::NoWay;
        QTest::keyClick(to, named->key, named->modifiers);
        return Outcome::Played;
    }
    if (line.words[2].size() != 1) return Outcome::NoWay;
    if (line.words.size() >= 5) {  // the caret the script names, where the player left it
        const int from = std::atoi(line.words[4].c_str());
        const int count = line.words.size() == 6 ? std::atoi(line.words[5].c_str()) : 0;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            const qsizetype start = unitsOf(edit->text(), from);
            const qsizetype end = unitsOf(edit->text(), from + count);
            if (end > start) edit->setSelection(static_cast<int>(start), static_cast<int>(end - start));
            else edit->setCursorPosition(static_cast<int>(start));
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            const QString text = plain->toPlainText();
            QTextCursor cursor = plain->textCursor();
            cursor.setPosition(static_cast<int>(unitsOf(text, from)));
            cursor.setPosition(static_cast<int>(unitsOf(text, from + count)), QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
        } else {
            return Outcome::NoWay;
        }
    }
    press(to, QChar::fromLatin1(line.words[2][0]));
    return Outcome::Played;
}

std::optional<std::vector<std::string>> QtDriver::rowsShown(const tk::Toolkit& ui, tk::Id list) const {
    const std::optional<std::string> count = twin::widgetValue(*front_, ui, list, "rows");
    if (!count) return std::nullopt;
    std::vector<std::string> rows;
    for (int k = 1; k <= std::atoi(count->c_str()); ++k)
        rows.push_back(twin::widgetValue(*front_, ui, list, "row " + std::to_string(k)).value_or(""));
    return rows;
}

int QtDriver::page(tk::Id list) const {
    QWidget* w = front_ ? front_->widget(list) : nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return std::max(1, std::min(combo->maxVisibleItems(), combo->count()));
    auto* box = qobject_cast<QListWidget*>(w);
    if (!box) return 1;
    return std::max(1, box->viewport()->height() / std::max(1, qelm::qt::ListBox::rowHeight(box->font())));
}

std::string QtDriver::focused() const {
    return front_ && session_.app() ? twin::focusedControl(*front_, session_.app()->ui) : std::string();
}

std::optional<tk::Caret> QtDriver::caret(tk::Id edit) const {
    QWidget* w = front_ ? front_->widget(edit) : nullptr;
    QString text;
    qsizetype start = 0, end = 0;
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        text = line->text();
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = line->hasSelectedText() ? line->selectionEnd() : start;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        text = plain->toPlainText();
        const QTextCursor cursor = plain->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    } else {
        return std::nullopt;
    }
    if (start == end && end == text.size()) return std::nullopt;
    const int from = charactersOf(text, start);
    return tk::Caret{from, charactersOf(text, end) - from};
}

WidgetsPlayer::WidgetsPlayer(const std::filesystem::path& workFolder, const std::filesystem::path& scriptFolder)
    : scriptFolder_(scriptFolder), session_(workFolder, scriptFolder, out_), driver_(session_, out_) {}

std::string WidgetsPlayer::play(std::string_view lines) {
    return qelm::scenario::playScript(
        lines, scriptFolder_,
        [this](const qelm::scenario::Line& line, qelm::scenario::Result& result) {
            const bool played = driver_.play(line, result);
            if (played && result.failed == 0 && afterLine && session_.app()) afterLine(line);
            return played;
        },
        out_);
}

std::optional<std::string> WidgetsPlayer::value(tk::Id id, const std::string& what) {
    return twin::widgetValue(*driver_.frontEnd(), app().ui, id, what);
}

std::string WidgetsPlayer::shown(std::string_view control) {
    const tk::Id id = app().ui.find(control);
    if (id == 0 || !driver_.frontEnd()) return "<no control " + std::string(control) + ">";
    if (!tk::isList(app().ui.control(id).kind)) return value(id, "text").value_or("<not shown>");
    const std::string chosen = value(id, "chosen").value_or("0");
    return chosen == "0" ? std::string() : value(id, "row " + chosen).value_or("");
}

std::vector<std::string> WidgetsPlayer::rows(std::string_view list) {
    std::vector<std::string> rows;
    const tk::Id id = app().ui.find(list);
    const int count = id == 0 || !driver_.frontEnd() ? 0 : std::stoi(value(id, "rows").value_or("0"));
    for (int k = 1; k <= count; ++k) rows.push_back(value(id, "row " + std::to_string(k)).value_or(""));
    return rows;
}

bool WidgetsPlayer::isOpen(std::string_view window) {
    const tk::Id id = app().ui.find(window);
    return id != 0 && driver_.frontEnd() && twin::widgetShown(*driver_.frontEnd(), app().ui, id).value_or(false);
}

qelm::App& WidgetsPlayer::app() { return *session_.app(); }
