// Window and click benchmark: how long the player waits for a window to open and for a click
// to show its result, through the real widgets, beside plain Qt windows made with the same
// widgets, geometry, texts and fonts.
//
//   qelm-window-bench [ROUNDS] SCRIPT         runs 2 x ROUNDS rounds (each a fresh process) and
//                                             prints the medians; exit code 1 when a target is missed
//   qelm-window-bench --round program SCRIPT  one round of the program
//   qelm-window-bench --round plain SCRIPT [FONTS]  one round of plain Qt windows
//
// A round makes the character of SCRIPT (the actions of a scenario file), clicking the real
// widgets, and opens every other window of the program; then it opens every window a second
// time, and (the program only) plays the common clicks. The plain round runs the same actions
// on the program without its front end; each window the program opens it shows as a plain
// Qt window built from the program's controls, of the same size at the same place, and a click
// goes to the plain twin of the program's widget before the program's model takes it. A plain
// widget shows its text in the font the program's shows it in when its window first opens: the
// face's own, or the smaller size or narrower letters the program fitted it to, as a plain
// program would have been written to show it whole. A program round prints those fonts as
// lines "font ID PIXELS STRETCH"; FONTS is a file of such lines.
// A time runs from the action to the end of the last paint it caused, the screen then quiet
// for a while; it is also given in the processor time the process took over that span, a
// steadier figure on a busy machine. Each round prints lines "open WINDOW first|second MS CPU"
// and "click MS CPU WHAT".

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>  // under callgrind, each opening is a profile part of its own
#else
#define CALLGRIND_TOGGLE_COLLECT static_cast<void>(0)
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#define CALLGRIND_ZERO_STATS static_cast<void>(0)
#endif
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "levelup/worksheet_controls.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "random/generator_window.h"
#include "scenario.h"
#include "sheet/preview_window.h"
#include "shell/catalogue.h"
#include "shell/startup.h"
#include "steps/ability_roller.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/skill_window.h"
#include "steps/weapon_shop.h"
#include "support/headless_platform.h"

namespace {
using qelm::abilityClassWindow;
using qelm::advancementWorksheetWindow;
using qelm::armorShopWindow;
using qelm::characterPreviewWindow;
using qelm::equipmentShopWindow;
using qelm::mainWindow;
using qelm::randomGeneratorWindow;
using qelm::skillWindow;
using qelm::weaponShopWindow;

using Clock = std::chrono::steady_clock;
constexpr double kOpenTarget = 1.10;
constexpr double kClickTarget = 16.0;
constexpr auto kQuiet = std::chrono::milliseconds(60);  // no paint for this long: the action is over
constexpr auto kLongest = std::chrono::milliseconds(3000);

Clock::time_point lastPaint;
double lastPaintCpu = 0;  // the process's processor time then

// The processor time the process has taken, in ms: on a busy machine steadier than the clock.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Stamps the end of every paint of a window: an expose of its native window, or an update
// request (posted to the top-level widget, or to a native window) handled.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool paint = (type == QEvent::Expose && receiver->isWindowType()) || type == QEvent::UpdateRequest;
        const bool handled = QApplication::notify(receiver, event);
        if (paint) {
            lastPaint = Clock::now();
            lastPaintCpu = cpuMs();
        }
        return handled;
    }
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The time from an action's start to its last paint, on the clock and in processor time.
struct Took {
    double ms = 0, cpu = 0;
    Took& operator+=(const Took& t) {
        ms += t.ms;
        cpu += t.cpu;
        return *this;
    }
};

// Runs an action and waits until every window in `shown` is exposed and nothing has been
// painted for a while.
Took timed(const std::function<void()>& action, const std::function<std::vector<QWidget*>()>& shown) {
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    const double startCpu = cpuMs();
    lastPaint = start;
    lastPaintCpu = startCpu;
    action();
    const Clock::time_point acted = Clock::now();
    const double actedCpu = cpuMs();
    for (;;) {
        QTest::qWait(1);
        const Clock::time_point now = Clock::now();
        bool exposed = true;
        for (QWidget* w : shown())
            if (!w->windowHandle() || !w->windowHandle()->isExposed()) exposed = false;
        if ((exposed && now - std::max(lastPaint, acted) > kQuiet) || now - start > kLongest) break;
    }
    return {ms(std::max(lastPaint, acted) - start), std::max(lastPaintCpu, actedCpu) - startCpu};
}

