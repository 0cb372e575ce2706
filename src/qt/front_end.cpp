#include "qt/front_end.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "qt/front_end_parts.h"
#include "qt/widgets.h"
#include "toolkit/reading_order.h"

// The front end's windows: made when they open (or ahead), opened as at first, and read in the
// order Tab follows. The model's changes reach the widgets in front_end_apply.cpp, texts are
// fitted in front_end_fit.cpp, widgets made in front_end_make.cpp and the user's events read in
// front_end_events.cpp.

namespace qelm::qt {

FrontEnd::FrontEnd(tk::Toolkit& ui) : ui_(ui) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFaceSubstitutes();
    installFocusMarkStyle();
    ui_.setListener(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (w && !w->isVisible()) followWindowSystemFocus();
    });
    ui_.setEventLoop([this] {
        if (exiting_) return exitCode_;
        looping_ = true;
        const int code = QApplication::exec();
        looping_ = false;
        return code;
    });
}

FrontEnd::~FrontEnd() {
    ui_.setListener(nullptr);
    ui_.setEventLoop({});
    windows_.clear();  // while the front end still answers their last events
}

tk::Id FrontEnd::idOf(const QObject* o) const { return ids_.value(o, 0); }

const FrontEnd::Mirror* FrontEnd::find(tk::Ref ref) const {
    const tk::Id id = ui_.id(ref);
    return static_cast<std::size_t>(id) < mirrors_.size() ? &mirrors_[static_cast<std::size_t>(id)] : nullptr;
}

QWidget* FrontEnd::widget(tk::Ref ref) const {
    const Mirror* m = find(ref);
    return m ? m->widget : nullptr;
}
WindowWidget* FrontEnd::window(tk::Ref ref) const {
    return ui_.control(ref).kind == tk::Kind::Window ? static_cast<WindowWidget*>(widget(ref)) : nullptr;
}
QAction* FrontEnd::action(tk::Ref menuItem) const {
    const Mirror* m = find(menuItem);
    return m ? m->action : nullptr;
}
QMenu* FrontEnd::menu(tk::Ref ref) const {
    const Mirror* m = find(ref);
    return m ? m->menu : nullptr;
}

// --- the model's changes -------------------------------------------------------------------

void FrontEnd::changed(tk::Id id, tk::Aspect aspect) {
    const tk::Control& c = ui_.control(id);
    if (aspect == tk::Aspect::Open && c.kind == tk::Kind::Window) {
        if (c.open && !realised(id)) realise(id);
        WindowWidget* w = window(id);
        if (!w) return;
        if (!c.open) {
            w->hide();
            if (QGuiApplication::focusWindow() == w->windowHandle()) followWindowSystemFocus();
        } else if (!w->isVisible()) {
            openAsAtFirst(id);
            w->showPlaced();
            w->raise();
            w->activateWindow();
            if (c.follower && !realised(c.follower)) buildAhead(id, kAheadTries);
        }
        return;
    }
    apply(id, aspect);
}

// On X, Qt takes a window for the active one as soon as it hears its own request that the
// window manager activate it, before the window manager has acted on it. A window hidden before
// the window manager gave it the focus (on a busy machine, or opened and closed at once) stayed
// Qt's active window, hidden, while the window manager kept the focus where it was: that window
// looked inactive and its menus' keys reached nothing until the focus moved. The window system
// is asked which window holds the focus; when it is another window of the program's, Qt is told
// so through the same request, which the window manager finds already done.
void FrontEnd::followWindowSystemFocus() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    if (!reply) return;
    const xcb_window_t focus = reply->focus;
    std::free(reply);
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && w->handle() && static_cast<xcb_window_t>(w->winId()) == focus) {
            if (QGuiApplication::focusWindow() != w) w->requestActivate();
            return;
        }
    }
}

// The window likely to open next is made while the player looks at this one, once this one is
// on the screen and active and no action of the player runs, so that the click that opens it
// only shows it. A window manager activates a window a moment after it shows it, and the window
// and the one it takes the focus from are painted again then: the window is made a poll after
// that, so that it keeps none of those paints waiting.
void FrontEnd::buildAhead(tk::Id shown, int triesLeft, bool settled) {
    QTimer::singleShot(triesLeft == kAheadTries ? 0 : kAheadRetryMs, this, [this, shown, triesLeft, settled] {
        const tk::Id next = ui_.control(shown).follower;
        WindowWidget* w = window(shown);
        if (exiting_ || !w || !w->isVisible() || realised(next)) return;
        const bool onScreen = w->windowHandle() && w->windowHandle()->isExposed() && w->isActiveWindow();
        if (acting_ > 0 || (!(onScreen && settled) && triesLeft > 0)) return buildAhead(shown, triesLeft - 1, onScreen);
        realise(next);
    });
}

