/*
 * Compares one program run two ways: behind Qt widgets and on a headless platform. observe
 * flattens a run into keyed texts for values, controls, message boxes, printing, exit and files,
 * and normalised removes what differs between runs by nature. With a front end, controls are read
 * through widgetShown, widgetEnabled and widgetValue, and the toolkit's model fills in where a
 * widget gives no answer. The two observations then go to firstDifference, or to findingLines,
 * which writes the parted keys as script comments plus one check. firstPartedKey reads such a
 * script back, so writer and reader share the marker texts below.
 */
#include "twin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <utility>
#include <vector>

#include "app/app.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "scenario.h"
#include "state_reader.h"
#include "support/headless_platform.h"
#include "toolkit/number.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace twin {

namespace {

// Stands for a key that one of the two observations lacks, both in a Difference and in the lines
// of a finding.
const std::string kMissing = "(nothing)";
// findingLines writes this line and firstPartedKey looks for it by whole-line equality, so
// changing a word here makes scripts already saved unreadable to firstPartedKey.
constexpr std::string_view kPartLine =
    "# twin: after the last action the program behind the Qt widgets and the headless program part";
// Ends the key on a finding's line. firstPartedKey cuts there and not at the first ": ", since a
// key can hold a file name with a colon in it.
constexpr std::string_view kThroughQt = ": through the Qt front end ";
// The marker of a staleFindingLines script, matched as a whole line by firstPartedKey just as
// kPartLine is.
constexpr std::string_view kStaleLine =
    "# describing: after the last action a text shows what the rules do not give for the row its window names";

// A text as the two programs can agree on it: the working folder read as "WORK", the process
// number and counter in the program's own hidden file names as "PID-N".
std::string normalised(std::string text, const std::string& folder) {
    // An empty folder must be kept out, because an empty search text is found at every position
    // and the loop would not end. With folder "/tmp/a", "/tmp/a/x" becomes "WORK/x".
    for (std::size_t at = 0; !folder.empty() && (at = text.find(folder, at)) != std::string::npos;) {
        text.replace(at, folder.size(), "WORK");
        // Steps over the four letters of "WORK", so that a folder whose name occurs inside that
        // word is not replaced again and again.
        at += 4;
    }
    // For example, ".qelm123-4.tmp" becomes ".qelmPID-N.tmp". The expression is built once, and
    // the plain find before it spares most texts the slower regex.
    static const std::regex hidden(R"(\.qelm[0-9]+-[0-9]+\.)");
    if (text.find(".qelm") != std::string::npos) text = std::regex_replace(text, hidden, ".qelmPID-N.");
    // A password's hash is salted afresh by each program: the two agree on its form alone.
    static const std::regex salted(R"((\$argon2id\$[^$]*\$[^$]*\$)[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+)");
    // In the replacement "$1" keeps the algorithm and its parameters and "$$" is one literal
    // dollar sign, so "$argon2id$a$b$abc$def" becomes "$argon2id$a$b$SALT$HASH". Different
    // parameters therefore still count as a difference.
    if (text.find("$argon2id$") != std::string::npos) text = std::regex_replace(text, salted, "$1SALT$$HASH");
    return text;
}

// Adds one entry for each thing below the folder, keyed by its kind and its path relative to the
// folder. The folder itself gets no entry, and a file's entry holds its whole content.
void observeFiles(Observed& out, const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> paths;
    // The error code overloads keep a missing or unreadable folder from throwing: the walk ends at
    // the first error with the paths gathered so far.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        paths.push_back(it->path());
    // The order of a directory walk is unspecified. Two hidden files can normalise to one key,
    // where the later entry replaces the earlier, so sorting makes the result depend on the names
    // and not on the walk.
    std::sort(paths.begin(), paths.end());
    const std::string root = folder.string();
    for (const fs::path& p : paths) {
        const std::string name = normalised(p.lexically_relative(folder).generic_string(), root);
        // The status of the link itself is taken, not of its target. A link is thus recorded by
        // where it points, even when the target is a folder or does not exist.
        const fs::file_status st = fs::symlink_status(p, ec);
        if (fs::is_symlink(st)) {
            out["link " + name] = normalised(fs::read_symlink(p, ec).string(), root);
        } else if (fs::is_directory(st)) {
            out["folder " + name] = "folder";
        } else if (fs::is_regular_file(st)) {
            std::ifstream in(p, std::ios::binary);
            std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            out["file " + name] = normalised(std::move(content), root);
        } else {
            out["other " + name] = "other";
        }
    }
}

// The front end's widgets, when there is one: what a player sees of each control.
QTabBar* tabBarOf(const qelm::qt::FrontEnd& front, tk::Id tabControl) {
    // The cast gives null both for a missing widget and for one of another type, so callers have
    // one null to test for.
    auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(front.widget(tabControl));
    return tabs ? tabs->bar() : nullptr;
}

// The place of a tab among its tab control's children, counted from 0, which is taken to be its
// place in the tab bar too. An item not found gives the number of children, one past the last.
int tabIndexOf(const tk::Toolkit& ui, const tk::Control& item) {
    const std::vector<tk::Id>& items = ui.control(item.parent).children;
    return static_cast<int>(std::find(items.begin(), items.end(), item.id) - items.begin());
}

// A window whose widget has not been made counts as not shown.
bool windowShown(const qelm::qt::FrontEnd& front, const tk::Control& c) {
    const QWidget* w = front.window(c.window);
    return w && w->isVisible();
}

// The menus above a menu item or menu, up to the window: each must be shown and enabled too.
template <class Each>
bool menusAbove(const tk::Toolkit& ui, const qelm::qt::FrontEnd& front, const tk::Control& c, Each&& each) {
    // The climb ends at the first holder that is not a menu, so a menu that sits directly in its
    // window has nothing above it to test and the answer is true.
    for (tk::Id p = c.parent; p != 0 && ui.control(p).kind == tk::Kind::Menu; p = ui.control(p).parent) {
        const QMenu* menu = front.menu(p);
        if (!menu || !each(*menu->menuAction())) return false;
    }
    return true;
}

// A caption as a button, a check box, a radio button, a group box or a tab shows it: "&&" is
// one "&" there (only menus mark an access key).
std::string plainCaption(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(); }

// The caption a control's widget shows, where it shows one: a label's, a button's, a check
// box's, a radio button's, a group box's, a tab's, a menu's or a menu item's. A caption the
// widget elides (too long for it) reads as the whole caption when what it shows is the start
// of it, and a tab's caption padded with blanks as the whole caption when the tab shows it
// without them (as a row of tabs too narrow for its padded captions does).
std::optional<std::string> caption(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, const tk::Control& c) {
    using K = tk::Kind;
    // Filled by the kinds that leave the switch with break, which go on to the test for an elided
    // caption below. The other kinds return from inside the switch.
    std::string shown;
    QWidget* w = front.widget(c.id);
    switch (c.kind) {
        case K::Menu: {
            const QMenu* menu = front.menu(c.id);
            if (!menu) return std::nullopt;
            return menu->title().toStdString();
        }
        case K::MenuItem: {
            const QAction* item = front.action(c.id);
            if (!item) return std::nullopt;
            return item->text().toStdString();
        }
        case K::TabItem: {
            const QTabBar* bar = tabBarOf(front, c.parent);
            const int at = tabIndexOf(ui, c);
            if (!bar || at >= bar->count()) return std::nullopt;
            shown = plainCaption(bar->tabText(at));
            // When the model has "  Files  " and the tab shows "Files", the padded model text is
            // returned and the two programs agree. A tab that shows anything else is reported as
            // it stands.
            return shown == qelm::qt::qstr(c.text).trimmed().toStdString() ? c.text : shown;
        }
        case K::LText:
        case K::CText:
        case K::RText: {
            const auto* label = qobject_cast<const QLabel*>(w);
            if (!label) return std::nullopt;
            shown = label->text().toStdString();
            break;
        }
        case K::PushButton:
        case K::Radio:
        case K::CheckBox: {
            const auto* button = qobject_cast<const QAbstractButton*>(w);
            if (!button) return std::nullopt;
            shown = plainCaption(button->text());
            break;
        }
        case K::Group: {
            const auto* group = qobject_cast<const QGroupBox*>(w);
            if (!group) return std::nullopt;
            return plainCaption(group->title());
        }
        default: return std::nullopt;
    }
    static const std::string ellipsis = "\u2026";
    // The widget cannot be null here, since each case that breaks has already cast it
    // successfully. A label showing "Long na…" for the model's "Long name" reads as "Long name",
    // but one showing "Short…" stays as shown and so comes out as a difference.
    if (w->property(qelm::qt::kElidedProperty).toBool() && shown.ends_with(ellipsis) &&
        c.text.starts_with(std::string_view(shown).substr(0, shown.size() - ellipsis.size())))
        return c.text;
    return shown;
}

// Where a window's frame opens by the program's rule: at its home, or centred over the screen's
// available area when it has none, wholly inside that area as far as its size allows; with its
// size, frame and title bar included. Nobody moves or resizes a window in a twin run, so it
// opens there each time.
QRect placeByRule(const tk::Control& window, const QRect& area) {
    // A default in either coordinate is enough to centre the window. In an area of 800x600 at 0,0
    // the centre is 399,299, so a 200x100 window opens at 299,249.
    QPoint at = window.x != tk::kDefaultPosition && window.y != tk::kDefaultPosition
                    ? QPoint(window.x, window.y)
                    : area.center() - QPoint(window.width / 2, window.height / 2);
    // QRect's right edge is the last column inside it, hence the + 1. In an area 800 wide, a 200
    // wide window asked for at 700 is moved to 600. For one 900 wide the limit is -100, and the
    // outer max puts it at the left edge, so the title bar's start stays in view.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - window.width)));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - window.height)));
    return {at, QSize(window.width, window.height)};
}

// Gives for example "299,249 200x100". Both the rule's place and the widget's frame go through
// here, so the two texts can be compared directly.
std::string geometryText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The button of a message box as its text reads, without the access key's mark.
std::string buttonName(const QAbstractButton* button) {
    // A message box may have no default button or no Escape button, and that is reported as
    // "none".
    if (!button) return "none";
    return button->text().remove(u'&').toStdString();
}

}  // namespace

