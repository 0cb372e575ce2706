#include "qt/front_end.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>

#include "qt/convert.h"
#include "qt/widgets.h"

namespace qelm::qt {
namespace {

// Each control's widget carries its control's id, for code that finds a widget by its look.
constexpr const char* kIdProperty = "tkId";

// Multi-line edits show a "\r\n" that code wrote as one line break.
QString shownText(const tk::Control& c) {
    QString t = qstr(c.text);
    if (c.kind == tk::Kind::MleText || c.kind == tk::Kind::RichEdit)
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// The most a one-line edit's widget holds: the edit's limit holds back what the player types,
// while a longer text the program puts in (a house rule written by hand in a settings file)
// is shown whole, as the model keeps it.
int shownMaxLength(const tk::Control& c, const QString& text) {
    constexpr int kNoLimit = 32767;
    return static_cast<int>(std::max<qsizetype>(c.textLimit > 0 ? c.textLimit : kNoLimit, text.size()));
}

// A control's background colour paints the area behind it (labels, frames, radio buttons),
// or the field of an edit box or list, or the face of a button.
void paintBackground(QWidget* w, tk::Kind kind, tk::Colour colour) {
    using K = tk::Kind;
    const bool field = tk::isEdit(kind) || tk::isList(kind);
    const bool face = kind == K::PushButton || kind == K::DropDownList;
    QPalette p = w->palette();
    const QColor c = toQColor(colour);
    if (field) p.setColor(QPalette::Base, c);
    if (face) p.setColor(QPalette::Button, c);
    if (!field && !face) p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(!field && !face);
}

Qt::Alignment labelAlignment(tk::Kind k) {
    switch (k) {
        case tk::Kind::CText: return Qt::AlignHCenter | Qt::AlignTop;
        case tk::Kind::RText: return Qt::AlignRight | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// How far a text is made smaller to fit its control: to 80 percent of its size, and never
// below 9 pixels.
constexpr double kSmallestFittedShare = 0.8;
constexpr int kSmallestFittedPixels = 9;
// How far its letters are then made narrower: to 70 percent of their width, 5 percent a step.
constexpr int kNarrowestStretch = 70;
constexpr int kStretchStep = 5;

bool hasHandler(const tk::Control& c, tk::Event e) { return c.handlers[static_cast<std::size_t>(e)] != 0; }

// The keys that press a focused push button.
bool isPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

// The keys that move through a list's rows, pressed alone.
std::optional<tk::ListKey> listKeyOf(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Down: return tk::ListKey::Next;
        case Qt::Key_Up: return tk::ListKey::Previous;
        case Qt::Key_Home: return tk::ListKey::First;
        case Qt::Key_End: return tk::ListKey::Last;
        case Qt::Key_PageDown: return tk::ListKey::PageOn;
        case Qt::Key_PageUp: return tk::ListKey::PageBack;
        case Qt::Key_Space:
        case Qt::Key_Select: return tk::ListKey::Space;
        default: return std::nullopt;
    }
}

// A caption shows "&" as itself: only menu titles and items mark an access key with it.
QString plainCaption(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

constexpr tk::Aspect kAllAspects[] = {
    tk::Aspect::Font,     tk::Aspect::Colours, tk::Aspect::Text,   tk::Aspect::Rows,      tk::Aspect::Chosen,
    tk::Aspect::Enabled,  tk::Aspect::Checked, tk::Aspect::Hint,   tk::Aspect::TextLimit, tk::Aspect::Range,
    tk::Aspect::Progress, tk::Aspect::Tab,     tk::Aspect::Bitmap, tk::Aspect::Visible,
};

// A control's widget, owned by the widget it sits in (its window's client area, a group box,
// a tab page): Qt deletes it with that widget, and so with its window.
template <class W>
W* ownedBy(QWidget* host) {
    return new W(host);
}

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

struct Applying {
    int& depth;
    explicit Applying(int& d) : depth(d) { ++depth; }
    ~Applying() { --depth; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
};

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

void FrontEnd::build(tk::Id id) {
    const tk::Control& c = ui_.control(id);
    Mirror& parent = mirrors_[static_cast<std::size_t>(c.parent)];
    Mirror& self = mirrors_[static_cast<std::size_t>(id)];
    self.page = ui_.control(c.parent).kind == tk::Kind::TabItem ? c.parent : parent.page;
    if (c.kind == tk::Kind::Menu) {
        QMenu* menu = parent.menu ? parent.menu->addMenu(qstr(c.text))
                                  : static_cast<WindowWidget*>(parent.widget)->menuBar()->addMenu(qstr(c.text));
        static_cast<WindowWidget*>(mirrors_[static_cast<std::size_t>(c.window)].widget)->menuBar()->setNativeMenuBar(false);
        self.menu = menu;
    } else if (c.kind == tk::Kind::MenuItem) {
        QAction* a = parent.menu ? parent.menu->addAction(qstr(c.text))
                                 : static_cast<WindowWidget*>(parent.widget)->menuBar()->addAction(qstr(c.text));
        QObject::connect(a, &QAction::triggered, this, [this, id] { user(id, [&] { ui_.userClick(id); }); });
        self.action = a;
    } else {
        QWidget* w = makeWidget(c, parent, self);
        w->setProperty(kIdProperty, id);
        self.widget = w;
        if (!self.content) self.content = w;
        connectUser(c, w);
    }
    for (tk::Id child : c.children) build(child);
    applyAll(id);
    if (c.kind == tk::Kind::DropDownList) {
        // Its height is the height with the list open: the box itself takes its font's height.
        auto* combo = static_cast<QComboBox*>(self.widget);
        const int closed = combo->sizeHint().height();
        combo->resize(c.width, closed);
        combo->setMaxVisibleItems(std::max(1, (c.height - closed) / std::max(1, combo->fontMetrics().height() + 4)));
    }
}

QWidget* FrontEnd::makeWidget(const tk::Control& c, Mirror& parent, [[maybe_unused]] Mirror& self) {
    using K = tk::Kind;
    QWidget* host = parent.content;
    QWidget* w = nullptr;
    switch (c.kind) {
        case K::LText:
        case K::CText:
        case K::RText: {
            auto* label = ownedBy<Label>(host);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(labelAlignment(c.kind));
            w = label;
            break;
        }
        case K::EditText: {
            auto* edit = ownedBy<QLineEdit>(host);
            if (c.has(tk::style::ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
            edit->setReadOnly(c.has(tk::style::ES_READONLY));
            w = edit;
            break;
        }
        case K::MleText:
        case K::RichEdit: {
            auto* edit = ownedBy<QPlainTextEdit>(host);
            edit->setReadOnly(c.has(tk::style::ES_READONLY));
            edit->setTabChangesFocus(true);  // Tab moves on through the window, as from every control
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            if (c.has(tk::style::ES_NOHIDESEL)) {
                QPalette p = edit->palette();
                for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
                    p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
                edit->setPalette(p);
            }
            w = edit;
            break;
        }
        case K::PushButton: w = ownedBy<QPushButton>(host); break;
        case K::Radio: w = ownedBy<RadioButton>(host); break;
        case K::CheckBox: w = ownedBy<CheckBox>(host); break;
        case K::List: w = ownedBy<ListBox>(host); break;
        case K::DropDownList: w = ownedBy<DropDownBox>(host); break;
        case K::Group: w = ownedBy<GroupBox>(host); break;
        case K::TabControl: w = ownedBy<TabControlWidget>(host); break;
        case K::TabItem: {
            auto* tabs = static_cast<TabControlWidget*>(parent.widget);
            parent.tabs.push_back(c.id);
            return tabs->addPage(plainCaption(qstr(c.text)));  // placed by its tab control
        }
        case K::UpDown: return ownedBy<UpDownWidget>(host);  // placed beside its buddy
        case K::ProgressBar: {
            auto* bar = ownedBy<QProgressBar>(host);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case K::SepButton: {
            auto* line = ownedBy<QFrame>(host);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        case K::Window:
        case K::Menu:
        case K::MenuItem: break;
    }
    w->setGeometry(c.x, c.y, c.width, c.height);
    return w;
}

void FrontEnd::placeUpDown(const tk::Control& c) {
    auto* spinner = static_cast<UpDownWidget*>(mirrors_[static_cast<std::size_t>(c.id)].widget);
    QWidget* buddy = c.buddy ? mirrors_[static_cast<std::size_t>(c.buddy)].widget : nullptr;
    if (buddy && c.has(tk::style::UDS_ALIGNRIGHT) && buddy->parentWidget() == spinner->parentWidget()) {
        // Beside the buddy's right edge, the buddy narrowed to make room.
        const QRect b = buddy->geometry();
        buddy->resize(std::max(0, b.width() - UpDownWidget::kWidth), b.height());
        spinner->setGeometry(b.right() + 1 - UpDownWidget::kWidth, b.top(), UpDownWidget::kWidth, b.height());
    } else {
        spinner->setGeometry(c.x, c.y, c.width > 0 ? c.width : UpDownWidget::kWidth,
                             c.height > 0 ? c.height : (buddy ? buddy->height() : 22));
    }
    spinner->raise();
}

// --- the user's actions ----------------------------------------------------------------------

template <class F>
void FrontEnd::user(tk::Id id, F&& action) {
    if (applying_ > 0 || exiting_) return;
    Applying acting(acting_);  // counts the actions running, as for the model's writes
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qelm: an action on %s failed: %s\n", ui_.control(id).name.c_str(), e.what());
        if (onFailure) onFailure("an action on " + ui_.control(id).name + " failed: " + e.what());
    }
    if (exiting_) return;
    resync(id);
    fitHeld();
}

void FrontEnd::connectUser(const tk::Control& c, QWidget* w) {
    using K = tk::Kind;
    const tk::Id id = c.id;
    switch (c.kind) {
        case K::PushButton:
        case K::Radio:
        case K::CheckBox:
            QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                             [this, id] { user(id, [&] { ui_.userClick(id); }); });
            break;
        case K::EditText:
            QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
                             [this, id](const QString& t) { user(id, [&] { ui_.userSetText(id, t.toStdString()); }); });
            break;
        case K::MleText:
        case K::RichEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(w);
            QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                user(id, [&] { ui_.userSetText(id, edit->toPlainText().toStdString()); });
            });
            watch(edit->viewport(), id);
            break;
        }
        case K::List:
            watch(static_cast<QListWidget*>(w)->viewport(), id);  // clicks on the rows
            break;
        case K::DropDownList:
            QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, this,
                             [this, id](int row) { user(id, [&] { ui_.userChoose(id, row + 1); }); });
            break;
        case K::TabControl: {
            auto* tabs = static_cast<TabControlWidget*>(w);
            watch(tabs->bar(), id);  // a click on a tab, the selected one too, is the tab's click
            // The keys that move between tabs select the tab the bar moved to.
            QObject::connect(tabs->bar(), &QTabBar::currentChanged, this, [this, id](int index) {
                const Mirror& m = mirrors_[static_cast<std::size_t>(id)];
                if (index >= 0 && static_cast<std::size_t>(index) < m.tabs.size()) {
                    const tk::Id item = m.tabs[static_cast<std::size_t>(index)];
                    user(item, [&] { ui_.userClick(item); });
                    resync(id);
                }
            });
            break;
        }
        case K::UpDown: {
            auto* spinner = static_cast<UpDownWidget*>(w);
            spinner->onStep = [this, id](bool up) { user(id, [&] { ui_.userSpin(id, up); }); };
            watch(spinner->upButton(), id);
            watch(spinner->downButton(), id);
            break;
        }
        default: break;
    }
    watch(w, id);
}

// Events of a widget (or a part of one) that speak for the control: keys, clicks, the mouse.
void FrontEnd::watch(QWidget* w, tk::Id id) {
    ids_.insert(w, id);
    if (hasHandler(ui_.control(id), tk::Event::Mouse)) w->setMouseTracking(true);
    w->installEventFilter(this);
}

tk::Id FrontEnd::spinnerOf(tk::Id edit) const {
    for (std::size_t spin = 1; spin < mirrors_.size(); ++spin) {
        if (!mirrors_[spin].widget) continue;
        const tk::Control& s = ui_.control(static_cast<tk::Id>(spin));
        if (s.kind == tk::Kind::UpDown && s.buddy == edit && s.has(tk::style::UDS_ARROWKEYS))
            return static_cast<tk::Id>(spin);
    }
    return 0;
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* event) {
    // Most events a widget gets (paints, moves, hovers, layout) speak for no control: they are
    // let through before the widget's control is looked up.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: break;
        default: return false;
    }
    const tk::Id id = idOf(watched);
    if (id == 0 || applying_ > 0 || exiting_ || !ui_.exists(id)) return false;
    const tk::Control& c = ui_.control(id);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The arrow keys step a spinner from its buddy edit.
            if (tk::isEdit(c.kind) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                if (const tk::Id spin = spinnerOf(id)) {
                    user(spin, [&, up = key->key() == Qt::Key_Up] { ui_.userSpin(spin, up); });
                    return true;
                }
            }
            // An Alt chord is a command (a menu's access key), never typing: one that no menu
            // took types nothing into an edit.
            if (tk::isEdit(c.kind) && (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty()) return true;
            if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && c.kind == tk::Kind::EditText) {
                editBeforeKey_ = {id, edit->text(), edit->selectionStart(), edit->selectionLength(),
                                  edit->cursorPosition()};
            }
            // Enter in a one-line edit confirms it (the model presses the window's button for it).
            if (c.kind == tk::Kind::EditText && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                if (!key->isAutoRepeat()) user(id, [&] { ui_.userKey(id, '\n'); });
                return true;
            }
            // Space and Enter press a focused push button once: as its key press when the
            // program handles its keys (its handler acts as the click), as its click otherwise.
            // Qt's own Space-click never follows.
            if (c.kind == tk::Kind::PushButton && isPressKey(key->key())) {
                if (!key->isAutoRepeat()) {
                    if (hasHandler(c, tk::Event::KeyPress))
                        user(id, [&] { ui_.userKey(id, key->key() == Qt::Key_Space ? ' ' : '\n'); });
                    else user(id, [&] { ui_.userClick(id); });
                }
                return true;
            }
            if (c.kind == tk::Kind::Radio) {
                const int k = key->key();
                if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right) {
                    stepRadio(id, k == Qt::Key_Down || k == Qt::Key_Right);
                    return true;
                }
            }
            // A key that types a character reaches a control's key press event; an edit box
            // takes it as typing, which comes back as its new text.
            const QString text = key->text();
            if (!tk::isEdit(c.kind) && text.size() == 1 && text[0].unicode() < 0x80) {
                const char k = text[0] == u'\r' ? '\n' : static_cast<char>(text[0].unicode());
                user(id, [&] { ui_.userKey(id, k); });
            }
            if (auto* list = qobject_cast<QListWidget*>(watched); list && !exiting_) return listKey(list, key);
            return false;
        }
        case QEvent::KeyRelease:
            editBeforeKey_ = {};
            // The release of a key that pressed a push button has nothing left to do.
            return c.kind == tk::Kind::PushButton && isPressKey(static_cast<QKeyEvent*>(event)->key());
        case QEvent::MouseMove: {
            if (!hasHandler(c, tk::Event::Mouse)) return false;
            user(id, [&] { ui_.userMouse(id); });
            // A part of a control (a spinner's arrow) keeps a plain move from reaching the
            // control a second time.
            const bool part = watched != mirrors_[static_cast<std::size_t>(id)].widget;
            return part && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            if (tk::isEdit(c.kind)) {
                user(id, [&] { ui_.userClick(id); });
                return false;
            }
            if (c.kind == tk::Kind::TabControl) {
                // A click on a tab is the tab's click, also on the tab already selected (the bar
                // itself would only report a change of tab).
                auto* bar = qobject_cast<QTabBar*>(watched);
                const Mirror& m = mirrors_[static_cast<std::size_t>(id)];
                const int index = bar ? bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : -1;
                if (index < 0 || static_cast<std::size_t>(index) >= m.tabs.size() || !bar->isTabEnabled(index))
                    return false;
                const tk::Id item = m.tabs[static_cast<std::size_t>(index)];
                user(item, [&] { ui_.userClick(item); });
                resync(id);
                return true;
            }
            if (c.kind == tk::Kind::List) {
                // A click on a row chooses it (also the row already chosen); elsewhere it is a
                // plain click. The model's choice then selects the row.
                auto* part = static_cast<QWidget*>(watched);
                auto* list = qobject_cast<QListWidget*>(part);
                const bool onRows = list == nullptr;  // the press fell on the rows, not the frame
                if (onRows) list = static_cast<QListWidget*>(part->parentWidget());
                const int row = onRows ? list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row() : -1;
                if (!list->hasFocus()) list->setFocus(Qt::MouseFocusReason);
                if (row >= 0) user(id, [&] { ui_.userChoose(id, row + 1); });
                else user(id, [&] { ui_.userClick(id); });
                return true;
            }
            return false;
        }
        default: return false;
    }
}

