// The model's changes reaching the widgets: each aspect of a control written into its widget,
// menu or action with the widgets' signals ignored, and a control the user acted on brought back
// to what the model holds.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>

#include <algorithm>

#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"

namespace qelm::qt {
namespace front_end_apply {
namespace {

// The most a one-line edit's widget holds: the edit's limit holds back what the player types,
// while a longer text the program puts in (a house rule written by hand in a settings file)
// is shown whole, as the model keeps it.
int shownMaxLength(const tk::Control& c, const QString& text) {
    constexpr int kNoLimit = 32767;
    // A number box's lone "0" uses up none of its limit: a digit typed after it takes its place.
    const int room = c.has(tk::style::ES_NUMBER) && text == QStringLiteral("0") ? 1 : 0;
    return static_cast<int>(std::max<qsizetype>(c.textLimit > 0 ? c.textLimit + room : kNoLimit, text.size()));
}

// Sets a one-line edit's length limit where it changes. Qt writes the text again to set it,
// which would send the caret to the end and end the selection: both stay where they were.
void setLimit(QLineEdit* edit, int limit) {
    if (edit->maxLength() == limit) return;
    const int start = edit->selectionStart(), length = edit->selectionLength(), caret = edit->cursorPosition();
    edit->setMaxLength(limit);
    if (length == 0) edit->setCursorPosition(caret);
    else if (caret == start) edit->setSelection(start + length, -length);
    else edit->setSelection(start, length);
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

constexpr tk::Aspect kAllAspects[] = {
    tk::Aspect::Font,     tk::Aspect::Colours, tk::Aspect::Text,   tk::Aspect::Rows,      tk::Aspect::Chosen,
    tk::Aspect::Enabled,  tk::Aspect::Checked, tk::Aspect::Hint,   tk::Aspect::TextLimit, tk::Aspect::Range,
    tk::Aspect::Progress, tk::Aspect::Tab,     tk::Aspect::Bitmap, tk::Aspect::Visible,
};

// The focus on a control's widget (a tab control's bar), the whole text of an edit chosen.
void focusControl(const tk::Control& c, QWidget* w) {
    using K = tk::Kind;
    if (!w || c.kind == K::Window || c.kind == K::TabItem) return;
    QWidget* target = c.kind == K::TabControl ? static_cast<TabControlWidget*>(w)->bar() : w;
    target->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) text->selectAll();
}

}  // namespace
}  // namespace front_end_apply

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
    for (tk::Aspect a : front_end_apply::kAllAspects) apply(id, a);
}

void FrontEnd::apply(tk::Id id, tk::Aspect aspect) {
    using namespace front_end_apply;
    if (static_cast<std::size_t>(id) >= mirrors_.size()) return;
    Mirror& m = mirrors_[static_cast<std::size_t>(id)];
    if (!m.widget && !m.action && !m.menu) return;
    if (aspect == tk::Aspect::Text && id == typingInto_) return;  // it takes the end of the typing
    const tk::Control& c = ui_.control(id);
    Applying guard(applying_);
    using K = tk::Kind;
    using A = tk::Aspect;
    switch (aspect) {
        case A::Text:
            applyText(c, m);
            fitText(c, m);
            break;
        case A::Rows: applyRows(c, m); break;
        case A::Chosen: applyChosen(c, m); break;
        case A::Enabled: applyEnabled(id, c, m); break;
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
            if (c.kind == K::Window) {
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a made window has its widget
                paintBackground(static_cast<WindowWidget*>(m.widget)->client(), K::Window, *c.background);
            } else if (m.widget) paintBackground(m.widget, c.kind, *c.background);
            break;
        case A::Hint:
            if (m.widget && c.kind != K::Window) m.widget->setToolTip(qstr(c.hint));
            break;
        case A::TextLimit:
            if (auto* edit = qobject_cast<QLineEdit*>(m.widget)) setLimit(edit, shownMaxLength(c, edit->text()));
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
        case A::Focus: focusControl(c, m.widget); break;
        case A::KeyFocus: applyKeyFocus(id); break;
        case A::Open: break;
    }
}