// --- plain Qt windows made from the program's controls ------------------------------------

QFont plainFont(const QString& family, const tk::Font& font) {
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(font.points * 96.0 / 72.0 + 0.5)));
    f.setBold((font.attributes & tk::attr::Bold) != 0);
    f.setItalic((font.attributes & tk::attr::Italic) != 0);
    f.setUnderline((font.attributes & tk::attr::Underline) != 0);
    return f;
}

// A window as a plain Qt program would make it: the same kinds of widgets at the same places
// with the same texts, fonts and colours, each colour set where it differs from what the
// widget takes from its parent. The family of each face is looked up before the clock runs.
class PlainWindows {
public:
    explicit PlainWindows(tk::Toolkit& ui) : ui_(ui) {}

    // The fonts of the program's widgets that differ from their face's own, from FONTS.
    void readFitted(const char* path) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string kind;
            tk::Id id = 0;
            int pixels = 0, stretch = 0;
            if (words >> kind >> id >> pixels >> stretch && kind == "font") fitted_[id] = {pixels, stretch};
        }
    }

    QMainWindow* window(tk::Id id) const {
        auto at = windows_.find(id);
        return at == windows_.end() ? nullptr : at->second.get();
    }
    QWidget* widget(tk::Id id) const { return found(widgets_, id); }
    QAction* action(tk::Id id) const { return found(actions_, id); }
    void prepare() {
        for (tk::Id id = 1; ui_.exists(id); ++id) {
            const tk::Font font = ui_.control(id).font.value_or(tk::defaultControlFont());
            if (!families_.count(font.face)) families_[font.face] = qelm::qt::screenFont(font).family();
        }
    }
    QMainWindow* build(tk::Id window) {
        const tk::Control& wc = ui_.control(window);
        auto main = std::make_unique<QMainWindow>();
        main->setWindowTitle(qelm::qt::qstr(wc.text));
        auto* client = new QWidget;
        main->setCentralWidget(client);
        if (wc.background) {
            QPalette p = client->palette();
            p.setColor(QPalette::Window, qelm::qt::toQColor(*wc.background));
            client->setPalette(p);
            client->setAutoFillBackground(true);
        }
        std::map<tk::Id, QWidget*> hosts{{window, client}};
        std::map<tk::Id, QMenu*> menus;
        std::map<tk::Id, std::optional<tk::Colour>> colours{{window, wc.background}};
        for (tk::Id id = window + 1; ui_.exists(id); ++id) {
            const tk::Control& c = ui_.control(id);
            if (c.window != window) continue;
            if (c.kind == tk::Kind::Menu || c.kind == tk::Kind::MenuItem) {
                const QString text = qelm::qt::qstr(c.text);
                auto parent = menus.find(c.parent);
                if (c.kind == tk::Kind::Menu)
                    menus[id] = parent != menus.end() ? parent->second->addMenu(text) : main->menuBar()->addMenu(text);
                else
                    actions_[id] =
                        parent != menus.end() ? parent->second->addAction(text) : main->menuBar()->addAction(text);
                continue;
            }
            auto host = hosts.find(c.parent);
            if (host == hosts.end()) continue;
            QWidget* w = make(c, host->second);
            if (!w) continue;
            hosts[id] = widgets_[id] = w;
            colours[id] = c.background ? c.background : colours[c.parent];
            if (c.kind == tk::Kind::TabItem) continue;
            w->setGeometry(c.x, c.y, c.width, c.height);
            QFont font = plainFont(families_[c.font.value_or(tk::defaultControlFont()).face],
                                   c.font.value_or(tk::defaultControlFont()));
            if (auto f = fitted_.find(id); f != fitted_.end()) {
                font.setPixelSize(f->second.first);
                font.setStretch(f->second.second);
            }
            w->setFont(font);
            if (c.background && c.background != colours[c.parent]) {
                QPalette p = w->palette();
                const QColor colour = qelm::qt::toQColor(*c.background);
                if (tk::isEdit(c.kind) || tk::isList(c.kind)) p.setColor(QPalette::Base, colour);
                else if (c.kind == tk::Kind::PushButton) p.setColor(QPalette::Button, colour);
                else p.setColor(QPalette::Window, colour), w->setAutoFillBackground(true);
                w->setPalette(p);
            }
            if (!c.hint.empty()) w->setToolTip(qelm::qt::qstr(c.hint));
            if (!c.enabled) w->setEnabled(false);
            if (!c.visible) w->setVisible(false);
        }
        place(*main, wc);
        return (windows_[window] = std::move(main)).get();
    }