// Nothing is returned while the front end has not realised the window, and callers then ask the
// model. Once it is realised, a control without a widget counts as not shown, which lets a missing
// widget come out as a difference.
std::optional<bool> widgetShown(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id) {
    const tk::Control& c = ui.control(id);
    if (!front.realised(c.window)) return std::nullopt;
    switch (c.kind) {
        case tk::Kind::Window: return windowShown(front, c);
        case tk::Kind::MenuItem:
        case tk::Kind::Menu: {
            const QAction* a =
                c.kind == tk::Kind::Menu ? (front.menu(id) ? front.menu(id)->menuAction() : nullptr) : front.action(id);
            // An action's own visibility says nothing about where it sits, so its window and the
            // chain of menus above it are tested as well.
            return a && a->isVisible() && windowShown(front, c) &&
                   menusAbove(ui, front, c, [](const QAction& m) { return m.isVisible(); });
        }
        case tk::Kind::TabItem: {
            const QTabBar* bar = tabBarOf(front, c.parent);
            return bar && bar->isVisible() && bar->isTabVisible(tabIndexOf(ui, c));
        }
        default: {
            const QWidget* w = front.widget(id);
            return w && w->isVisible();
        }
    }
}

// As in widgetShown, no value means that the model decides. That is also the answer for a window,
// for which this function has no enabled state to report.
std::optional<bool> widgetEnabled(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id) {
    const tk::Control& c = ui.control(id);
    if (!front.realised(c.window)) return std::nullopt;
    switch (c.kind) {
        case tk::Kind::Window: return std::nullopt;
        case tk::Kind::MenuItem:
        case tk::Kind::Menu: {
            const QAction* a =
                c.kind == tk::Kind::Menu ? (front.menu(id) ? front.menu(id)->menuAction() : nullptr) : front.action(id);
            // A disabled menu above leaves the item's own action enabled, so the chain is walked
            // here. For widgets Qt's isEnabled already takes the parents into account.
            return a && a->isEnabled() && menusAbove(ui, front, c, [](const QAction& m) { return m.isEnabled(); });
        }
        case tk::Kind::TabItem: {
            const QTabBar* bar = tabBarOf(front, c.parent);
            return bar && bar->isEnabled() && bar->isTabEnabled(tabIndexOf(ui, c));
        }
        default: {
            const QWidget* w = front.widget(id);
            return w && w->isEnabled();
        }
    }
}

