// Fitting a control's text: a caption or a drop-down list's rows shown whole in a smaller size
// or narrower letters of the control's face, elided when nothing fits, a list box's rows too
// wide in narrower letters of its size, and the fittings that wait for a page to show or an
// action of the player to end.

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/front_end_parts.h"
#include "qt/widgets.h"

namespace qelm::qt {
namespace front_end_fit {
namespace {

// How far a text is made smaller to fit its control: to 80 percent of its size, and never
// below 9 pixels.
constexpr double kSmallestFittedShare = 0.8;
constexpr int kSmallestFittedPixels = 9;
// How far its letters are then made narrower: to 70 percent of their width, 5 percent a step.
constexpr int kNarrowestStretch = 70;
constexpr int kStretchStep = 5;

// The controls whose texts are fitted: lists, labels, buttons and group boxes.
bool fittedKind(tk::Kind k) {
    using K = tk::Kind;
    return tk::isList(k) || k == K::LText || k == K::CText || k == K::RText || k == K::PushButton || k == K::Radio ||
           k == K::CheckBox || k == K::Group;
}

// A caption fits the same way wherever the same text shows in the same face and the same
// kind and size of control: the font found for it once is taken again without measuring.
// (A list's fit depends on all its rows, which are not remembered: its key is empty.)
std::string fitKey(const tk::Control& c, const QWidget& w) {
    if (tk::isList(c.kind)) return {};
    const tk::Font& face = c.font.value_or(tk::defaultControlFont());
    return std::to_string(static_cast<int>(c.kind)) + ' ' + std::to_string(w.width()) + ' ' + std::to_string(w.height()) +
           ' ' + std::to_string(face.points) + ' ' + std::to_string(face.attributes) + ' ' + face.face + '\n' + c.text;
}

// A text none of the fonts shows whole is elided in the control's own size, whole in its
// tooltip; a drop-down list's rows cut short show whole in theirs.
void elide(const tk::Control& c, QWidget* w, const QFont& own) {
    w->setProperty(kElidedProperty, true);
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

// A list box's rows in its own size, whichever rows it holds, so that the rows of one list
// never change size as it is filled again (a shop's categories): a row too wide for the list
// in its own letters is drawn in narrower letters of that size, down to the narrowest read
// easily; one wider still is shown whole by scrolling sideways.
void narrowRows(QListWidget* list, const QFont& own) {
    if (list->font() != own) list->setFont(own);
    const int room = rowRoom(list);
    const QFontMetrics ownMetrics(own);
    std::vector<std::pair<QFont, QFontMetrics>> narrower;  // loaded when a row first needs them
    for (int k = 0; k < list->count(); ++k) {
        QListWidgetItem* row = list->item(k);
        if (ownMetrics.horizontalAdvance(row->text()) <= room) {
            if (row->data(Qt::FontRole).isValid()) row->setData(Qt::FontRole, QVariant());
            continue;
        }
        std::size_t step = 0;
        for (;; ++step) {
            if (step == narrower.size()) {
                QFont font = own;
                font.setStretch(100 - kStretchStep * static_cast<int>(step + 1));
                narrower.emplace_back(font, QFontMetrics(font));
            }
            const bool narrowest = narrower[step].first.stretch() - kStretchStep < kNarrowestStretch;
            if (narrowest || narrower[step].second.horizontalAdvance(row->text()) <= room) break;
        }
        if (rowFont(list, k) != narrower[step].first) row->setFont(narrower[step].first);
    }
}

}  // namespace
}  // namespace front_end_fit

// A text a little too wide or too long for its control is shown whole in a smaller size of
// its face, a pixel step at a time, down to the smallest size still read easily, then in
// narrower letters of that size; the face stays. A text none of them shows whole is elided in
// its own size. A list box keeps its size and narrows only its rows too wide (narrowRows).
void FrontEnd::fitText(const tk::Control& c, Mirror& m) {
    using namespace front_end_fit;
    if (!fittedKind(c.kind) || !m.widget || fitDeferred(m)) return;
    m.fitPending = false;
    QWidget* w = m.widget;
    const QFont own = screenFont(c.font.value_or(tk::defaultControlFont()));
    if (auto* list = dynamic_cast<ListBox*>(w)) {
        narrowRows(list, own);
        return;
    }
    auto fits = [w] { return showsWholeCaption(w) && rowsWiderThanList(w).isEmpty(); };
    if (m.elided) {  // the whole text again, and the control's own hint
        applyText(c, m);
        w->setToolTip(qstr(c.hint));
    }
    if (m.elided) w->setProperty(kElidedProperty, false);
    m.elided = false;
    if (auto* label = qobject_cast<QLabel*>(w)) keepInkInside(label, own);
    std::string key = fitKey(c, *w);
    if (!key.empty()) {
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
    // elided in it.
    w->setFont(own);
    if (cutRows(w).isEmpty() && showsWholeCaption(w)) return;
    m.elided = true;
    elide(c, w, own);
}

// Fitting measures the text laid out in the control: a window's controls are fitted once
// when all are made, those on a tab page not shown yet when the page first shows, and those
// a player's action changes once when it ends, however often it changes them (or before a
// window paints while it runs, behind a message box).
bool FrontEnd::fitDeferred(Mirror& m) {
    if (!realising_ && !onHiddenPage(m) && !holdingFits()) return false;
    m.fitPending = true;
    if (holdingFits()) fitsHeld_ = true;
    return true;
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

}  // namespace qelm::qt