// The keys that move through a list's rows are the toolkit's: the row they reach is chosen as
// a click chooses it. Any other key (a letter that finds a row) the list answers itself, and a
// row it moves to that is not the chosen one is the user's choice too.
bool FrontEnd::listKey(QListWidget* list, QKeyEvent* key) {
    const tk::Id id = idOf(list);
    if (const std::optional<tk::ListKey> move = listKeyOf(*key)) {
        const int page = std::max(1, list->viewport()->height() / std::max(1, ListBox::rowHeight(list->font())));
        user(id, [&] { ui_.userListKey(id, *move, page); });
        return true;
    }
    {
        Applying guard(applying_);
        static_cast<QObject*>(list)->event(key);
    }
    const int after = list->currentRow();
    if (after >= 0 && after + 1 != ui_.control(id).chosen) user(id, [&] { ui_.userChoose(id, after + 1); });
    else resync(id);
    return true;
}

// Brings the widget of a control the user acted on back to what the model holds.
void FrontEnd::resync(tk::Id id) {
    if (static_cast<std::size_t>(id) >= mirrors_.size() || !mirrors_[static_cast<std::size_t>(id)].widget) return;
    const tk::Control& c = ui_.control(id);
    switch (c.kind) {
        case tk::Kind::EditText:
        case tk::Kind::MleText:
        case tk::Kind::RichEdit: apply(id, tk::Aspect::Text); break;
        case tk::Kind::Radio:
        case tk::Kind::CheckBox: apply(id, tk::Aspect::Checked); break;
        case tk::Kind::List:
        case tk::Kind::DropDownList: apply(id, tk::Aspect::Chosen); break;
        case tk::Kind::TabControl: apply(id, tk::Aspect::Tab); break;
        default: break;
    }
}