void FrontEnd::exitRequested(int code) {
    exiting_ = true;
    exitCode_ = code;
    // Outside the loop there is nothing to leave (and Qt would end the next loop at once).
    if (looping_) QCoreApplication::exit(code);
}

void FrontEnd::realise(tk::Id id) {
    Applying guard(applying_);  // making the widgets raises nothing in the model
    realising_ = true;
    mirrors_.resize(ui_.controlCount() + 1);
    const tk::Control& c = ui_.control(id);
    const bool placed = c.x != tk::kDefaultPosition && c.y != tk::kDefaultPosition;
    WindowWidget* w = windows_
                          .emplace_back(std::make_unique<WindowWidget>(
                              QSize(c.width, c.height), !(c.classStyle & tk::style::CS_NOCLOSE),
                              placed ? std::optional(QPoint(c.x, c.y)) : std::nullopt))
                          .get();
    w->setProperty(kIdProperty, id);
    w->onClose = [this, id] { user(id, [&] { ui_.userClose(id); }); };
    w->beforePaint = [this] { fitHeld(); };
    Mirror& m = mirrors_[static_cast<std::size_t>(id)];
    m.widget = w;
    m.content = w->client();
    for (tk::Id child : c.children) build(child);
    for (tk::Id child = id + 1; static_cast<std::size_t>(child) < mirrors_.size(); ++child) {
        const tk::Control& k = ui_.control(child);
        if (k.window == id && k.kind == tk::Kind::UpDown) placeUpDown(k);
    }
    applyAll(id);
    realising_ = false;
    fitPending();
    // Qt's own focus chain is the model's (Tab itself is the model's: the events' filter).
    std::vector<QWidget*> order;
    for (tk::Id k : ui_.focusChain(id))
        if (QWidget* f = focusWidgetOf(k)) order.push_back(f);
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    for (tk::Id child = id + 1; static_cast<std::size_t>(child) < mirrors_.size(); ++child) {
        const tk::Control& k = ui_.control(child);
        if (k.window == id && k.kind == tk::Kind::Radio) placeRadioStop(k.parent);
    }
}

// Of a group of radio buttons, the one Tab stops on takes the focus by Tab too; the others
// only by a click (and by the arrow keys, which the model moves through the group).
void FrontEnd::placeRadioStop(tk::Id parent) {
    if (realising_) return;  // once all are made
    for (tk::Id child : ui_.control(parent).children) {
        QWidget* w = mirrors_[static_cast<std::size_t>(child)].widget;
        if (w && ui_.control(child).kind == tk::Kind::Radio)
            w->setFocusPolicy(ui_.isTabStop(child) ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void FrontEnd::openAsAtFirst(tk::Id window) {
    for (std::size_t id = 1; id < mirrors_.size(); ++id) {
        const tk::Control& c = ui_.control(static_cast<tk::Id>(id));
        auto* list = c.window == window ? qobject_cast<QListWidget*>(mirrors_[id].widget) : nullptr;
        if (!list) continue;
        if (c.chosen > 0) list->scrollToItem(list->item(c.chosen - 1));
        else list->scrollToTop();
        list->horizontalScrollBar()->setValue(0);
    }
    applyKeyFocus(window);
}

QWidget* FrontEnd::focusWidgetOf(tk::Id id) const {
    QWidget* w = widget(id);
    return w && ui_.control(id).kind == tk::Kind::TabControl ? static_cast<TabControlWidget*>(w)->bar() : w;
}

void FrontEnd::applyKeyFocus(tk::Id window) {
    WindowWidget* w = this->window(window);
    if (!w) return;
    const tk::Id focus = ui_.focusOf(window);
    if (QWidget* target = focus != 0 ? focusWidgetOf(focus) : nullptr) {
        if (w->focusWidget() != target) target->setFocus(focusReason_);
    } else if (QWidget* had = w->focusWidget()) {
        had->clearFocus();
    }
}

}  // namespace qelm::qt
