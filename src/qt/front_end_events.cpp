// The user's events: the signals of the widgets and the keys, clicks and mouse moves a watched
// widget gets, each run as one action of the user on the control it speaks for.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"

namespace qelm::qt {
namespace front_end_events {
namespace {

bool hasHandler(const tk::Control& c, tk::Event e) { return c.handlers[static_cast<std::size_t>(e)] != 0; }

// The keys that press a focused push button.
bool isPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isTickBox(tk::Kind kind) { return kind == tk::Kind::CheckBox || kind == tk::Kind::Radio; }

// A key that searches a list for a row: one that types a printable character, with no
// command modifier.
bool isSearchKey(const QKeyEvent& key) {
    const QString text = key.text();
    return !text.isEmpty() && text[0].isPrint() &&
           (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::NoModifier;
}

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

// The characters of a key event that holds several, each a letter of its own (a letter beyond
// the first 65536 is two UTF-16 units); none when it holds one, or one that types nothing.
std::vector<QString> severalLetters(const QKeyEvent& key) {
    std::vector<QString> letters;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return letters;
    const QString text = key.text();
    for (qsizetype k = 0; k < text.size();) {
        const qsizetype units = text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate() ? 2 : 1;
        const char32_t code = units == 2 ? QChar::surrogateToUcs4(text[k], text[k + 1]) : text[k].unicode();
        if (!QChar::isPrint(code)) return {};
        letters.push_back(text.mid(k, units));
        k += units;
    }
    if (letters.size() < 2) letters.clear();
    return letters;
}

}  // namespace
}  // namespace front_end_events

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
            if (auto* box = dynamic_cast<DropDownBox*>(w))
                box->findRow = [this, id](char key, int from) { return ui_.findRow(id, key, from + 1) - 1; };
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
    if (front_end_events::hasHandler(ui_.control(id), tk::Event::Mouse)) w->setMouseTracking(true);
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
        case QEvent::MouseButtonDblClick:
        case QEvent::FocusIn: break;
        default: return false;
    }
    const tk::Id id = idOf(watched);
    if (id == 0 || applying_ > 0 || exiting_ || !ui_.exists(id)) return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // A key goes to the control with the focus alone: one its widget left unanswered, which
        // Qt passes on to the widgets that hold it (a group box, a tab control), is theirs not.
        const auto* w = static_cast<const QWidget*>(watched);
        if (const QWidget* focus = w->window()->focusWidget(); focus && focus != w && w->isAncestorOf(focus)) {
            event->accept();
            return true;
        }
    }
    // Qt moves its own focus too: on a click (the second press of a double click as well, which
    // reaches the widget as a double click, not a press), when a window is made active again,
    // when a drop-down's open list closes. The control whose widget Qt focuses takes the focus
    // in the model, so that the control the player sees focused, which the next key reaches, is
    // the one the model holds. (The model's own moves reach Qt while it writes to the widgets,
    // when no event of theirs comes here.)
    if (event->type() == QEvent::FocusIn) {
        ui_.userFocus(id, static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
        return false;
    }
    // The widget a key or a click reaches holds the focus (Qt gave it by the click, or the
    // key found it there): so does its control, where it takes the focus that way.
    if (event->type() == QEvent::KeyPress) ui_.userFocus(id, true);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        ui_.userFocus(id, false);
    const tk::Control& c = ui_.control(id);
    switch (event->type()) {
        case QEvent::KeyPress: return keyPressed(id, c, watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            editBeforeKey_ = {};
            // The release of a key that pressed a push button, ticked a check box or chose a
            // radio button has nothing left to do.
            return (c.kind == tk::Kind::PushButton &&
                    front_end_events::isPressKey(static_cast<QKeyEvent*>(event)->key())) ||
                   (front_end_events::isTickBox(c.kind) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
        case QEvent::MouseMove: return mouseMoved(id, c, watched, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return mousePressed(id, c, watched, *static_cast<QMouseEvent*>(event));
        default: return false;
    }
}

bool FrontEnd::keyPressed(tk::Id id, const tk::Control& c, QObject* watched, QKeyEvent* key) {
    using namespace front_end_events;
    // Tab and Backtab move the focus through the model's chain, from every control (an edit
    // too); Qt's own move never follows.
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        focusReason_ = back ? Qt::BacktabFocusReason : Qt::TabFocusReason;
        if (back) user(id, [&] { ui_.userMoveKey(id, tk::MoveKey::Backtab); });
        else user(id, [&] { ui_.userKey(id, '\t'); });
        focusReason_ = Qt::OtherFocusReason;
        return true;
    }
    // Escape cancels or closes the window by the model's rule, from every control (an edit, a
    // list, a closed drop-down too); a drop-down's open list, which no control owns, closes
    // itself first.
    if (key->key() == Qt::Key_Escape && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!key->isAutoRepeat()) user(id, [&] { ui_.userKey(id, '\x1b'); });
        return true;
    }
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
        // A key event that holds several letters (keys the system joined into one, or a text
        // handed over whole) is typed a key a letter, as the player's keys one by one: the
        // program sees the change each key makes.
        if (const std::vector<QString> letters = severalLetters(*key); !letters.empty()) {
            typeEach(edit, letters, key->modifiers());
            return true;
        }
        editBeforeKey_ = {id, c.text, edit->selectionStart(), edit->selectionLength(), edit->cursorPosition()};
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(watched); edit && tk::isEdit(c.kind)) {
        if (const std::vector<QString> letters = severalLetters(*key); !letters.empty()) {
            typeEach(edit, id, letters);
            return true;
        }
        const QTextCursor at = edit->textCursor();
        editBeforeKey_ = {id, c.text, at.selectionStart(), at.selectionEnd() - at.selectionStart(), at.position()};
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
    // Space ticks a focused check box or chooses a focused radio button once, as the model's
    // key does (its click); Qt's own Space-click never follows.
    if (isTickBox(c.kind) && key->key() == Qt::Key_Space) {
        if (!key->isAutoRepeat()) user(id, [&] { ui_.userKey(id, ' '); });
        return true;
    }
    // The keys that move through a closed drop-down list are the model's, as in a list box; a
    // page is the rows its open list shows.
    if (const auto* combo = qobject_cast<const QComboBox*>(watched); combo && c.kind == tk::Kind::DropDownList) {
        if (const std::optional<tk::ListKey> move = listKeyOf(*key); move && *move != tk::ListKey::Space) {
            const int page = std::max(1, std::min(combo->maxVisibleItems(), combo->count()));
            user(id, [&] { ui_.userListKey(id, *move, page); });
            return true;
        }
    }
    // A character key on a list box or drop-down list finds a row by the model's rule: each key
    // a search of its own, however soon after the last it comes (Qt's own search would join
    // the keys of a quick typist into one). A character the model's keys cannot carry finds
    // nothing. Space also opens a drop-down list, as Qt's does.
    if (tk::isList(c.kind) && isSearchKey(*key)) {
        const QString text = key->text();
        if (text.size() == 1 && text[0].unicode() < 0x80)
            user(id, [&, k = static_cast<char>(text[0].unicode())] { ui_.userKey(id, k); });
        return !(c.kind == tk::Kind::DropDownList && key->key() == Qt::Key_Space) || exiting_;
    }
    if (c.kind == tk::Kind::Radio) {
        const int k = key->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right) {
            const tk::MoveKey move = k == Qt::Key_Up     ? tk::MoveKey::Up
                                     : k == Qt::Key_Down ? tk::MoveKey::Down
                                     : k == Qt::Key_Left ? tk::MoveKey::Left
                                                         : tk::MoveKey::Right;
            user(id, [&] { ui_.userMoveKey(id, move); });
            return true;
        }
    }
    // The arrows move nothing from a push button or a check box (Qt's own would move the focus
    // to the button beside it).
    if ((c.kind == tk::Kind::PushButton || c.kind == tk::Kind::CheckBox) &&
        (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
         key->key() == Qt::Key_Right))
        return true;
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

// The letters are typed into the edit one key each, its text hidden meanwhile: Qt lays a
// one-line edit's whole line out again at every change of what it shows, so typing a long text
// shown would cost the square of its length; hidden, the line is laid out once, at the end.
void FrontEnd::typeEach(QLineEdit* edit, const std::vector<QString>& letters, Qt::KeyboardModifiers modifiers) const {
    const QPointer<QLineEdit> into(edit);
    const QLineEdit::EchoMode shown = edit->echoMode();
    edit->setEchoMode(QLineEdit::NoEcho);
    for (const QString& letter : letters) {
        if (!into || exiting_) break;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_unknown, modifiers, letter);
            QCoreApplication::sendEvent(edit, &key);
        }
    }
    if (into) edit->setEchoMode(shown);
}