// --- writing the model into the widgets ------------------------------------------------------

void FrontEnd::applyAll(tk::Id id) {
    for (tk::Aspect a : kAllAspects) apply(id, a);
}

void FrontEnd::apply(tk::Id id, tk::Aspect aspect) {
    if (static_cast<std::size_t>(id) >= mirrors_.size()) return;
    Mirror& m = mirrors_[static_cast<std::size_t>(id)];
    if (!m.widget && !m.action && !m.menu) return;
    const tk::Control& c = ui_.control(id);
    Applying guard(applying_);
    using K = tk::Kind;
    using A = tk::Aspect;
    switch (aspect) {
        case A::Text:
            applyText(c, m);
            fitText(c, m);
            break;
        case A::Rows:
            if (!tk::isList(c.kind)) break;  // only lists show rows (and a caption needs no second fitting)
            if (auto* list = qobject_cast<QListWidget*>(m.widget)) {
                list->clear();
                for (const std::string& row : c.rows) list->addItem(qstr(row));
            } else if (auto* combo = qobject_cast<QComboBox*>(m.widget)) {
                combo->clear();
                for (const std::string& row : c.rows) combo->addItem(qstr(row));
            }
            applyChosen(c, m);
            fitText(c, m);
            break;
        case A::Chosen: applyChosen(c, m); break;
        case A::Enabled:
            if (m.action) m.action->setEnabled(c.enabled);
            else if (m.menu) m.menu->menuAction()->setEnabled(c.enabled);
            else if (c.kind == K::TabItem) {
                const Mirror& tabs = mirrors_[static_cast<std::size_t>(c.parent)];
                const auto at = std::find(tabs.tabs.begin(), tabs.tabs.end(), id) - tabs.tabs.begin();
                static_cast<TabControlWidget*>(tabs.widget)->bar()->setTabEnabled(static_cast<int>(at), c.enabled);
            } else if (c.kind != K::Window) {
                m.widget->setEnabled(c.enabled);
                if (c.kind == K::Radio) placeRadioStop(c.parent);
            }
            break;
        case A::Checked:
            if (auto* button = qobject_cast<QAbstractButton*>(m.widget); button && button->isCheckable())
                button->setChecked(c.checked);
            if (c.kind == K::Radio) placeRadioStop(c.parent);
            break;
        case A::Font:
            if (m.widget && c.kind != K::Window && c.kind != K::TabItem) {
                m.widget->setFont(screenFont(c.font.value_or(tk::defaultControlFont())));
                fitText(c, m);
            }
            break;
        case A::Colours:
            if (!c.background) break;
            if (c.kind == K::Window)
                paintBackground(static_cast<WindowWidget*>(m.widget)->client(), K::Window, *c.background);
            else if (m.widget) paintBackground(m.widget, c.kind, *c.background);
            break;
        case A::Hint:
            if (m.widget && c.kind != K::Window) m.widget->setToolTip(qstr(c.hint));
            break;
        case A::TextLimit:
            if (auto* edit = qobject_cast<QLineEdit*>(m.widget)) edit->setMaxLength(shownMaxLength(c, edit->text()));
            break;
        case A::Range:
            if (auto* bar = qobject_cast<QProgressBar*>(m.widget)) bar->setRange(c.rangeLow, c.rangeHigh);
            break;
        case A::Progress:
            if (auto* bar = qobject_cast<QProgressBar*>(m.widget)) {
                bar->setValue(c.position);
                if (bar->isVisible()) bar->repaint();  // the generator steps it inside one handler
            }
            break;
        case A::Tab: applyTab(c, m); break;
        case A::Bitmap:
            if (auto* label = dynamic_cast<Label*>(m.widget))
                label->setPicture(c.bitmapLoaded ? readPicture(qstr(c.bitmap)) : QPixmap());
            break;
        case A::Visible:
            if (m.widget && c.kind != K::Window && c.kind != K::TabItem) m.widget->setVisible(c.visible);
            if (c.kind == K::Radio) placeRadioStop(c.parent);
            break;
        case A::Focus:
            if (m.widget && c.kind != K::Window && c.kind != K::TabItem) {
                QWidget* target = c.kind == K::TabControl ? static_cast<TabControlWidget*>(m.widget)->bar() : m.widget;
                target->setFocus(Qt::OtherFocusReason);
                if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
                else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) text->selectAll();
            }
            break;
        case A::Open: break;
    }
}