private:
    template <class Map>
    static typename Map::mapped_type found(const Map& map, tk::Id id) {
        auto at = map.find(id);
        return at == map.end() ? typename Map::mapped_type() : at->second;
    }

    // Where and how large the program opens the window: its outer size less the frame the
    // window manager gave the windows shown before it, its outer corner at its home or, without
    // one, centred over the screen's available area, inside that area.
    void place(QMainWindow& main, const tk::Control& wc) {
        for (const auto& [id, shown] : windows_) {
            const QMargins m =
                shown->isVisible() && shown->windowHandle() ? shown->windowHandle()->frameMargins() : QMargins();
            if (!m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0) frame_ = m;
        }
        main.resize(std::max(1, wc.width - frame_.left() - frame_.right()),
                    std::max(1, wc.height - frame_.top() - frame_.bottom()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint at = wc.x != tk::kDefaultPosition && wc.y != tk::kDefaultPosition
                        ? QPoint(wc.x, wc.y)
                        : area.center() - QPoint(wc.width / 2, wc.height / 2);
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - wc.width)));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - wc.height)));
        // Once the windows' frame is known, the window is made before it is moved, so that the
        // window manager puts the frame's corner (not the window's) there, as it frames the
        // program's windows; the first window is moved unmade, as the program's first is.
        if (!frame_.isNull()) main.winId();
        main.move(at);
    }

    QWidget* make(const tk::Control& c, QWidget* host) {
        using K = tk::Kind;
        const QString text = qelm::qt::qstr(c.text);
        QString caption = text;
        caption.replace(u'&', QStringLiteral("&&"));
        switch (c.kind) {
            case K::LText:
            case K::CText:
            case K::RText: {
                auto* label = new QLabel(text, host);
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setAlignment(c.kind == K::CText   ? Qt::AlignHCenter | Qt::AlignTop
                                    : c.kind == K::RText ? Qt::AlignRight | Qt::AlignTop
                                                         : Qt::AlignLeft | Qt::AlignTop);
                if (c.bitmapLoaded) {
                    label->setPixmap(QPixmap(qelm::qt::qstr(c.bitmap)));
                    label->setScaledContents(true);
                }
                return label;
            }
            case K::EditText: {
                auto* edit = new QLineEdit(text, host);
                if (c.has(tk::style::ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
                edit->setReadOnly(c.has(tk::style::ES_READONLY));
                return edit;
            }
            case K::MleText:
            case K::RichEdit: {
                auto* edit = new QPlainTextEdit(text, host);
                edit->setReadOnly(c.has(tk::style::ES_READONLY));
                return edit;
            }
            case K::PushButton: return new QPushButton(caption, host);
            case K::Radio: {
                auto* radio = new QRadioButton(caption, host);
                radio->setAutoExclusive(false);
                radio->setChecked(c.checked);
                return radio;
            }
            case K::CheckBox: {
                auto* box = new QCheckBox(caption, host);
                box->setChecked(c.checked);
                return box;
            }
            case K::List: {
                auto* list = new QListWidget(host);
                for (const std::string& row : c.rows) list->addItem(qelm::qt::qstr(row));
                list->setCurrentRow(c.chosen - 1);
                return list;
            }
            case K::DropDownList: {
                auto* combo = new QComboBox(host);
                for (const std::string& row : c.rows) combo->addItem(qelm::qt::qstr(row));
                combo->setCurrentIndex(c.chosen - 1);
                return combo;
            }
            case K::Group: return new QGroupBox(caption, host);
            case K::TabControl: return new QTabWidget(host);
            case K::TabItem: {
                auto* tabs = qobject_cast<QTabWidget*>(host);
                if (!tabs) return nullptr;
                auto* page = new QWidget;
                tabs->addTab(page, caption);
                if (ui_.control(c.parent).selectedTab == c.id) tabs->setCurrentWidget(page);
                return page;
            }
            case K::UpDown: {
                auto* spinner = new QWidget(host);
                for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
                    auto* button = new QToolButton(spinner);
                    button->setArrowType(arrow);
                    button->setGeometry(0, arrow == Qt::UpArrow ? 0 : c.height / 2, std::max(c.width, 17), c.height / 2);
                }
                return spinner;
            }
            case K::ProgressBar: {
                auto* bar = new QProgressBar(host);
                bar->setTextVisible(false);
                return bar;
            }
            case K::SepButton: {
                auto* line = new QFrame(host);
                line->setFrameShape(QFrame::VLine);
                return line;
            }
            default: return nullptr;
        }
    }

    tk::Toolkit& ui_;
    std::map<std::string, QString> families_;
    std::map<tk::Id, std::unique_ptr<QMainWindow>> windows_;
    std::map<tk::Id, QWidget*> widgets_;            // each control's widget in its window
    std::map<tk::Id, QAction*> actions_;            // each menu item's action
    std::map<tk::Id, std::pair<int, int>> fitted_;  // pixels and stretch, where the program fitted the text
    QMargins frame_;
};