// In a box of several lines the letters are typed into a copy of its text, as the widget types
// a key (over the selection, or at the caret), each change handed to the program as the widget
// hands it, and a text the program keeps instead taken as the widget takes it (applyText); the
// widget shows the end. Qt lays a paragraph out again at each change of it, and to show the
// caret, so the widget itself would cost the square of a long text's length.
void FrontEnd::typeEach(QPlainTextEdit* edit, tk::Id id, const std::vector<QString>& letters) {
    const QPointer<QPlainTextEdit> into(edit);
    QTextDocument copy;
    copy.setPlainText(edit->toPlainText());
    QTextCursor at(&copy);
    at.setPosition(edit->textCursor().anchor());
    at.setPosition(edit->textCursor().position(), QTextCursor::KeepAnchor);
    typingInto_ = id;
    for (const QString& letter : letters) {
        if (!into || exiting_ || !ui_.exists(id)) break;
        ui_.userFocus(id, true);  // as every key on the widget does
        if (edit->isReadOnly() || !edit->isEnabled()) continue;
        const std::string before = ui_.control(id).text;
        const int anchor = at.anchor(), caret = at.position();
        at.insertText(letter);
        const QString typed = copy.toPlainText();
        user(id, [&] { ui_.userSetText(id, typed.toStdString()); });
        if (const QString kept = shownText(ui_.control(id)); kept != typed) {
            const int keptAt = keptCaret(at.position(), typed, kept);
            copy.setPlainText(kept);
            if (tk::keyPutBack(before, ui_.control(id).text)) {  // refused: the selection stays
                at.setPosition(anchor);
                at.setPosition(caret, QTextCursor::KeepAnchor);
            } else at.setPosition(keptAt);
        }
    }
    typingInto_ = 0;
    if (!into) return;
    Applying guard(applying_);
    if (const QString end = copy.toPlainText(); edit->toPlainText() != end) edit->setPlainText(end);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(at.anchor());
    cursor.setPosition(at.position(), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

bool FrontEnd::mouseMoved(tk::Id id, const tk::Control& c, const QObject* watched, const QMouseEvent& mouse) {
    if (!front_end_events::hasHandler(c, tk::Event::Mouse)) return false;
    user(id, [&] { ui_.userMouse(id); });
    // A part of a control (a spinner's arrow) keeps a plain move from reaching the
    // control a second time.
    const bool part = watched != mirrors_[static_cast<std::size_t>(id)].widget;
    return part && mouse.buttons() == Qt::NoButton;
}

bool FrontEnd::mousePressed(tk::Id id, const tk::Control& c, QObject* watched, const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton) return false;
    if (tk::isEdit(c.kind)) {
        user(id, [&] { ui_.userClick(id); });
        return false;
    }
    if (c.kind == tk::Kind::TabControl) return tabClicked(id, watched, mouse);
    if (c.kind == tk::Kind::List) return listClicked(id, watched, mouse);
    return false;
}

// A click on a tab is the tab's click, also on the tab already selected (the bar itself would
// only report a change of tab).
bool FrontEnd::tabClicked(tk::Id id, QObject* watched, const QMouseEvent& mouse) {
    auto* bar = qobject_cast<QTabBar*>(watched);
    const Mirror& m = mirrors_[static_cast<std::size_t>(id)];
    const int index = bar ? bar->tabAt(mouse.position().toPoint()) : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= m.tabs.size() || !bar->isTabEnabled(index)) return false;
    const tk::Id item = m.tabs[static_cast<std::size_t>(index)];
    user(item, [&] { ui_.userClick(item); });
    resync(id);
    return true;
}