// Reads one property, named by `what` as in the observation keys, from a control's widget. No
// value means that the widget has no such property to show, which is different from showing an
// empty text.
std::optional<std::string> widgetValue(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id,
                                       const std::string& what) {
    const tk::Control& c = ui.control(id);
    // This comes before the test for a widget because the captions of menus, menu items and tabs
    // are read from a QMenu, a QAction or the tab bar and not from a widget of their own.
    if (what == "text" && !tk::isEdit(c.kind)) return caption(front, ui, c);
    QWidget* w = front.widget(id);
    if (!w) return std::nullopt;
    if (what == "text") {
        // QLineEdit's text() gives the real content even where the field displays masking
        // characters.
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText().toStdString();
        return std::nullopt;
    }
    if (what == "title" && c.kind == tk::Kind::Window) return w->windowTitle().toStdString();
    // The frame's rectangle is taken, not the client area's, because placeByRule works with sizes
    // that include frame and title bar.
    if (what == "geometry" && c.kind == tk::Kind::Window) return geometryText(w->frameGeometry());
    if (what == "focus" && c.kind == tk::Kind::Window) {
        // The window's own focus widget is asked for, not the application's, so each open window
        // has an answer even when another window is active.
        return qelm::scenario::focusName(ui, controlOf(front, ui, w->focusWidget()));
    }
    if (what == "checked") {
        auto* button = qobject_cast<QAbstractButton*>(w);
        // The kind is tested too, since a push button is also a QAbstractButton but has no check
        // state to compare.
        if (!button || (c.kind != tk::Kind::Radio && c.kind != tk::Kind::CheckBox)) return std::nullopt;
        return button->isChecked() ? "checked" : "unchecked";
    }
    if (what == "tab") {
        const QTabBar* bar = tabBarOf(front, id);
        if (!bar) return std::nullopt;
        // Tabs count from 1 in the scenario language. Qt's index of -1 for no current tab becomes
        // 0.
        return std::to_string(bar->currentIndex() + 1);
    }
    QStringList rows;
    int chosen = 0;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int k = 0; k < list->count(); ++k) rows << list->item(k)->text();
        // The row a list shows chosen is the one it marks.
        const QModelIndexList marked = list->selectionModel()->selectedIndexes();
        // The selection is read, not the current row, because Qt can have a current row that is
        // not marked. Rows count from 1 and 0 means none chosen.
        chosen = marked.isEmpty() ? 0 : marked.front().row() + 1;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int k = 0; k < combo->count(); ++k) rows << combo->itemText(k);
        chosen = combo->currentIndex() + 1;
    } else {
        return std::nullopt;
    }
    if (what == "chosen") return std::to_string(chosen);
    if (what == "rows") return std::to_string(rows.size());
    if (what.starts_with("row ")) {
        // "row 3" is read from its fifth character on, giving 3 and so rows[2]. A number out of
        // range gives an empty text and not a missing value, so a row that the widget lacks is not
        // quietly filled in from the model.
        const int k = std::atoi(what.c_str() + 4);
        return k >= 1 && k <= rows.size() ? rows[k - 1].toStdString() : std::string();
    }
    return std::nullopt;
}

