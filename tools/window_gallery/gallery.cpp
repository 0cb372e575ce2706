// qelm-window-gallery OUTDIR [SCRIPT [SCENARIOS]]: starts the program with the Qt front end,
// makes the character of SCRIPT (the actions of a scenario file; its checks are skipped), then
// opens each window of the catalogue in turn and saves a picture of it into OUTDIR
// (NN-windowName.png); a window with a tab control gets one picture per tab
// (NN-windowName-tab-KK.png), a window with a menu bar one picture per menu
// (NN-windowName-menu-K.png). It lists every text that its control cannot show whole: the
// captions, the texts the program writes while the character is made (checked in every open
// window after each action) and the rows of every list (a list box's rows whole by scrolling
// sideways, a drop-down's rows as drawn beside its arrow). With the folder SCENARIOS it plays
// every scenario file there and shows each message box they meet as the program shows it
// (message-NN.png), listing a title or text the box cuts. The exit code is 1 when a text is cut.
// The main window's picture is taken as the program starts, before the character is made: as a
// player first meets it. The working folders are fresh temporary folders, so no file of the
// player is read or written.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/layout.h"
#include "qt/front_end.h"
#include "qt/message_box.h"
#include "qt/widgets.h"
#include "scenario.h"
#include "shell/catalogue.h"
#include "shell/startup.h"
#include "support/headless_platform.h"

namespace {

void settle() {
    for (int k = 0; k < 5; ++k) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

bool save(const QPixmap& picture, const QDir& out, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "qelm-window-gallery: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Lists, once each, the texts of a window's controls that their widgets cannot show whole.
class CutTexts {
public:
    CutTexts(tk::Toolkit& ui, qelm::qt::FrontEnd& front) : ui_(ui), front_(front) {}

    void check(tk::Id window) {
        for (tk::Id id = window + 1; ui_.exists(id); ++id) {
            const tk::Control& c = ui_.control(id);
            if (c.window != window) continue;
            QWidget* w = front_.widget(id);
            // A tab page's texts are fitted when it first shows: they are checked then.
            if (!w || !w->isVisibleTo(front_.window(window))) continue;
            const bool elided = w->property(qelm::qt::kElidedProperty).toBool();
            if (!qelm::qt::showsWholeCaption(w) || (elided && !tk::isList(c.kind))) report(c, c.text, elided);
            auto* list = qobject_cast<QListWidget*>(w);
            QStringList rows = list ? unreadableRows(list) : qelm::qt::cutRows(w);
            // A drop-down's row as drawn: beside the arrow, not under it.
            if (auto* combo = qobject_cast<QComboBox*>(w))
                for (const QString& row : qelm::qt::rowsCutWhenShown(combo))
                    if (!rows.contains(row)) rows << row;
            for (const QString& row : rows) report(c, row.toStdString(), elided);
        }
    }
    // A message box cuts its title, or its text.
    void checkMessage(const QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const bool title = box.width() < qelm::qt::titleBarWidth(box.windowTitle());
        const bool text = label && !qelm::qt::showsWholeCaption(label);
        if (!title && !text) return;
        ++cut_;
        std::printf("  message cut: \"%s\" %s(%d wide)\n", qPrintable(box.windowTitle()), title ? "title " : "text ",
                    box.width());
    }
    void checkOpenWindows() {
        for (tk::Id window : ui_.windows())
            if (ui_.isOpen(window) && front_.realised(window)) check(window);
    }
    int count() const { return cut_; }

private:
    // The rows of a shown list box that even scrolling sideways does not show whole.
    static QStringList unreadableRows(QListWidget* list) {
        if (!list->isVisible()) return {};
        list->doItemsLayout();
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int room = list->viewport()->width() + list->horizontalScrollBar()->maximum();
        QStringList cut;
        for (int k = 0; k < list->count(); ++k) {
            const QString row = list->item(k)->text();
            if (QFontMetrics(qelm::qt::rowFont(list, k)).horizontalAdvance(row) + margins > room) cut << row;
        }
        return cut;
    }

    // A text elided (no smaller size showed it whole) is listed apart from a text cut.
    void report(const tk::Control& c, const std::string& text, bool elided) {
        if (!seen_.insert({c.id, text}).second) return;
        if (!elided) ++cut_;
        std::printf("  text %s: %s %s \"%s\" (%d x %d)\n", elided ? "elided" : "cut",
                    ui_.control(c.window).name.c_str(), c.name.c_str(), text.c_str(), c.width, c.height);
    }
    int cut_ = 0;
    tk::Toolkit& ui_;
    qelm::qt::FrontEnd& front_;
    std::set<std::pair<tk::Id, std::string>> seen_;
};

// Plays the actions of a scenario script on the program; false on a line it cannot play.
bool makeCharacter(const std::string& path, qelm::App& app, tk::HeadlessPlatform& platform, const QDir& work,
                   CutTexts& cut) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qelm-window-gallery: cannot read %s\n", path.c_str());
        return false;
    }
    std::stringstream script;
    script << in.rdbuf();
    std::vector<qelm::scenario::ParseError> errors;
    const auto lines = qelm::scenario::parse(script.str(), errors);
    for (const auto& e : errors) std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), e.line, e.message.c_str());
    if (!errors.empty()) return false;
    tk::Toolkit& ui = app.ui;
    static const std::map<std::string, tk::Answer> kAnswers = {
        {"OK", tk::Answer::Ok}, {"Cancel", tk::Answer::Cancel}, {"Yes", tk::Answer::Yes}, {"No", tk::Answer::No}};
    for (const qelm::scenario::Line& line : lines) {
        const auto& w = line.words;
        const std::string& cmd = w[0];
        auto arg = [&](std::size_t k) -> const std::string& {
            static const std::string none;
            return k < w.size() ? w[k] : none;
        };
        try {
            if (cmd == "write") {
                std::ofstream(QDir(work).filePath(QString::fromStdString(arg(1))).toStdString(), std::ios::binary)
                    << arg(2);
            } else if (cmd == "seed") {
                app.random.seed(std::stoull(arg(1)));
            } else if (cmd == "click") {
                ui.userClick(arg(1));
            } else if (cmd == "type") {
                ui.userType(arg(1), arg(2));
            } else if (cmd == "choose") {
                ui.userChoose(arg(1), qelm::scenario::chosenRow(ui, ui.id(arg(1)), line, 2));
            } else if (cmd == "key") {
                ui.userKey(arg(1), arg(2).empty() ? ' ' : arg(2)[0]);
            } else if (cmd == "spin") {
                ui.userSpin(arg(1), arg(2) == "up");
            } else if (cmd == "open") {
                ui.openWindow(arg(1));
            } else if (cmd == "close") {
                ui.userClose(arg(1));
            } else if (cmd == "answer") {
                platform.messageAnswers.push_back(kAnswers.at(arg(1)));
            } else if (cmd != "start" && cmd != "expect") {
                std::fprintf(stderr, "%s:%d: the gallery does not play %s\n", path.c_str(), line.number, cmd.c_str());
                return false;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line.number, e.what());
            return false;
        }
        for (const tk::ShownMessage& m : platform.messages)
            std::printf("  message at line %d: %s: %s\n", line.number, m.title.c_str(), m.text.c_str());
        platform.messages.clear();
        QApplication::processEvents();
        cut.checkOpenWindows();
    }
    return true;
}