// --- one round --------------------------------------------------------------------------------

// Both sides do the same in a timed span: a click goes to a widget of the same size at the
// same place (the program's, or its plain twin) and then to the model, and the windows the
// model opens and closes are shown and hidden, in its order, before the span ends. Both open
// their windows at the same places, so the pointer (which the benchmark never moves) is over
// the same windows on either side.
class Round : private tk::Listener {
public:
    Round(bool program, const QString& folder, const char* fitted)
        : program_(program), app_(platform_, folder.toStdString()), plain_(app_.ui) {
        if (program_) front_ = std::make_unique<qelm::qt::FrontEnd>(app_.ui);
        else app_.ui.setListener(this);
        if (fitted) plain_.readFitted(fitted);
    }

    bool run(const std::string& scriptPath) {
        tk::Toolkit& ui = app_.ui;
        qelm::startProgram(app_);
        // Qt reads the machine's fonts once, at the first use of a font by either: not counted.
        QFontDatabase::families();
        if (!program_) {
            plain_.prepare();
            applyPlain();
        }
        act([&] { ui.openWindow(mainWindow); });
        if (!playScript(scriptPath)) return false;
        // Every window the character did not open, then every window a second time.
        for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
            const tk::Id w = ui.id(entry.window.name);
            if (everOpen_.count(w)) continue;
            act([&] { ui.openWindow(w); });
            act([&] { ui.closeWindow(w); });
        }
        for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
            const tk::Id w = ui.id(entry.window.name);
            if (entry.window.name == std::string_view(mainWindow)) continue;
            if (ui.isOpen(w)) act([&] { ui.closeWindow(w); });
            act([&] { ui.openWindow(w); }, "second");
            act([&] { ui.closeWindow(w); });
        }
        if (program_) playClicks();
        return true;
    }