bool WidgetsScreen::isOpen(std::string_view window) {
    const tk::Id id = ui_.find(window);
    // An unknown name counts as closed. The model's answer is used while the window has not been
    // realised.
    return id != 0 && widgetShown(front_, ui_, id).value_or(ui_.isOpen(id));
}

// Gives what the widget shows, or `model` where there is no such control or its widget shows no
// such thing. The caller works out `model` beforehand, so it is read even when the widget answers.
std::string WidgetsScreen::seen(std::string_view control, const std::string& what, const std::string& model) {
    const tk::Id id = ui_.find(control);
    if (id == 0) return model;
    return widgetValue(front_, ui_, id, what).value_or(model);
}

std::string WidgetsScreen::text(std::string_view control) {
    const tk::Id id = ui_.find(control);
    return id == 0 ? "<no control " + std::string(control) + ">" : seen(control, "text", ui_.text(id));
}

int WidgetsScreen::chosen(std::string_view list) {
    const tk::Id id = ui_.find(list);
    // widgetValue answers in text, so the model's number is turned into text for the call and the
    // result is turned back into a number.
    return id == 0 ? 0 : std::atoi(seen(list, "chosen", std::to_string(ui_.chosenRow(id))).c_str());
}

std::string WidgetsScreen::row(std::string_view list, int k) {
    const tk::Id id = ui_.find(list);
    return id == 0 ? std::string() : seen(list, "row " + std::to_string(k), ui_.rowText(id, k));
}

int WidgetsScreen::rowCount(std::string_view list) {
    const tk::Id id = ui_.find(list);
    return id == 0 ? 0 : std::atoi(seen(list, "rows", std::to_string(ui_.control(id).rows.size())).c_str());
}