// A list's rows, the chosen one among them; only lists show rows (and a caption needs no
// second fitting).
void FrontEnd::applyRows(const tk::Control& c, Mirror& m) {
    if (!tk::isList(c.kind)) return;
    if (auto* list = qobject_cast<QListWidget*>(m.widget)) {
        list->clear();
        for (const std::string& row : c.rows) list->addItem(qstr(row));
    } else if (auto* combo = qobject_cast<QComboBox*>(m.widget)) {
        combo->clear();
        for (const std::string& row : c.rows) combo->addItem(qstr(row));
    }
    applyChosen(c, m);
    fitText(c, m);
}

// A menu item, a menu, a tab or a control enabled or not; radio buttons move the group's Tab stop.
void FrontEnd::applyEnabled(tk::Id id, const tk::Control& c, const Mirror& m) {
    using K = tk::Kind;
    if (m.action) m.action->setEnabled(c.enabled);
    else if (m.menu) m.menu->menuAction()->setEnabled(c.enabled);
    else if (c.kind == K::TabItem) {
        const Mirror& tabs = mirrors_[static_cast<std::size_t>(c.parent)];
        const auto at = std::find(tabs.tabs.begin(), tabs.tabs.end(), id) - tabs.tabs.begin();
        static_cast<TabControlWidget*>(tabs.widget)->bar()->setTabEnabled(static_cast<int>(at), c.enabled);
    } else if (c.kind != K::Window) {
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a made control has its widget
        m.widget->setEnabled(c.enabled);
        if (c.kind == K::Radio) placeRadioStop(c.parent);
    }
}

void FrontEnd::applyText(const tk::Control& c, Mirror& m) {
    using namespace front_end_apply;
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
            static_cast<TabControlWidget*>(tabs.widget)->setCaption(static_cast<int>(at), plainCaption(text));
            break;
        }
        case K::EditText: {
            auto* edit = static_cast<QLineEdit*>(m.widget);
            if (edit->text() == text) {
                setLimit(edit, shownMaxLength(c, text));  // a lone zero the player typed
                break;
            }
            const auto grown = edit->text().size() - text.size();
            const auto caret = edit->cursorPosition();
            setLimit(edit, shownMaxLength(c, text));
            // A refused key leaves the text and the selection or caret as they were before it.
            if (const EditBeforeKey& was = editBeforeKey_; was.id == c.id && tk::keyPutBack(was.text, c.text)) {
                edit->setText(text);
                if (was.selectionLength > 0) edit->setSelection(was.selectionStart, was.selectionLength);
                else edit->setCursorPosition(was.cursor);
                break;
            }
            // Text the program changes otherwise keeps the caret where it was, less what went.
            edit->setText(text);
            edit->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, caret - grown)));
            break;
        }
        case K::MleText:
        case K::RichEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(m.widget);
            const QString now = edit->toPlainText();
            if (now == text) break;
            const int caret = keptCaret(edit->textCursor().position(), now, text);
            edit->setPlainText(text);
            QTextCursor cursor = edit->textCursor();
            if (const EditBeforeKey& was = editBeforeKey_; was.id == c.id && tk::keyPutBack(was.text, c.text)) {
                // A refused key: the selection or caret stays as it was too.
                const int end = was.selectionStart + was.selectionLength;
                cursor.setPosition(was.cursor == was.selectionStart ? end : was.selectionStart);
                cursor.setPosition(was.cursor, QTextCursor::KeepAnchor);
            } else cursor.setPosition(caret);
            edit->setTextCursor(cursor);
            break;
        }
        default: break;  // a list's, spinner's or bar's caption is never shown
    }
    // NOLINTEND(clang-analyzer-core.CallAndMessage)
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