private:
    // Plays a model action; a window that opens for the first time (or, as `opening` says, again)
    // is reported with the time of the action, on the program's widgets or as a plain window.
    void act(const std::function<void()>& action, const char* opening = "first") {
        tk::Toolkit& ui = app_.ui;
        std::set<tk::Id> openBefore;
        for (tk::Id w : ui.windows())
            if (ui.isOpen(w)) openBefore.insert(w);
        const bool second = std::string_view(opening) == "second";
        CALLGRIND_TOGGLE_COLLECT;
        const Took took = timedAction(action);
        CALLGRIND_TOGGLE_COLLECT;
        std::vector<tk::Id> opened;
        for (tk::Id w : ui.windows()) {
            if (!ui.isOpen(w) || openBefore.count(w)) continue;
            if (everOpen_.insert(w).second || second) opened.push_back(w);
        }
        const auto share = static_cast<double>(opened.size());
        for (tk::Id w : opened)
            std::printf("open %s %s %.3f %.3f\n", ui.control(w).name.c_str(), opening, took.ms / share, took.cpu / share);
        if (program_ && !second)
            for (tk::Id w : opened) printFitted(w);
        const std::string dump = opened.empty() ? std::string() : ui.control(opened.front()).name + " " + opening;
        if (!opened.empty()) CALLGRIND_DUMP_STATS_AT(dump.c_str());
        else CALLGRIND_ZERO_STATS;
        platform_.messages.clear();
    }

    // The fonts of a window's widgets that the program fitted to their texts, as it first shows.
    void printFitted(tk::Id window) const {
        for (tk::Id id = window + 1; app_.ui.exists(id) && app_.ui.control(id).window == window; ++id) {
            const tk::Control& c = app_.ui.control(id);
            const QWidget* w = front_->widget(id);
            if (!w || c.kind == tk::Kind::TabItem) continue;
            const QFont own = qelm::qt::screenFont(c.font.value_or(tk::defaultControlFont()));
            if (w->font().pixelSize() != own.pixelSize() || w->font().stretch() != own.stretch())
                std::printf("font %d %d %d\n", id, w->font().pixelSize(), w->font().stretch());
        }
    }

    // An action with the windows it opens and closes on the screen.
    Took timedAction(const std::function<void()>& action) {
        return timed(
            [&] {
                action();
                if (!program_) applyPlain();
            },
            [&] { return shownWindows(); });
    }

    std::vector<QWidget*> shownWindows() const {
        std::vector<QWidget*> shown;
        for (tk::Id w : app_.ui.windows())
            if (app_.ui.isOpen(w)) {
                if (QWidget* widget = program_ ? static_cast<QWidget*>(front_->window(w)) : plain_.window(w))
                    shown.push_back(widget);
            }
        return shown;
    }

    // The plain side's listener: the windows the model opens and closes are shown and hidden
    // once the action has made them (in the order the model opened and closed them), and the
    // controls it enables, disables, shows and hides are so at once, as the program's are.
    void changed(tk::Id id, tk::Aspect aspect) override {
        const tk::Control& c = app_.ui.control(id);
        if (aspect == tk::Aspect::Open && c.kind == tk::Kind::Window) {
            windowChanges_.emplace_back(id, c.open);
            return;
        }
        QWidget* w = c.kind == tk::Kind::TabItem ? nullptr : plain_.widget(id);
        if (w && aspect == tk::Aspect::Enabled) w->setEnabled(c.enabled);
        if (w && aspect == tk::Aspect::Visible) w->setVisible(c.visible);
    }
    void exitRequested(int) override {}

    // Shows (built at its first opening) and hides the plain windows as the model did, each
    // shown one brought to the front, as the program does.
    void applyPlain() {
        const std::vector<std::pair<tk::Id, bool>> changes = std::move(windowChanges_);
        windowChanges_.clear();
        for (const auto& [id, open] : changes) {
            QMainWindow* window = plain_.window(id);
            if (!open) {
                if (window) window->hide();
            } else {
                if (!window) window = plain_.build(id);
                if (window->isVisible()) continue;
                window->show();
                window->raise();
                window->activateWindow();
            }
        }
    }

    // The widget that shows a control on this side.
    QWidget* widgetOf(tk::Id id) const { return program_ ? front_->widget(id) : plain_.widget(id); }

    // A click on the control's widget where it is shown, then (for the plain widget, which
    // speaks for no control) on the model; on the model alone otherwise.
    void click(tk::Id id) {
        tk::Toolkit& ui = app_.ui;
        const tk::Control& c = ui.control(id);
        bool onWidget = false;
        if (c.kind == tk::Kind::MenuItem) {
            QAction* a = program_ ? front_->action(id) : plain_.action(id);
            if (a && a->isEnabled()) a->trigger(), onWidget = true;
        } else if (c.kind == tk::Kind::TabItem) {
            QWidget* control = widgetOf(c.parent);
            QTabBar* bar = nullptr;
            if (auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(control)) bar = tabs->bar();
            else if (auto* plainTabs = qobject_cast<QTabWidget*>(control)) bar = plainTabs->tabBar();
            int index = 0;
            for (tk::Id item : ui.control(c.parent).children) {
                if (item == id) break;
                if (ui.control(item).kind == tk::Kind::TabItem) ++index;
            }
            if (bar && bar->isVisible() && index < bar->count()) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
                onWidget = true;
            }
        } else if (QWidget* w = widgetOf(id); w && w->isVisible() && w->isEnabled()) {
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
            onWidget = true;
        }
        if (!onWidget || !program_) ui.userClick(id);
    }

    void choose(tk::Id id, int row) {
        auto* list = qobject_cast<QListWidget*>(widgetOf(id));
        if (list && list->isVisible() && list->isEnabled() && row >= 1 && row <= list->count()) {
            QListWidgetItem* item = list->item(row - 1);
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            if (program_) return;
        }
        app_.ui.userChoose(id, row);
    }

    bool playScript(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<qelm::scenario::ParseError> errors;
        const auto lines = qelm::scenario::parse(text.str(), errors);
        if (!in || !errors.empty()) {
            std::fprintf(stderr, "qelm-window-bench: cannot play %s\n", path.c_str());
            return false;
        }
        tk::Toolkit& ui = app_.ui;
        for (const qelm::scenario::Line& line : lines) {
            const auto& w = line.words;
            auto arg = [&](std::size_t k) { return k < w.size() ? w[k] : std::string(); };
            try {
                if (w[0] == "write") std::ofstream(app_.file(arg(1)), std::ios::binary) << arg(2);
                else if (w[0] == "seed") app_.random.seed(std::stoull(arg(1)));
                else if (w[0] == "click") act([&] { click(ui.id(arg(1))); });
                else if (w[0] == "choose")
                    act([&] { choose(ui.id(arg(1)), qelm::scenario::chosenRow(ui, ui.id(arg(1)), line, 2)); });
                else if (w[0] == "type") act([&] { ui.userType(arg(1), arg(2)); });
                else if (w[0] == "open") act([&] { ui.openWindow(arg(1)); });
                else if (w[0] == "close") act([&] { ui.userClose(arg(1)); });
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line.number, e.what());
                return false;
            }
        }
        return true;
    }

    // One timed click, reported under `what`.
    void timedClick(const std::string& what, const std::function<void()>& action) {
        const Took took = timedAction(action);
        std::printf("click %.3f %.3f %s\n", took.ms, took.cpu, what.c_str());
        platform_.messages.clear();
    }

    void show(std::string_view window) {
        tk::Toolkit& ui = app_.ui;
        for (tk::Id w : ui.windows())
            if (ui.isOpen(w) && ui.control(w).name != mainWindow && ui.control(w).name != window)
                act([&] { ui.closeWindow(w); });
        if (!ui.isOpen(std::string(window))) act([&] { ui.openWindow(std::string(window)); });
    }

    std::vector<tk::Id> controlsOf(std::string_view window, tk::Kind kind) const {
        std::vector<tk::Id> found;
        const tk::Id w = app_.ui.id(std::string(window));
        for (tk::Id id = w + 1; app_.ui.exists(id); ++id)
            if (app_.ui.control(id).window == w && app_.ui.control(id).kind == kind) found.push_back(id);
        return found;
    }

    void clickTabs(std::string_view window, const std::string& what) {
        show(window);
        const std::vector<tk::Id> tabs = controlsOf(window, tk::Kind::TabItem);
        for (tk::Id tab : tabs) timedClick(what, [&] { click(tab); });
        if (!tabs.empty()) act([&] { click(tabs.front()); });
    }

    void playClicks() {
        tk::Toolkit& ui = app_.ui;
        show(abilityClassWindow);
        for (const qelm::DiceMethod& method : qelm::kDiceMethods) {
            act([&] { click(ui.id(method.radio)); });
            for (int k = 0; k < 2; ++k) {
                app_.ch.abilities.rollsRemaining = 9;
                timedClick("Roll Ability Scores " + ui.control(method.radio).text,
                           [&] { click(ui.id(qelm::abilityScoresControls.rollButton)); });
            }
        }
        clickTabs(abilityClassWindow, "class tab");
        clickTabs(advancementWorksheetWindow, "worksheet tab");
        for (std::string_view shop : {weaponShopWindow, armorShopWindow, equipmentShopWindow}) {
            show(shop);
            for (tk::Id list : controlsOf(shop, tk::Kind::List)) {
                const int rows = std::min<int>(4, static_cast<int>(ui.control(list).rows.size()));
                for (int row = 1; row <= rows; ++row) timedClick("shop row", [&] { choose(list, row); });
            }
        }
        show(skillWindow);
        // The rows' point boxes that hold points: a digit typed and taken back.
        for (tk::Id edit : controlsOf(skillWindow, tk::Kind::EditText)) {
            QWidget* w = front_->widget(edit);
            if (!w || !w->isVisible() || !w->isEnabled() || ui.control(edit).text.empty()) continue;
            w->setFocus();
            QTest::keyClick(w, Qt::Key_End);
            timedClick("rank key", [&] { QTest::keyClick(w, Qt::Key_1); });
            timedClick("rank key", [&] { QTest::keyClick(w, Qt::Key_Backspace); });
        }
        // Generate! on a new character, each logic in turn, at the first pause row.
        for (int k = 0; k < 4; ++k) {
            show(mainWindow);
            act([&] { click(ui.id("MenuItem_102")); });  // New Character
            show(randomGeneratorWindow);
            act([&] { choose(ui.id(qelm::generatorControls.logicList), 1 + k % 2); });
            act([&] { choose(ui.id(qelm::generatorControls.pauseList), 1); });
            timedClick("Generate!", [&] { click(ui.id(qelm::generatorControls.generateButton)); });
        }
        show(characterPreviewWindow);
        for (int k = 0; k < 2; ++k)
            timedClick("Format", [&] { click(ui.id(qelm::characterPreviewControls.formatSheetItem)); });
    }

    bool program_;
    tk::HeadlessPlatform platform_;  // message boxes are answered, not shown
    qelm::App app_;
    std::unique_ptr<qelm::qt::FrontEnd> front_;
    PlainWindows plain_;
    std::set<tk::Id> everOpen_;
    std::vector<std::pair<tk::Id, bool>> windowChanges_;  // the plain side's: each window opened (true) or closed
};