void FrontEnd::applyText(const tk::Control& c, Mirror& m) {
    using K = tk::Kind;
    const QString text = shownText(c);
    // A made menu has its QMenu, a made menu item its QAction and any other made control its
    // widget: the analyzer, not knowing that, takes each to be possibly null.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    switch (c.kind) {
        case K::Window: m.widget->setWindowTitle(text); break;
        case K::Menu: m.menu->setTitle(text); break;
        case K::MenuItem: m.action->setText(text); break;
        case K::LText:
        case K::CText:
        case K::RText: static_cast<QLabel*>(m.widget)->setText(text); break;
        case K::PushButton:
        case K::Radio:
        case K::CheckBox: static_cast<QAbstractButton*>(m.widget)->setText(plainCaption(text)); break;
        case K::Group: static_cast<QGroupBox*>(m.widget)->setTitle(plainCaption(text)); break;
        case K::TabItem: {
            const Mirror& tabs = mirrors_[static_cast<std::size_t>(c.parent)];
            const auto at = std::find(tabs.tabs.begin(), tabs.tabs.end(), c.id) - tabs.tabs.begin();
            static_cast<TabControlWidget*>(tabs.widget)->bar()->setTabText(static_cast<int>(at), plainCaption(text));
            break;
        }
        case K::EditText: {
            auto* edit = static_cast<QLineEdit*>(m.widget);
            if (edit->text() == text) break;
            edit->setMaxLength(shownMaxLength(c, text));
            // A refused key leaves the text and the selection or caret as they were before it.
            if (const EditBeforeKey& was = editBeforeKey_; was.id == c.id && was.text == text) {
                edit->setText(text);
                if (was.selectionLength > 0) edit->setSelection(was.selectionStart, was.selectionLength);
                else edit->setCursorPosition(was.cursor);
                break;
            }
            // Text the program changes otherwise keeps the caret where it was, less what went.
            const auto grown = edit->text().size() - text.size();
            const auto caret = edit->cursorPosition();
            edit->setText(text);
            edit->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, caret - grown)));
            break;
        }
        case K::MleText:
        case K::RichEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(m.widget);
            const QString now = edit->toPlainText();
            if (now == text) break;
            const auto grown = now.size() - text.size();
            const auto caret = edit->textCursor().position();
            edit->setPlainText(text);
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(caret - grown, 0, text.size())));
            edit->setTextCursor(cursor);
            break;
        }
        default: break;  // a list's, spinner's or bar's caption is never shown
    }
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
}