// A click on a row chooses it (also the row already chosen); elsewhere it is a plain click.
// The model's choice then selects the row.
bool FrontEnd::listClicked(tk::Id id, QObject* watched, const QMouseEvent& mouse) {
    auto* part = static_cast<QWidget*>(watched);
    auto* list = qobject_cast<QListWidget*>(part);
    const bool onRows = list == nullptr;  // the press fell on the rows, not the frame
    if (onRows) list = static_cast<QListWidget*>(part->parentWidget());
    const int row = onRows ? list->indexAt(mouse.position().toPoint()).row() : -1;
    if (!list->hasFocus()) list->setFocus(Qt::MouseFocusReason);
    if (row >= 0) user(id, [&] { ui_.userChoose(id, row + 1); });
    else user(id, [&] { ui_.userClick(id); });
    return true;
}

// The keys that move through a list's rows are the toolkit's: the row they reach is chosen as
// a click chooses it. Any other key that is no character (a letter's search is the model's)
// the list answers itself, and a row it moves to that is not the chosen one is the user's
// choice too.
bool FrontEnd::listKey(QListWidget* list, QKeyEvent* key) {
    const tk::Id id = idOf(list);
    if (const std::optional<tk::ListKey> move = front_end_events::listKeyOf(*key)) {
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

}  // namespace qelm::qt