// --- the rounds together ----------------------------------------------------------------------

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs one round in a child process and reads its lines.
bool runRound(const char* self, const char* mode, const char* script, const char* fonts, std::vector<std::string>& lines) {
    int out[2];
    if (pipe(out) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--round", mode, script, fonts, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int report(const char* self, int rounds, const char* script) {
    // times[mode][key], on the clock and in processor time: the samples of every round
    std::map<std::string, std::vector<double>> times[2], cpu[2];
    std::vector<std::string> windowOrder, clickOrder;
    auto remember = [](std::vector<std::string>& order, const std::string& name) {
        if (std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    };
    // The fonts the program fitted its texts to, from its rounds, for the plain rounds (the first
    // round is the program's).
    QTemporaryDir work;
    const std::string fonts = (work.path() + QStringLiteral("/fonts")).toStdString();
    std::set<std::string> fitted;
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < 2; ++k) {
            const int mode = (k + r) % 2;  // each round the other goes first
            if (mode == 1) {
                std::ofstream out(fonts);
                for (const std::string& line : fitted) out << line << '\n';
            }
            std::vector<std::string> lines;
            if (!runRound(self, mode == 0 ? "program" : "plain", script, mode == 0 ? nullptr : fonts.c_str(), lines)) {
                std::fprintf(stderr, "qelm-window-bench: a %s round failed\n", mode == 0 ? "program" : "plain");
                return 2;
            }
            for (const std::string& line : lines) {
                std::istringstream words(line);
                std::string kind, name, which;
                double value = 0, processor = 0;
                if (!(words >> kind)) continue;
                if (kind == "font") {
                    fitted.insert(line);
                    continue;
                }
                if (kind == "open" && (words >> name >> which >> value >> processor)) {
                    remember(windowOrder, name);
                    name += " " + which;
                } else if (kind == "click" && (words >> value >> processor) && std::getline(words >> std::ws, name)) {
                    remember(clickOrder, name);
                } else {
                    continue;
                }
                times[mode][name].push_back(value);
                cpu[mode][name].push_back(processor);
            }
        }
    }
    std::printf(
        "Opening every window, median of %d rounds, in ms (plain: a plain Qt window with the same widgets;\n"
        "processor: the processor time the same span took):\n",
        rounds);
    std::printf("  %-28s %7s %7s %6s   %7s %7s   %9s %9s %6s\n", "window", "first", "plain", "ratio", "second", "plain",
                "processor", "plain", "ratio");
    double worstRatio = 0, worstCpuRatio = 0;
    std::string worstWindow;
    for (const std::string& w : windowOrder) {
        const double first = median(times[0][w + " first"]), plainFirst = median(times[1][w + " first"]);
        const double second = median(times[0][w + " second"]), plainSecond = median(times[1][w + " second"]);
        const double cpuFirst = median(cpu[0][w + " first"]), cpuPlain = median(cpu[1][w + " first"]);
        const double ratio = plainFirst > 0 ? first / plainFirst : 0, cpuRatio = cpuPlain > 0 ? cpuFirst / cpuPlain : 0;
        if (ratio > worstRatio) worstRatio = ratio, worstWindow = w;
        worstCpuRatio = std::max(worstCpuRatio, cpuRatio);
        std::printf("  %-28s %7.1f %7.1f %6.2f   %7.1f %7.1f   %9.1f %9.1f %6.2f\n", w.c_str(), first, plainFirst,
                    ratio, second, plainSecond, cpuFirst, cpuPlain, cpuRatio);
    }
    std::printf("Clicks, from the click to the end of its last paint, in ms:\n");
    std::printf("  %-52s %7s %7s %9s %8s\n", "click", "median", "worst", "processor", "samples");
    double slowest = 0, slowestCpu = 0;
    std::string slowestClick;
    for (const std::string& c : clickOrder) {
        const std::vector<double>& v = times[0][c];
        const double m = median(v), processor = median(cpu[0][c]);
        if (m > slowest) slowest = m, slowestClick = c;
        slowestCpu = std::max(slowestCpu, processor);
        std::printf("  %-52s %7.1f %7.1f %9.1f %8zu\n", c.c_str(), m, *std::max_element(v.begin(), v.end()), processor,
                    v.size());
    }
    std::printf("(the worst ratio: %s; the slowest click: %s)\n", worstWindow.c_str(), slowestClick.c_str());
    std::printf("in processor time: worst first-open ratio %.2f; slowest click %.1f ms\n", worstCpuRatio, slowestCpu);
    std::printf("worst first-open ratio %.2f (target %.2f); slowest click %.1f ms (target %.0f ms)\n", worstRatio,
                kOpenTarget, slowest, kClickTarget);
    return worstRatio <= kOpenTarget && slowest <= kClickTarget ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--round") {
        int qtArgc = 1;
        BenchApplication qtApp(qtArgc, argv);
        QTemporaryDir work;
        const QString script = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[3]));
        Round round(std::string_view(argv[2]) == "program", work.path(), argc == 5 ? argv[4] : nullptr);
        const bool ok = round.run(script.toStdString());
        std::fflush(stdout);
        work.remove();           // _Exit runs no destructor: the round's folder goes first
        std::_Exit(ok ? 0 : 1);  // the windows need no tidying
    }
    if (argc == 2 || argc == 3) {
        const int rounds = argc == 3 ? std::max(1, std::atoi(argv[1])) : 8;
        return report(argv[0], rounds, argv[argc - 1]);
    }
    std::fprintf(stderr, "usage: qelm-window-bench [ROUNDS] SCRIPT\n");
    return 2;
}
