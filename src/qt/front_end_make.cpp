// Making a control's widget: a menu, a menu item or a widget of the control's kind, placed where
// the control stands, in the window's client area, a group box or a tab page.

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"

namespace qelm::qt {
namespace front_end_make {
namespace {

Qt::Alignment labelAlignment(tk::Kind k) {
    switch (k) {
        case tk::Kind::CText: return Qt::AlignHCenter | Qt::AlignTop;
        case tk::Kind::RText: return Qt::AlignRight | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// A control's widget, owned by the widget it sits in (its window's client area, a group box,
// a tab page): Qt deletes it with that widget, and so with its window.
template <class W>
W* ownedBy(QWidget* host) {
    return new W(host);
}

QWidget* makeLabel(QWidget* host, tk::Kind kind) {
    auto* label = ownedBy<Label>(host);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(labelAlignment(kind));
    return label;
}

QWidget* makeLineEdit(QWidget* host, const tk::Control& c) {
    auto* edit = ownedBy<QLineEdit>(host);
    if (c.has(tk::style::ES_PASSWORD)) edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(c.has(tk::style::ES_READONLY));
    return edit;
}

QWidget* makeTextBox(QWidget* host, const tk::Control& c) {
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
    return edit;
}

QWidget* makeProgressBar(QWidget* host) {
    auto* bar = ownedBy<QProgressBar>(host);
    bar->setTextVisible(false);
    return bar;
}

QWidget* makeSeparator(QWidget* host) {
    auto* line = ownedBy<QFrame>(host);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace
}  // namespace front_end_make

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
    using namespace front_end_make;
    using K = tk::Kind;
    QWidget* host = parent.content;
    QWidget* w = nullptr;
    switch (c.kind) {
        case K::LText:
        case K::CText:
        case K::RText: w = makeLabel(host, c.kind); break;
        case K::EditText: w = makeLineEdit(host, c); break;
        case K::MleText:
        case K::RichEdit: w = makeTextBox(host, c); break;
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
        case K::ProgressBar: w = makeProgressBar(host); break;
        case K::SepButton: w = makeSeparator(host); break;
        case K::Window:
        case K::Menu:
        case K::MenuItem: break;
    }
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): build() makes no widget for a window or a menu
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

}  // namespace qelm::qt