// A text a little too wide or too long for its control is shown whole in a smaller size of
// its face, a pixel step at a time, down to the smallest size still read easily, then in
// narrower letters of that size; the face stays. A list box whose rows even those do not fit
// scrolls sideways in its own size; a text none of them shows whole is elided in its own size.
void FrontEnd::fitText(const tk::Control& c, Mirror& m) {
    using K = tk::Kind;
    const bool fitted = tk::isList(c.kind) || c.kind == K::LText || c.kind == K::CText || c.kind == K::RText ||
                        c.kind == K::PushButton || c.kind == K::Radio || c.kind == K::CheckBox || c.kind == K::Group;
    if (!fitted || !m.widget) return;
    // Fitting measures the text laid out in the control: a window's controls are fitted once
    // when all are made, those on a tab page not shown yet when the page first shows, and those
    // a player's action changes once when it ends, however often it changes them (or before a
    // window paints while it runs, behind a message box).
    if (realising_ || onHiddenPage(m) || holdingFits()) {
        m.fitPending = true;
        if (holdingFits()) fitsHeld_ = true;
        return;
    }
    m.fitPending = false;
    QWidget* w = m.widget;
    const QFont own = screenFont(c.font.value_or(tk::defaultControlFont()));
    auto fits = [w] { return showsWholeCaption(w) && rowsWiderThanList(w).isEmpty(); };
    if (m.elided) {  // the whole text again, and the control's own hint
        applyText(c, m);
        w->setToolTip(qstr(c.hint));
    }
    if (m.elided) w->setProperty(kElidedProperty, false);
    m.elided = false;
    // A caption fits the same way wherever the same text shows in the same face and the same
    // kind and size of control: the font found for it once is taken again without measuring.
    // (A list's fit depends on all its rows, which are not remembered.)
    std::string key;
    if (!tk::isList(c.kind)) {
        const tk::Font& face = c.font.value_or(tk::defaultControlFont());
        key = std::to_string(static_cast<int>(c.kind)) + ' ' + std::to_string(w->width()) + ' ' +
              std::to_string(w->height()) + ' ' + std::to_string(face.points) + ' ' + std::to_string(face.attributes) +
              ' ' + face.face + '\n' + c.text;
        if (auto found = fits_.find(key); found != fits_.end()) {
            if (w->font() != found->second) w->setFont(found->second);
            return;
        }
    }
    auto fitsIn = [&](const QFont& font) {
        if (w->font() != font) w->setFont(font);
        if (!fits()) return false;
        if (!key.empty()) fits_.emplace(std::move(key), font);
        return true;
    };
    if (fitsIn(own)) return;
    // A size or width the caption, measured in the last font tried, is plainly too big for is
    // passed over unmeasured: loading a font costs far more than measuring in a loaded one.
    // The last is always measured, before the text is elided.
    auto tried = [&](const QFont& font, bool last) { return (last || mightShowWholeCaptionIn(w, font)) && fitsIn(font); };
    const int smallest =
        std::max(kSmallestFittedPixels, static_cast<int>(std::lround(own.pixelSize() * kSmallestFittedShare)));
    QFont smaller = own;
    for (int pixels = own.pixelSize() - 1; pixels >= smallest; --pixels) {
        smaller.setPixelSize(pixels);
        if (tried(smaller, false)) return;
    }
    // Then narrower letters of that size, down to the narrowest still read easily.
    for (int stretch = 100 - kStretchStep; stretch >= kNarrowestStretch; stretch -= kStretchStep) {
        smaller.setStretch(stretch);
        if (tried(smaller, stretch - kStretchStep < kNarrowestStretch)) return;
    }
    // Nothing else fits: a list box scrolls sideways in the control's own size; a text is
    // elided in it, whole in its tooltip.
    w->setFont(own);
    if (cutRows(w).isEmpty() && showsWholeCaption(w)) return;
    w->setProperty(kElidedProperty, true);
    m.elided = true;
    const QFontMetrics metrics(own);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(metrics.elidedText(label->text(), Qt::ElideRight, label->contentsRect().width()));
        if (c.hint.empty()) label->setToolTip(shownText(c));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(metrics.elidedText(button->text(), Qt::ElideRight, button->width() - 8));
        if (c.hint.empty()) button->setToolTip(shownText(c));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (const QString& row : cutRows(combo)) combo->setItemData(combo->findText(row), row, Qt::ToolTipRole);
    }
}