// Gives title and text on the first line and the buttons on the second. boxAskedFor must build
// exactly this form for the two programs to agree, and checkFor and findingLines cut at the first
// newline.
std::string shownBox(const QMessageBox& box) {
    QList<QAbstractButton*> buttons = box.buttons();
    // In the order of the standard buttons (OK, Yes, No, Cancel), whatever order the style lays
    // them out in; any other after them.
    auto order = [&box](QAbstractButton* b) {
        // The values of Qt's standard buttons rise in the order OK, Yes, No, Cancel, so they can
        // serve as sort keys. A button that is not standard has the value 0 and is given the
        // largest one to come last.
        const auto standard = static_cast<unsigned>(box.standardButton(b));
        return standard != 0 ? standard : ~0U;
    };
    // The stable sort keeps buttons that are not standard in the order Qt lists them, as they
    // share one key.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](QAbstractButton* a, QAbstractButton* b) { return order(a) < order(b); });
    std::string names;
    for (const QAbstractButton* b : std::as_const(buttons)) names += (names.empty() ? "" : ", ") + buttonName(b);
    return qelm::scenario::quote(box.windowTitle().toStdString()) + " " +
           qelm::scenario::quote(box.text().toStdString()) + "\nbuttons " + names + "; default " +
           buttonName(box.defaultButton()) + "; Escape " + buttonName(box.escapeButton());
}

namespace {

// The headless counterpart of shownBox, worked out from the request because no box exists there.
// Changing how the Qt boxes set their buttons, default or Escape means changing this text too.
std::string boxAskedFor(const tk::ShownMessage& m) {
    // Each box answers Cancel to Escape (and to its close box); its first button is its default.
    const bool yesNo = m.buttons == tk::Buttons::YesNoCancel;
    return qelm::scenario::quote(m.title) + " " + qelm::scenario::quote(m.text) + "\nbuttons " +
           (yesNo ? "Yes, No, Cancel; default Yes" : "OK, Cancel; default OK") + "; Escape Cancel";
}

// Cancel leaves the switch and shares the last return, which also covers a value outside the four
// named ones.
const char* answerName(tk::Answer answer) {
    switch (answer) {
        case tk::Answer::Ok: return "OK";
        case tk::Answer::Yes: return "Yes";
        case tk::Answer::No: return "No";
        case tk::Answer::Cancel: break;
    }
    return "Cancel";
}

}  // namespace

// Focus may rest on an inner part of a control's widget, so the climb goes through the parents to
// the first widget that belongs to a control. Reaching the window itself gives 0, as does a null
// widget. Ids are taken to run from 1 to controlCount without gaps.
tk::Id controlOf(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id)
            if (front.widget(id) == w) return ui.control(id).kind == tk::Kind::Window ? 0 : id;
    }
    return 0;
}

std::string focusedControl(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui) {
    const tk::Id id = controlOf(front, ui, QApplication::focusWidget());
    return id != 0 ? ui.control(id).name : std::string();
}

