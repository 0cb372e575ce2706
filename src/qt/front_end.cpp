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

// The front end's windows: made when they open (or ahead), opened as at first, and read in the
// order Tab follows. The model's changes reach the widgets in front_end_apply.cpp, texts are
// fitted in front_end_fit.cpp, widgets made in front_end_make.cpp and the user's events read in
// front_end_events.cpp.

namespace qelm::qt {
namespace {

// A control as one block of the reading order: where it is, and the controls in it that Tab
// stops at, in their order (none for a label: it only shapes the layout that is read).
struct Block {
    QRect rect;
    std::vector<QWidget*> controls;
};

// Tall controls of one width that stand one under the other a short gap apart (a list of what
// is chosen in the list above it) are one column, read down before the controls beside them.
void joinStacks(std::vector<Block>& blocks) {
    constexpr int kTall = 40;       // pixels: a list or a box of several lines, not a line of a form
    constexpr int kNearBelow = 24;  // pixels between the two at most
    constexpr int kSameEdge = 2;    // pixels their edges may differ
    auto stacks = [&](const Block& a, const Block& b) {
        const int gap = b.rect.top() - (a.rect.bottom() + 1);
        return !a.controls.empty() && !b.controls.empty() && a.rect.height() >= kTall && b.rect.height() >= kTall &&
               std::abs(a.rect.left() - b.rect.left()) <= kSameEdge &&
               std::abs(a.rect.right() - b.rect.right()) <= kSameEdge && gap >= 0 && gap <= kNearBelow;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < blocks.size() && !joined; ++a) {
            for (std::size_t b = 0; b < blocks.size() && !joined; ++b) {
                if (a == b || !stacks(blocks[a], blocks[b])) continue;
                blocks[a].rect |= blocks[b].rect;
                blocks[a].controls.insert(blocks[a].controls.end(), blocks[b].controls.begin(), blocks[b].controls.end());
                blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(b));
                joined = true;
            }
        }
    }
}

// Reading order, as a player reads a form: line by line from the top, a line from the left.
// The blocks are cut across at every gap that runs the whole width of what is being read, into
// lines read from the top; a part no such gap crosses is cut down at every gap that runs its
// whole height, into columns read from the left, except that neighbouring columns most of whose
// blocks stand in the same rows (a table: each row's name, box and total) stay one part, read
// row by row. Each part is read the same way; blocks nothing parts go by their top, then their
// left edge. Every control counts for the cuts, labels too: a label shapes what is read. A stack
// of tall controls of one width counts as one (joinStacks).
void readInOrder(std::vector<Block> blocks, std::vector<QWidget*>& out) {
    constexpr int kOverlap = 2;  // pixels two blocks may overlap and still be cut apart
    constexpr int kSameRow = 2;  // pixels two blocks' tops and heights may differ in one row
    auto start = [](const Block& b, bool across) { return across ? b.rect.top() : b.rect.left(); };
    auto end = [](const Block& b, bool across) { return across ? b.rect.bottom() + 1 : b.rect.right() + 1; };
    auto sameRow = [](const Block& a, const Block& b) {
        return std::abs(a.rect.top() - b.rect.top()) <= kSameRow &&
               std::abs(a.rect.height() - b.rect.height()) <= kSameRow;
    };
    using Part = std::vector<Block>;
    joinStacks(blocks);
    for (const bool across : {true, false}) {
        if (blocks.size() < 2) break;
        std::stable_sort(blocks.begin(), blocks.end(),
                         [&](const Block& a, const Block& b) { return start(a, across) < start(b, across); });
        std::vector<Part> parts;
        int reach = 0;
        for (Block& b : blocks) {
            if (parts.empty() || start(b, across) - reach >= -kOverlap) parts.emplace_back();
            reach = parts.back().empty() ? end(b, across) : std::max(reach, end(b, across));
            parts.back().push_back(std::move(b));
        }
        if (!across) {  // a column most of whose blocks share rows with the column before joins it
            auto partnered = [&](const Part& these, const Part& those) {
                const auto n = std::count_if(these.begin(), these.end(), [&](const Block& a) {
                    return std::any_of(those.begin(), those.end(), [&](const Block& b) { return sameRow(a, b); });
                });
                return 2 * static_cast<std::size_t>(n) >= these.size();
            };
            std::vector<Part> columns;
            for (Part& column : parts) {
                const bool joins =
                    !columns.empty() && partnered(column, columns.back()) && partnered(columns.back(), column);
                if (!joins) columns.emplace_back();
                for (Block& b : column) columns.back().push_back(std::move(b));
            }
            parts = std::move(columns);
        }
        if (parts.size() > 1) {
            for (Part& part : parts) readInOrder(std::move(part), out);
            return;
        }
        blocks = std::move(parts.front());
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    for (const Block& b : blocks) out.insert(out.end(), b.controls.begin(), b.controls.end());
}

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
        if (w && ui_.control(child).kind == tk::Kind::Radio) blocks.push_back({w->geometry(), {w}});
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
        Block block{m.widget->geometry(), {}};
        if (k.kind == tk::Kind::Group) {
            block.controls = tabOrder(k.children);
        } else if (k.kind == tk::Kind::TabControl) {
            block.controls.push_back(static_cast<TabControlWidget*>(m.widget)->bar());
            for (tk::Id tab : m.tabs) {
                const std::vector<QWidget*> page = tabOrder(ui_.control(tab).children);
                block.controls.insert(block.controls.end(), page.begin(), page.end());
            }
        } else if (m.widget->focusPolicy() & Qt::TabFocus || k.kind == tk::Kind::Radio) {
            block.controls.push_back(m.widget);
        }
        blocks.push_back(std::move(block));
    }
    std::vector<QWidget*> order;
    readInOrder(std::move(blocks), order);
    return order;
}

}  // namespace qelm::qt