void FrontEnd::fitHeld() {
    if (!fitsHeld_) return;
    fitsHeld_ = false;
    const bool was = fittingHeld_;
    fittingHeld_ = true;
    fitPending();
    fittingHeld_ = was;
}

bool FrontEnd::onHiddenPage(const Mirror& m) const {
    for (tk::Id page = m.page; page != 0; page = mirrors_[static_cast<std::size_t>(page)].page)
        if (mirrors_[static_cast<std::size_t>(page)].widget->isHidden()) return true;
    return false;
}

void FrontEnd::fitPending() {
    if (holdingFits()) {
        fitsHeld_ = true;
        return;
    }
    for (std::size_t id = 1; id < mirrors_.size(); ++id) {
        Mirror& m = mirrors_[id];
        if (m.fitPending && !onHiddenPage(m)) fitText(ui_.control(static_cast<tk::Id>(id)), m);
    }
}

void FrontEnd::applyChosen(const tk::Control& c, Mirror& m) {
    const int row = c.chosen - 1;
    if (auto* list = qobject_cast<QListWidget*>(m.widget)) {
        list->setCurrentRow(row);
        if (row < 0) {
            // No row stands marked, not even once the list takes the focus.
            list->setCurrentIndex(QModelIndex());
            list->clearSelection();
        } else list->scrollToItem(list->item(row));
    } else if (auto* combo = qobject_cast<QComboBox*>(m.widget)) {
        combo->setCurrentIndex(row);
    }
}

void FrontEnd::applyTab(const tk::Control& c, Mirror& m) {
    if (c.kind != tk::Kind::TabControl) return;
    auto* tabs = static_cast<TabControlWidget*>(m.widget);
    for (std::size_t k = 0; k < m.tabs.size(); ++k) {
        const bool selected = m.tabs[k] == c.selectedTab;
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a made tab control has its widget
        if (selected) tabs->bar()->setCurrentIndex(static_cast<int>(k));
        if (QWidget* page = mirrors_[static_cast<std::size_t>(m.tabs[k])].widget) page->setVisible(selected);
    }
    if (!realising_) fitPending();
}

}  // namespace qelm::qt