namespace {

// Whether a control takes the user's actions by the model: it and every control that holds
// it enabled (a disabled group box or menu disables what it holds).
bool enabledWithHolders(const tk::Toolkit& ui, const tk::Control& c) {
    // The loop relies on each chain of parents ending in a window. The window's own enabled flag
    // is not looked at.
    for (const tk::Control* k = &c; k->kind != tk::Kind::Window; k = &ui.control(k->parent))
        if (!k->enabled) return false;
    return true;
}

// Writes the same keys for both programs, with `front` null for the headless one. What is hidden
// gets just its state, since a player could not see the rest.
void observeControls(Observed& out, const tk::Toolkit& ui, const qelm::qt::FrontEnd* front) {
    using tk::Kind;
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
        const tk::Control& c = ui.control(id);
        // The keys are built from names, so a control without one cannot be entered.
        if (c.name.empty()) continue;
        // Through the front end each is read from its widget where it has one, else from the model.
        auto seen = [&](const std::string& what, const std::string& model) {
            if (!front) return model;
            return widgetValue(*front, ui, id, what).value_or(model);
        };
        if (c.kind == Kind::Window) {
            const bool open = front ? widgetShown(*front, ui, id).value_or(c.open) : c.open;
            out["window " + c.name] = open ? "open" : "hidden";
            if (open) {
                out["control " + c.name + " title"] = seen("title", c.text);
                out["control " + c.name + " focus"] = seen("focus", qelm::scenario::focusName(ui, ui.focusOf(id)));
                // Without a Qt application or a screen there is no geometry entry. Both
                // observations must therefore be made under the same conditions, or the key itself
                // would part them.
                if (const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
                    out["control " + c.name + " geometry"] =
                        seen("geometry", geometryText(placeByRule(c, screen->availableGeometry())));
            }
            continue;
        }
        const std::string key = "control " + c.name + " ";
        const bool shown = front ? widgetShown(*front, ui, id).value_or(ui.isShown(id)) : ui.isShown(id);
        out[key + "visible"] = shown ? "visible" : "invisible";
        // A control hidden in one program and shown in the other parts in "visible" and also in
        // each key that just one side has.
        if (!shown) continue;
        out[key + "text"] = seen("text", c.text);
        const bool enabled =
            front ? widgetEnabled(*front, ui, id).value_or(enabledWithHolders(ui, c)) : enabledWithHolders(ui, c);
        out[key + "enabled"] = enabled ? "enabled" : "disabled";
        if (c.kind == Kind::Radio || c.kind == Kind::CheckBox || c.kind == Kind::MenuItem)
            out[key + "checked"] = seen("checked", c.checked ? "checked" : "unchecked");
        if (tk::isList(c.kind)) {
            out[key + "chosen"] = seen("chosen", std::to_string(c.chosen));
            out[key + "rows"] = seen("rows", std::to_string(c.rows.size()));
            // The model's rows set how many row keys there are. Extra rows in the widget still
            // show up, through the "rows" count.
            for (std::size_t k = 0; k < c.rows.size(); ++k) {
                const std::string row = "row " + std::to_string(k + 1);
                out[key + row] = seen(row, c.rows[k]);
            }
        }
        if (c.kind == Kind::TabControl) {
            const auto at = std::find(c.children.begin(), c.children.end(), c.selectedTab);
            // Counted from 1, with 0 for no selected tab, to match what widgetValue makes of the
            // tab bar's index.
            out[key + "tab"] = seen("tab", std::to_string(at == c.children.end() ? 0 : at - c.children.begin() + 1));
        }
        // Positions come from the model in both programs, so this compares what the two models
        // hold and not what the widgets draw.
        if (c.kind == Kind::ProgressBar) out[key + "position"] = std::to_string(c.position);
        if (c.kind == Kind::UpDown)
            out[key + "position"] = std::to_string(c.buddy != 0 ? tk::toWhole(ui.number(c.buddy)) : c.position);
    }
}

// The caller must already have tested that the key starts with the prefix.
std::string afterPrefix(const std::string& key, const std::string& prefix) { return key.substr(prefix.size()); }

// A check of the scenario language that holds where the key has `value` (`has`: the key is
// there at all), or "" where the language has none.
std::string checkFor(const std::string& key, const std::string& value, bool has) {
    using qelm::scenario::quote;
    // A value that the Qt run lacks gives no check, because the language's form needs a text to
    // expect.
    if (key.starts_with("value ")) return has ? "expect value " + afterPrefix(key, "value ") + " " + quote(value) : "";
    if (key.starts_with("window ")) return has ? "expect " + afterPrefix(key, "window ") + " " + value : "";
    if (key.starts_with("file ")) {
        const std::string path = quote(afterPrefix(key, "file "));
        // The real name holds a process number and a counter that change from run to run, so no
        // script could name the file.
        if (path.find("PID-N") != std::string::npos) return "";
        return has ? "expect file " + path + " " + quote(value) : "expect no file " + path;
    }
    if (key.starts_with("folder ")) {
        const std::string path = quote(afterPrefix(key, "folder "));
        return has ? "expect file " + path + " exists" : "expect no file " + path;
    }
    // Boxes are numbered from 1 without gaps, so a missing first one means that no box was shown.
    // A later one missing has no such check.
    if (key == "message 1" && !has) return "expect no message";
    // Must come before the next test, whose prefix these keys share.
    if (key.starts_with("message ") && key.ends_with(" answer")) return "";
    if (key.starts_with("message ")) return has ? "expect message " + value.substr(0, value.find('\n')) : "";
    // Must come before the "control " branch, which would otherwise turn it into a check.
    if (key.ends_with(" geometry")) return "";  // no check of the scenario language reads it
    // "code 3" gives "expect exit 3", while "running" gives no check.
    if (key == "exit") return value.starts_with("code ") ? "expect exit " + value.substr(5) : "";
    if (key.starts_with("control ") && has) {
        const std::string rest = afterPrefix(key, "control ");
        // The name ends at the first space, so control names must hold none. "LIST row 3" splits
        // into "LIST" and "row 3".
        const std::string name = rest.substr(0, rest.find(' '));
        const std::string what = rest.substr(name.size() + 1);
        if (what == "text" || what == "title") return "expect " + name + " text " + quote(value);
        if (what == "row") return "";
        if (what.starts_with("row ")) return "expect " + name + " " + what + " " + quote(value);
        if (what == "chosen" || what == "rows" || what == "tab" || what == "position" || what == "focus")
            return "expect " + name + " " + what + " " + value;
        return "expect " + name + " " + value;  // visible, enabled, checked and their opposites
    }
    return "";
}

// The text is cut to 400 bytes after quoting, but the size named behind it is that of the whole
// value before quoting.
std::string shownValue(const Observed& o, const std::string& key) {
    const auto it = o.find(key);
    if (it == o.end()) return kMissing;
    std::string v = qelm::scenario::quote(it->second);
    if (v.size() > 400) v = v.substr(0, 400) + "...(" + std::to_string(it->second.size()) + " bytes)";
    return v;
}

}  // namespace

