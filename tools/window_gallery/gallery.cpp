// qelm-window-gallery OUTDIR: starts the program with the Qt front end, opens each window of
// the catalogue in turn and saves a picture of it into OUTDIR (NN-windowName.png); a window
// with a tab control gets one picture per tab (NN-windowName-tab-KK.png), a window with a
// menu bar one picture per menu (NN-windowName-menu-K.png). The working folder is a fresh
// temporary folder, so no file of the player is read or written.

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>

#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "qt/widgets.h"
#include "shell/app.h"
#include "shell/catalogue.h"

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

}  // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qelm-window-gallery OUTDIR\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "qelm-window-gallery: cannot make %s\n", argv[1]);
        return 2;
    }
    QTemporaryDir work;
    qelm::qt::QtPlatform platform;
    qelm::App app(platform, work.path().toStdString());
    qelm::qt::FrontEnd front(app.ui);
    qelm::startProgram(app);

    bool ok = true;
    int number = 0;
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue()) {
        const std::string name(entry.window.name);
        const QString stem = QStringLiteral("%1-%2").arg(++number, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(name));
        app.ui.openWindow(name);
        qelm::qt::WindowWidget* window = front.window(name);
        if (!window || !QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "qelm-window-gallery: %s did not show\n", name.c_str());
            ok = false;
            continue;
        }
        settle();
        ok = save(window->grab(), out, stem) && ok;
        for (tk::Id id = app.ui.id(name) + 1; app.ui.exists(id); ++id) {
            const tk::Control& c = app.ui.control(id);
            if (c.window != app.ui.id(name)) continue;
            if (QWidget* w = front.widget(id); w && !qelm::qt::showsWholeCaption(w))
                std::printf("  caption cut: %s %s \"%s\" (%d x %d)\n", name.c_str(), c.name.c_str(), c.text.c_str(),
                            c.width, c.height);
        }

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
                ok = save(window->grab(), out, stem + QStringLiteral("-tab-%1").arg(++tabs, 2, 10, QLatin1Char('0'))) && ok;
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
        if (name != "mainWindow") app.ui.closeWindow(name);
        settle();
    }
    return ok ? 0 : 1;
}
