#include "qt/front_end.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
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
namespace {

using Block = tk::ReadingBlock<QWidget*>;

tk::Rect rectOf(const QWidget* w) {
    const QRect r = w->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

void readInOrder(std::vector<Block> blocks, std::vector<QWidget*>& out) { tk::readInOrder(std::move(blocks), out); }

}  // namespace

FrontEnd::FrontEnd(tk::Toolkit& ui) : ui_(ui) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    installFaceSubstitutes();
    installFocusMarkStyle();
    ui_.setListener(this);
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
    // Tab follows the reading order; the controls stay in the order they were made.
    const std::vector<QWidget*> order = tabOrder(c.children);
    for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
    for (tk::Id child = id + 1; static_cast<std::size_t>(child) < mirrors_.size(); ++child) {
        const tk::Control& k = ui_.control(child);
        if (k.window == id && k.kind == tk::Kind::Radio) placeRadioStop(k.parent);
    }
}

std::vector<QWidget*> FrontEnd::radiosUnder(tk::Id parent) const {
    std::vector<Block> blocks;
    for (tk::Id child : ui_.control(parent).children) {
        QWidget* w = mirrors_[static_cast<std::size_t>(child)].widget;
        if (w && ui_.control(child).kind == tk::Kind::Radio) blocks.push_back({rectOf(w), {w}});
    }
    std::vector<QWidget*> order;
    readInOrder(std::move(blocks), order);
    return order;
}

void FrontEnd::placeRadioStop(tk::Id parent) {
    if (realising_) return;  // once all are made
    const std::vector<QWidget*> radios = radiosUnder(parent);
    auto usable = [this](QWidget* w) {
        const tk::Control& r = ui_.control(idOf(w));
        return r.enabled && r.visible;
    };
    QWidget* stop = nullptr;
    for (QWidget* w : radios)
        if (usable(w) && (!stop || (ui_.control(idOf(w)).checked && !ui_.control(idOf(stop)).checked))) stop = w;
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): radiosUnder() lists made widgets only
    for (QWidget* w : radios) w->setFocusPolicy(w == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The arrow keys move to the next or the previous radio button of the group, round from the
// last to the first, and tick it, as its click.
void FrontEnd::stepRadio(tk::Id radio, bool forward) {
    const std::vector<QWidget*> radios = radiosUnder(ui_.control(radio).parent);
    const auto at = std::find(radios.begin(), radios.end(), mirrors_[static_cast<std::size_t>(radio)].widget);
    if (at == radios.end()) return;
    const auto n = static_cast<std::ptrdiff_t>(radios.size());
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        const std::ptrdiff_t k = ((at - radios.begin()) + (forward ? step : n - step)) % n;
        QWidget* next = radios[static_cast<std::size_t>(k)];
        const tk::Id id = idOf(next);
        if (!ui_.control(id).enabled || !ui_.control(id).visible) continue;
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        user(id, [&] { ui_.userClick(id); });
        return;
    }
}

void FrontEnd::openAsAtFirst(tk::Id window) {
    WindowWidget* w = this->window(window);
    for (std::size_t id = 1; id < mirrors_.size(); ++id) {
        const tk::Control& c = ui_.control(static_cast<tk::Id>(id));
        auto* list = c.window == window ? qobject_cast<QListWidget*>(mirrors_[id].widget) : nullptr;
        if (!list) continue;
        if (c.chosen > 0) list->scrollToItem(list->item(c.chosen - 1));
        else list->scrollToTop();
        list->horizontalScrollBar()->setValue(0);
    }
    if (QWidget* had = w->focusWidget()) had->clearFocus();
    for (QWidget* k = w->nextInFocusChain(); k && k != w; k = k->nextInFocusChain()) {
        if ((k->focusPolicy() & Qt::TabFocus) && k->isEnabled() && k->isVisibleTo(w) && w->isAncestorOf(k)) {
            k->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

std::vector<QWidget*> FrontEnd::tabOrder(const std::vector<tk::Id>& children) const {
    std::vector<Block> blocks;
    for (tk::Id child : children) {
        const tk::Control& k = ui_.control(child);
        const Mirror& m = mirrors_[static_cast<std::size_t>(child)];
        if (!m.widget) continue;  // menus
        Block block{rectOf(m.widget), {}};
        if (k.kind == tk::Kind::Group) {
            block.items = tabOrder(k.children);
        } else if (k.kind == tk::Kind::TabControl) {
            block.items.push_back(static_cast<TabControlWidget*>(m.widget)->bar());
            for (tk::Id tab : m.tabs) {
                const std::vector<QWidget*> page = tabOrder(ui_.control(tab).children);
                block.items.insert(block.items.end(), page.begin(), page.end());
            }
        } else if (m.widget->focusPolicy() & Qt::TabFocus || k.kind == tk::Kind::Radio) {
            block.items.push_back(m.widget);
        }
        blocks.push_back(std::move(block));
    }
    std::vector<QWidget*> order;
    readInOrder(std::move(blocks), order);
    return order;
}

}  // namespace qelm::qt