// Gathers everything compared about one run. Texts that may hold the working folder pass through
// normalised, so the two programs can run in different folders and still agree.
Observed observe(const qelm::App& app, const tk::HeadlessPlatform& platform, const fs::path& folder,
                 const qelm::qt::FrontEnd* front) {
    Observed out;
    const std::string root = folder.string();
    qelm::forEachValue(app, [&](std::string_view path, const std::string& text) {
        out["value " + std::string(path)] = normalised(text, root);
    });
    observeControls(out, app.ui, front);
    for (std::size_t k = 0; k < platform.messages.size(); ++k) {
        const tk::ShownMessage& m = platform.messages[k];
        // Through the front end the box as the screen showed it; on the headless program the box
        // the program asked for.
        const std::string box = !front ? boxAskedFor(m) : m.seen.empty() ? "(no box shown)" : m.seen;
        // The answer's key extends the box's key, so in sorted order a box comes just before its
        // own answer.
        const std::string key = "message " + std::to_string(k + 1);
        out[key] = normalised(box, root);
        out[key + " answer"] = answerName(m.answer);
    }
    std::string printed;
    for (const std::string& job : platform.printJobs) printed += "job " + normalised(job, root) + "\n";
    for (const auto& p : platform.printed)
        printed += std::to_string(p.x) + "," + std::to_string(p.y) + " " + normalised(p.text, root) + "\n";
    // Jobs and printed pieces share one entry, which is left out when nothing was printed.
    if (!printed.empty()) out["printed"] = printed;
    out["exit"] = app.ui.exited() ? "code " + std::to_string(app.ui.exitCode()) : "running";
    observeFiles(out, folder);
    return out;
}

namespace {

// The keys whose values differ, those of the message boxes first (what the player read on a box
// comes before what the answer did), each group in order.
std::vector<std::string> differingKeys(const Observed& qt, const Observed& headless) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : qt) {
        const auto it = headless.find(key);
        if (it == headless.end() || it->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : headless)
        if (!qt.contains(key)) keys.push_back(key);
    // Keys that just the headless run has were appended at the end, so the list needs sorting. The
    // stable partition below then keeps that order within each group.
    std::sort(keys.begin(), keys.end());
    std::stable_partition(keys.begin(), keys.end(), [](const std::string& key) { return key.starts_with("message "); });
    return keys;
}

}  // namespace

std::optional<Difference> firstDifference(const Observed& qt, const Observed& headless) {
    const std::vector<std::string> keys = differingKeys(qt, headless);
    if (keys.empty()) return std::nullopt;
    const auto q = qt.find(keys.front());
    const auto h = headless.find(keys.front());
    return Difference{keys.front(), q == qt.end() ? kMissing : q->second, h == headless.end() ? kMissing : h->second};
}