// Shows each message box as the program does, saves its picture and checks its texts.
bool showMessages(const std::vector<tk::ShownMessage>& messages, const QDir& out, CutTexts& cut) {
    bool ok = true;
    int number = 0;
    for (const tk::ShownMessage& m : messages) {
        const auto box = qelm::qt::makeMessageBox(m.text, m.title, m.buttons, nullptr);
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get())) {
            std::fprintf(stderr, "qelm-window-gallery: the message box \"%s\" did not show\n", m.title.c_str());
            ok = false;
            continue;
        }
        settle();
        ok = save(box->grab(), out, QStringLiteral("message-%1").arg(++number, 2, 10, QLatin1Char('0'))) && ok;
        cut.checkMessage(*box);
        box->hide();
    }
    std::printf("%d message boxes\n", number);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: qelm-window-gallery OUTDIR [SCRIPT [SCENARIOS]]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "qelm-window-gallery: cannot make %s\n", argv[1]);
        return 2;
    }
    QTemporaryDir work;
    // The script's message boxes are answered from its own answers, not shown.
    tk::HeadlessPlatform platform;
    qelm::App app(platform, work.path().toStdString());
    qelm::qt::FrontEnd front(app.ui);
    qelm::startProgram(app);
    app.ui.openWindow(qelm::mainWindow);
    CutTexts cut(app.ui, front);

    // The main window as a player first meets it: taken before the character is made, active,
    // with its keyboard focus.
    QPixmap mainAtStart;
    if (qelm::qt::WindowWidget* main = front.window(qelm::mainWindow); main && QTest::qWaitForWindowExposed(main)) {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            std::fprintf(stderr, "qelm-window-gallery: the main window is not active\n");
        settle();
        mainAtStart = main->grab();
    }
    bool ok = argc < 3 || makeCharacter(argv[2], app, platform, QDir(work.path()), cut);
    int number = 0;
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
        const std::string name(entry.window.name);
        const QString stem =
            QStringLiteral("%1-%2").arg(++number, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(name));
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* window = front.window(name);
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "qelm-window-gallery: %s did not show\n", name.c_str());
            ok = false;
            continue;
        }
        settle();
        const bool atStart = name == qelm::mainWindow && !mainAtStart.isNull();
        ok = save(atStart ? mainAtStart : window->grab(), out, stem) && ok;
        cut.check(app.ui.id(name));

        // Every tab of every tab control, and every menu of the menu bar.
        const tk::Id windowId = app.ui.id(name);
        int menus = 0;
        int tabs = 0;
        for (tk::Id id = windowId + 1; app.ui.exists(id); ++id) {
            const tk::Control& c = app.ui.control(id);
            if (c.window != windowId) continue;
            if (c.kind == tk::Kind::TabItem) {
                app.ui.selectTab(id);
                settle();
                ok = save(window->grab(), out, stem + QStringLiteral("-tab-%1").arg(++tabs, 2, 10, QLatin1Char('0'))) &&
                     ok;
                cut.check(windowId);  // the lists of the page shown
            } else if (c.kind == tk::Kind::Menu && app.ui.control(c.parent).kind == tk::Kind::Window) {
                QMenu* menu = front.menu(id);
                menu->popup(window->mapToGlobal(QPoint(0, 0)));
                settle();
                ok = save(menu->grab(), out, stem + QStringLiteral("-menu-%1").arg(++menus)) && ok;
                menu->hide();
            }
        }
        for (tk::Id id = windowId + 1; app.ui.exists(id); ++id) {
            const tk::Control& c = app.ui.control(id);
            if (c.window == windowId && c.kind == tk::Kind::TabControl) {
                app.ui.selectTab(c.children.front());  // back to the first tab
            }
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
        settle();
    }
    if (argc == 4) ok = showMessages(qelm::scenario::messagesMet(argv[3], work.path().toStdString()), out, cut) && ok;
    std::printf("%d texts cut\n", cut.count());
    return ok && cut.count() == 0 ? 0 : 1;
}