// Other platforms have a window system that may place and frame a window some time after it is
// shown, so a geometry read at once can be out of date. The headless observation stays fixed while
// the Qt one is taken again.
Observed observeFramed(const std::function<Observed()>& observeQt, const Observed& headless) {
    Observed qt = observeQt();
    const QString platform = QGuiApplication::platformName();
    if (platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal")) return qt;
    constexpr int kHangMs = 120'000, kPollMs = 20;
    const QDeadlineTimer hang(kHangMs);
    for (;;) {
        const std::optional<Difference> d = firstDifference(qt, headless);
        // Waiting goes on just while the first difference is a geometry. Any other one, or
        // agreement, ends it at once. After two minutes the last observation is returned with its
        // difference still in it.
        if (!d || !d->key.ends_with(" geometry") || hang.hasExpired()) break;
        // qWait runs the event loop, without which the window system's moves would not reach the
        // widgets and each new reading would be the same.
        QTest::qWait(kPollMs);
        qt = observeQt();
    }
    return qt;
}

std::string findingLines(const Observed& qt, const Observed& headless) {
    const std::vector<std::string> keys = differingKeys(qt, headless);
    // firstPartedKey expects the first key on the line right after this marker, so nothing may be
    // put between them.
    std::string lines = std::string(kPartLine) + "\n";
    constexpr std::size_t kNamed = 12;
    for (std::size_t k = 0; k < keys.size() && k < kNamed; ++k) {
        std::string qtValue = shownValue(qt, keys[k]), headlessValue = shownValue(headless, keys[k]);
        // A line break in a value would end the script comment early, and the rest would be read
        // as a scenario line.
        for (std::string* v : {&qtValue, &headlessValue}) std::replace(v->begin(), v->end(), '\n', ' ');
        lines +=
            "# " + keys[k] + std::string(kThroughQt) + qtValue + ", on the headless program " + headlessValue + "\n";
    }
    // With 15 differing keys, 12 are written out and this says "3 more".
    if (keys.size() > kNamed) lines += "# ... and " + std::to_string(keys.size() - kNamed) + " more\n";
    // Searches all the keys, also those past the twelve named, for the first that the language can
    // check. Just one check is written, and none when no key has one.
    for (const std::string& key : keys) {
        const auto it = qt.find(key);
        const auto h = headless.find(key);
        auto titleAndText = [](const std::string& box) { return box.substr(0, box.find('\n')); };
        if (key.starts_with("message ") && it != qt.end() && h != headless.end() &&
            titleAndText(it->second) == titleAndText(h->second))
            continue;  // the boxes part in their buttons, which no check reads
        // The check states what the Qt run showed. A key missing there asks for the form that
        // expects absence, such as "expect no file".
        const std::string check = checkFor(key, it == qt.end() ? "" : it->second, it != qt.end());
        if (!check.empty()) {
            lines +=
                "# the check below holds through the Qt front end (qelm-monkey --replay) and fails on the "
                "headless program (qelm-scenario)\n" +
                check + "\n";
            break;
        }
    }
    return lines;
}

// Has the layout of findingLines, with the key ended by ": " in place of kThroughQt. The check
// names the first stale text and expects what the rules give, so it passes once the text is right.
std::string staleFindingLines(const std::vector<qelm::scenario::StaleText>& stale) {
    std::string lines = std::string(kStaleLine) + "\n";
    constexpr std::size_t kNamed = 12;
    for (std::size_t k = 0; k < stale.size() && k < kNamed; ++k) {
        std::string said = qelm::scenario::describe(stale[k]);
        std::replace(said.begin(), said.end(), '\n', ' ');
        lines += "# control " + stale[k].control + " text: " + said + "\n";
    }
    if (stale.size() > kNamed) lines += "# ... and " + std::to_string(stale.size() - kNamed) + " more\n";
    if (!stale.empty())
        lines +=
            "# the check below fails while the text shows it, through the Qt front end (qelm-monkey --replay) and on "
            "the headless program (qelm-scenario) alike\n"
            "expect " +
            stale.front().control + " text " + qelm::scenario::quote(stale.front().expected()) + "\n";
    return lines;
}

// Returns the key of the first finding in a script, or an empty string when the file cannot be
// read, has no marker or has an unexpected line after it.
std::string firstPartedKey(const fs::path& script) {
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line == kStaleLine && std::getline(in, line)) {
            // "# control NAME text: said" gives "control NAME text": the two characters of "# "
            // are skipped and the cut is at the first ": ".
            const std::size_t end = line.find(": ");
            return line.starts_with("# ") && end != std::string::npos ? line.substr(2, end - 2) : std::string();
        }
        if (line != kPartLine || !std::getline(in, line)) continue;
        const std::size_t end = line.find(kThroughQt);
        return line.starts_with("# ") && end != std::string::npos ? line.substr(2, end - 2) : std::string();
    }
    return {};
}

}  // namespace twin
