#include "qt/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace qelm::qt::widgets {

WindowWidget::WindowWidget(QSize outerSize, bool closeBox, std::optional<QPoint> home)
    : client_(new QWidget), outer_(outerSize), place_(home) {
    if (!closeBox) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint);
    }
    setCentralWidget(client_);
    resize(outer_);
}

// A window paints at an update request: for a change, and once it is shown (before the window
// system exposes it).
bool WindowWidget::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && beforePaint) beforePaint();
    return QMainWindow::event(event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The program decides whether the window hides; it tells so through the model.
    event->ignore();
    if (onClose) onClose();
}

namespace {
// The frame the window manager last gave one of the program's windows: it frames them alike, so
// a window shown for the first time is sized and placed for it before it shows, and painted
// once, at its size.
QMargins lastFrame;
// The frame it last gave a maximized one (openbox: no border but the title bar).
QMargins maximizedFrame;
}  // namespace

void WindowWidget::showPlaced() {
    const QRect area = screen()->availableGeometry();
    QPoint at = place_.value_or(area.center() - QPoint(outer_.width() / 2, outer_.height() / 2));
    // Wholly inside the area; a window larger than it keeps its top-left corner inside.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer_.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer_.height())));
    place_ = at;
    // The window itself is put inside the frame it will have, at the size it had (a player may
    // have made it larger). Only before any window has been framed is the window manager told
    // where the frame goes, and the window fitted once it is framed: Qt tells it the frame's
    // corner only for a window not resized since it was made.
    // A window closed maximized is put at its place with the size it had before it was
    // maximized, then shown maximized: restored, it goes back there.
    if (fitted_) {
        const QSize normal = closedMaximized_ && normalSize_.isValid() ? normalSize_ : size();
        setGeometry(QRect(at + QPoint(fittedFrame_.left(), fittedFrame_.top()), normal));
    } else if (!lastFrame.isNull()) {
        fitTo(lastFrame);
    } else {
        move(at);
    }
    if (closedMaximized_) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    closedMaximized_ = false;
    show();
}

bool WindowWidget::maximizedNow() const {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return true;
    if (!windowHandle()) return false;
    // At a scale that is no whole number the frame and the area round apart by a pixel or two.
    constexpr int kRounding = 2;
    const QRect frame = windowHandle()->frameGeometry(), area = screen()->availableGeometry();
    return std::abs(frame.left() - area.left()) <= kRounding && std::abs(frame.top() - area.top()) <= kRounding &&
           std::abs(frame.right() - area.right()) <= kRounding && std::abs(frame.bottom() - area.bottom()) <= kRounding;
}

void WindowWidget::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The place and size it had before the window manager maximized it, as Qt kept them.
    if (event->type() == QEvent::WindowStateChange && isVisible() && fitted_ && (windowState() & Qt::WindowMaximized) &&
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const QRect normal = normalGeometry();
        if (normal.isValid() && normal.size() != size()) {
            place_ = normal.topLeft() - QPoint(fittedFrame_.left(), fittedFrame_.top());
            normalSize_ = normal.size();
        }
    }
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        for (const int ms : {100, 300, 1000}) QTimer::singleShot(ms, this, [this] { noteMaximizedFrame(); });
}

void WindowWidget::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // Where the frame was, from the window's last known place and the frame it was fitted to.
    // The window system is not asked for the frame: the window is already on its way off the
    // screen, and a window manager that has taken its frame away by then would report the
    // window's own corner as the frame's, so that the window crept by its frame at each opening.
    // A maximized window keeps the place and size it had before; it opens again maximized.
    if (event->spontaneous() || !fitted_ || !windowHandle()) return;
    closedMaximized_ = maximizedNow();
    if (closedMaximized_) return;
    place_ = windowHandle()->position() - QPoint(fittedFrame_.left(), fittedFrame_.top());
    normalSize_ = size();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager tells the frame only once it has framed the window.
    QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // While it is still framing the window it may report a frame that is none (negative, or as
    // large as the window).
    const bool aFrame = m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 &&
                        m.left() + m.right() < outer_.width() && m.top() + m.bottom() < outer_.height();
    if (!aFrame || m.isNull()) return;
    // A maximized window has the frame the window manager gives a maximized window, and the
    // size it gives it. Restored, it is told of its new place before of its new frame: on a busy
    // machine it moves for a moment still inside the maximized window's frame, which fitted to,
    // would leave it larger than it was by the borders, and every window opened after it too.
    if (maximizedNow()) {
        noteMaximizedFrame();
        return;
    }
    if (fitted_ && m == maximizedFrame) return;
    lastFrame = m;
    if (!fitted_ || m != fittedFrame_) fitTo(m);
}

void WindowWidget::noteMaximizedFrame() {
    if (!windowHandle() || !maximizedNow()) return;
    const QMargins m = windowHandle()->frameMargins();
    // On a busy machine the window system may still name the frame the window had before it was
    // maximized: that frame is the one it is fitted to, and taken for the maximized one, the
    // maximized frame it then moves in for a moment once restored would be fitted to, and the
    // size the player gave it lost.
    if (fitted_ && m == fittedFrame_) return;
    if (m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && !m.isNull()) maximizedFrame = m;
}

void WindowWidget::fitTo(QMargins frame) {
    fitted_ = true;
    fittedFrame_ = frame;
    const QSize inner(outer_.width() - frame.left() - frame.right(), outer_.height() - frame.top() - frame.bottom());
    if (!inner.isValid()) return;
    if (!maximizedNow()) normalSize_ = inner;
    // Never smaller than its own size, which its controls fill: a player may only make it larger.
    setMinimumSize(inner);
    // Placed with its size: a resize alone would send the window back to where the window
    // system last said it was, and while a window manager frames a window it reports it for a
    // moment at the screen's corner, inside a frame it is still building.
    setGeometry(QRect(place_.value_or(pos()) + QPoint(frame.left(), frame.top()), inner));
}

void Label::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void Label::paintEvent(QPaintEvent* event) {
    if (!picture_.isNull()) {
        QPainter p(this);
        p.drawPixmap(rect(), picture_);
    }
    QLabel::paintEvent(event);
}

QRect GroupBox::frameRect() const {
    const int top = fontMetrics().height() / 2;
    return QRect(0, top, width(), height() - top);
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // An etched line: a shadow line with a light line one pixel to its lower right.
    const QRect r = frameRect().adjusted(0, 0, -2, -2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.translated(1, 1));
    if (title().isEmpty()) return;
    const QFontMetrics m = fontMetrics();
    const QString shown = shownCaption(title());
    const QRect caption(kCaptionIndent, 0,
                        std::min(m.horizontalAdvance(shown) + 4, std::max(0, width() - 2 * kCaptionIndent)), m.height());
    p.fillRect(caption, palette().color(backgroundRole()));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

QFont rowFont(const QListWidget* list, int row) {
    const QListWidgetItem* item = list->item(row);
    return item && item->data(Qt::FontRole).isValid() ? item->font() : list->font();
}

namespace {

// The width of a list box's row's text (from 0), in the font the row is drawn in.
int rowWidth(const QListWidget* list, int row) {
    return QFontMetrics(rowFont(list, row)).horizontalAdvance(list->item(row)->text());
}

class ListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Every row as wide as the widest (the rows are of one size): a list narrower than
        // its widest row scrolls sideways, and no row is drawn elided.
        const auto* list = dynamic_cast<const ListBox*>(option.widget);
        const int width = list ? list->widestRow() : QStyledItemDelegate::sizeHint(option, index).width();
        return {width, ListBox::rowHeight(option.font)};
    }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new ListRowDelegate(this));
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    widest_ = -1;
    QListWidget::rowsInserted(parent, start, end);
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    widest_ = -1;
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    widest_ = -1;
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}

void ListBox::reset() {
    widest_ = -1;
    QListWidget::reset();
}

int ListBox::widestRow() const {
    if (widest_ < 0) {
        // A row's text and the margins the style draws it with, as the delegate measures one row.
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        widest_ = 0;
        for (int k = 0; k < count(); ++k) widest_ = std::max(widest_, rowWidth(this, k) + margins);
    }
    return widest_;
}

void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) widest_ = -1;
    QListWidget::changeEvent(event);
}

int ListBox::rowHeight(const QFont& font) {
    const QFontInfo info(font);
    const int size = info.pixelSize() > 0 ? info.pixelSize() : QFontMetrics(font).ascent();
    return std::min(QFontMetrics(font).height(), static_cast<int>(std::lround(size * 1.2)));
}

void DropDownBox::showPopup() {
    // The open list's view marks the first row as it takes the focus unless it was told its
    // current row since its rows were last filled.
    if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

bool DropDownBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress && findRow) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QString text = key->text();
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::NoModifier;
        if (plain && !text.isEmpty() && text[0].isPrint() && key->key() != Qt::Key_Space) {
            // A character the rule cannot carry finds nothing; Qt's own search never runs.
            const int row = text.size() == 1 && text[0].unicode() < 0x80
                                ? findRow(static_cast<char>(text[0].unicode()), view()->currentIndex().row())
                                : -1;
            if (row >= 0) view()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setElideMode(Qt::ElideNone);
}

int TabControlWidget::pageTop() const { return bar_->sizeHint().height(); }

QWidget* TabControlWidget::addPage(const QString& caption) {
    captions_ << caption;
    bar_->addTab(caption);
    fitCaptions();
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    page->hide();
    bar_->raise();
    return page;
}

void TabControlWidget::setCaption(int tab, const QString& caption) {
    if (tab < 0 || tab >= captions_.size()) return;
    captions_[tab] = caption;
    fitCaptions();
}

void TabControlWidget::fitCaptions() {
    auto show = [this](bool padded) {
        for (int k = 0; k < captions_.size(); ++k) {
            const QString text = padded ? captions_[k] : captions_[k].trimmed();
            if (bar_->tabText(k) != text) bar_->setTabText(k, text);
        }
    };
    show(true);
    if (bar_->sizeHint().width() > width()) show(false);
}

void TabControlWidget::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, pageTop() - 1, width(), height() - pageTop() + 1);
    frame.tabBarSize = bar_->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControlWidget::resizeEvent(QResizeEvent*) {
    fitCaptions();
    bar_->setGeometry(0, 0, width(), pageTop());
    for (QObject* child : children()) {
        auto* page = qobject_cast<QWidget*>(child);
        if (page && page != bar_) page->setGeometry(rect());
    }
}

UpDownWidget::UpDownWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    const std::pair<QToolButton*, bool> arrows[] = {{up_, true}, {down_, false}};
    for (auto [button, up] : arrows) {
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, this, [this, up = up] {
            if (onStep) onStep(up);
        });
    }
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

namespace {

// An icon of the style made when it is first drawn or measured. The menu bar asks for its
// overflow button's icon as soon as it is made, and reading that icon's pictures loads every
// image format plugin to ask which one reads them: work at start for a button that shows only
// when the menus do not fit.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make_(std::move(make)) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return made_ && icon_.isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (!made_) {
            icon_ = make_();
            made_ = true;
        }
        return icon_;
    }
    std::function<QIcon()> make_;
    QIcon icon_;
    bool made_ = false;
};

// The focus mark: a ring along the edges of the focused control, two pixels wide inside the
// one-pixel border of an edit box, list or drop-down list (which it covers too), or inside
// the border of a button or tab, which it leaves; in black or white, whichever stands out
// more from the colours on either side of it (at least 4.5:1 against any one colour).
constexpr int kMarkWidth = 2;
constexpr int kBorderWidth = 1;

double luminance(const QColor& c) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor markColour(const QColor& inside, const QColor& outside) {
    const QColor black(Qt::black), white(Qt::white);
    const double onBlack = std::min(contrast(black, inside), contrast(black, outside));
    const double onWhite = std::min(contrast(white, inside), contrast(white, outside));
    return onBlack >= onWhite ? black : white;
}

// What shows around a control: its parent's background.
QColor behind(const QWidget* w) {
    const QWidget* parent = w ? w->parentWidget() : nullptr;
    return parent ? parent->palette().color(parent->backgroundRole()) : QColor(Qt::gray);
}

void drawMark(QPainter* p, const QRect& ring, const QColor& colour, int width = kMarkWidth) {
    const QRect r = ring.normalized();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p->fillRect(QRect(r.left(), r.bottom() + 1 - width, r.width(), width), colour);
    p->fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p->fillRect(QRect(r.right() + 1 - width, r.top(), width, r.height()), colour);
    p->restore();
}

// The mark over a control's border and along its field's edge.
void drawBorderMark(QPainter* p, const QRect& rect, const QColor& field, const QWidget* w) {
    drawMark(p, rect, markColour(field, behind(w)), kBorderWidth + kMarkWidth);
}

// A scroll area (list, multi-line edit) keeps a frame as wide as its border and the mark, so
// that its rows never cover the mark.
bool framesScrolling(const QWidget* w) { return qobject_cast<const QAbstractScrollArea*>(w) != nullptr; }

class FocusMarkStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* o, const QWidget* w) const override {
        if (o || (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(icon, o, w);
        return QIcon(new DeferredIcon([icon, base = QPointer<QStyle>(baseStyle()), widget = QPointer<const QWidget>(w)] {
            return base ? base->standardIcon(icon, nullptr, widget.data()) : QIcon();
        }));
    }
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        Marked marked(o);
        QProxyStyle::drawPrimitive(e, o, p, w);
        if (e == PE_PanelLineEdit && focused(o, w)) drawBorderMark(p, o->rect, o->palette.color(QPalette::Base), w);
    }
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        Marked marked(o);
        if (e == CE_ShapedFrame && framesScrolling(w)) {
            drawScrollingFrame(o, p, w);
            return;
        }
        QProxyStyle::drawControl(e, o, p, w);
        if ((e == CE_PushButton || e == CE_TabBarTab) && focused(o, w)) {
            const QColor face = o->palette.color(e == CE_PushButton ? QPalette::Button : QPalette::Window);
            drawMark(p, o->rect.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth), markColour(face, face));
        } else if ((e == CE_RadioButton || e == CE_CheckBox) && focused(o, w)) {
            drawMark(p, o->rect, markColour(o->palette.color(w->backgroundRole()), behind(w)));
        }
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override {
        Marked marked(o);
        QProxyStyle::drawComplexControl(c, o, p, w);
        if (c == CC_ComboBox && focused(o, w)) drawBorderMark(p, o->rect, o->palette.color(QPalette::Button), w);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_DefaultFrameWidth && framesScrolling(w)) return kBorderWidth + kMarkWidth;
        // Tabs as wide as their caption and a narrow margin, as a tab control sizes them: the
        // captions of a row of tabs were padded with blanks to fill exactly the control's
        // width, and the style's own wide margins would push the last tabs off the row.
        if (m == PM_TabBarTabHSpace && w && dynamic_cast<const TabControlWidget*>(w->parentWidget()))
            return 2 * TabControlWidget::kTabMargin;
        return QProxyStyle::pixelMetric(m, o, w);
    }

private:
    // A scroll area's frame: its border in the style's colour, and inside it the field up to
    // the rows, which the mark covers when it has the focus. Drawn as whole pixels of the
    // screen: at a scale such as 1.5 the style's own line along the right or the bottom edge
    // (or the top or left edge of a control at an odd place) falls between the screen's pixels
    // onto the one past the control, and is lost.
    void drawScrollingFrame(const QStyleOption* o, QPainter* p, const QWidget* w) const {
        const QColor field = o->palette.color(QPalette::Base);
        drawMark(p, o->rect, field, kBorderWidth + kMarkWidth);
        if (const QColor border = borderColour(o, w); border.isValid()) drawMark(p, o->rect, border, kBorderWidth);
        if (focused(o, w)) drawBorderMark(p, o->rect, field, w);
    }

    // The colour the style draws a frame's border in (none for a control without a border):
    // read from a small frame it draws at scale 1, where its line is whole.
    QColor borderColour(const QStyleOption* o, const QWidget* w) const {
        constexpr int kProbe = 5;
        QImage probe(kProbe, kProbe, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        {
            QPainter painter(&probe);
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(o)) {
                QStyleOptionFrame small = *frame;
                small.rect = probe.rect();
                QProxyStyle::drawControl(CE_ShapedFrame, &small, &painter, w);
            }
        }
        const QColor border = probe.pixelColor(0, kProbe / 2);
        return border.alpha() == 0 ? QColor() : border;
    }

    // The control being drawn has the focus (an item or part drawn for it does not count).
    static bool focused(const QStyleOption* o, const QWidget* w) {
        return o && w && (o->state & State_HasFocus) && w->hasFocus();
    }

    // A focused control's option says the focus came by the keyboard while it is drawn. The
    // option belongs to the caller's drawing code, which gets it back as it was.
    struct Marked {
        QStyleOption* option;
        QStyle::State saved;
        explicit Marked(const QStyleOption* o)
            : option(const_cast<QStyleOption*>(o)), saved(o ? o->state : QStyle::State()) {
            if (option && (saved & State_HasFocus)) option->state |= State_KeyboardFocusChange;
        }
        ~Marked() {
            if (option) option->state = saved;
        }
        Marked(const Marked&) = delete;
        Marked& operator=(const Marked&) = delete;
    };
};

}  // namespace

void installFocusMarkStyle() {
    if (!dynamic_cast<FocusMarkStyle*>(QApplication::style())) QApplication::setStyle(new FocusMarkStyle);
}

QPixmap readPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    return image.isNull() ? QPixmap(path) : QPixmap::fromImage(std::move(image));
}

QString shownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == u'&' && ++k == caption.size()) break;  // a mark: the next character shows
        shown += caption[k];
    }
    return shown;
}

namespace {

// Calls `f` with each word of a text, its words being the runs between blanks, tabs and line
// breaks: a line of a label that wraps begins and ends with one.
template <class F>
void forEachWord(const QString& text, F&& f) {
    constexpr auto isBreak = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype start = 0;
    for (qsizetype k = 0; k <= text.size(); ++k) {
        if (k < text.size() && !isBreak(text[k])) continue;
        if (k > start) f(text.mid(start, k - start));
        start = k + 1;
    }
}

// The width of the widest word of a text.
int widestWord(const QString& text, const QFontMetrics& m) {
    int widest = 0;
    forEachWord(text, [&](const QString& word) { widest = std::max(widest, m.horizontalAdvance(word)); });
    return widest;
}

// Lengths measured in a control's font, taken as they would be in a smaller or narrower form
// of its face: widths times `across`, heights times `down`, against the room times `slack`.
// As it is (all ones) it compares the lengths themselves.
struct Scaled {
    double across = 1.0, down = 1.0, slack = 1.0;
    bool wider(int width, int room) const { return width * across > room * slack; }
    bool taller(int height, int room) const { return height * down > room * slack; }
};

bool wholeCaption(const QWidget* w, const Scaled& s) {
    const QFontMetrics m(w->font());
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty()) return true;
        // A text as wide as one line has no word wider than the line: the blanks between its
        // words are wider than any kerning beside them. Only a text that wraps into lines the
        // label holds is measured word by word. (Laid out in a label wider by as much as its
        // letters are to be narrower, a text breaks into the lines it would in those letters.)
        const int room = label->contentsRect().width();
        const int wrapWidth = static_cast<int>(label->width() * s.slack / s.across);
        if (s.taller(label->heightForWidth(wrapWidth), label->height())) return false;
        return !s.wider(m.horizontalAdvance(text), room) || !s.wider(widestWord(text, m), room);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QString text = button->text();
        if (text.isEmpty()) return true;
        text = shownCaption(text);
        int room = button->width() - 4;
        if (button->isCheckable()) {
            QStyleOptionButton o;
            o.initFrom(button);
            const bool radio = button->inherits("QRadioButton");
            const QStyle* style = button->style();
            room =
                button->width() -
                style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &o, button) -
                style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &o,
                                   button);
        }
        return !s.wider(m.horizontalAdvance(text), room) && !s.taller(m.height(), button->height());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return !s.wider(m.horizontalAdvance(shownCaption(group->title())), group->width() - 2 * GroupBox::kCaptionIndent);
    return true;
}

// A font's letter width in percent: a font that asks for none has its face's own.
int stretchOf(const QFont& font) { return font.stretch() == QFont::AnyStretch ? 100 : font.stretch(); }

}  // namespace

bool showsWholeCaption(const QWidget* w) { return wholeCaption(w, {}); }

void keepInkInside(QLabel* label, const QFont& font) {
    const QFontMetricsF m(font);
    qreal left = 0, right = 0;
    forEachWord(label->text(), [&](const QString& word) {
        const QRectF ink = m.boundingRect(word);
        left = std::max(left, -ink.left());
        right = std::max(right, ink.right() - m.horizontalAdvance(word));
    });
    const QMargins inset(kTextInset + static_cast<int>(std::ceil(left)), 0,
                         kTextInset + static_cast<int>(std::ceil(right)), 0);
    if (label->contentsMargins() != inset) label->setContentsMargins(inset);
}

bool mightShowWholeCaptionIn(const QWidget* w, const QFont& font) {
    const QFont& now = w->font();
    if (now.pixelSize() <= 0 || font.pixelSize() <= 0) return true;
    const double down = static_cast<double>(font.pixelSize()) / now.pixelSize();
    const double across = down * stretchOf(font) / stretchOf(now);
    return wholeCaption(w, {.across = across, .down = down, .slack = kScaledCaptionSlack});
}

int rowRoom(const QListWidget* list) {
    // A row's text is drawn inside the row less the focus frame's margin either side. Worked
    // out from the list's size, which a hidden list's viewport does not follow yet: its frame,
    // and a scroll bar when its rows are more than its height holds.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int inside = list->height() - 2 * list->frameWidth();
    const bool scrolls = list->count() * ListBox::rowHeight(list->font()) > inside;
    return list->width() - 2 * list->frameWidth() - 2 * margin -
           (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0);
}

QStringList rowsWiderThanList(const QWidget* w) {
    QStringList cut;
    if (auto* list = qobject_cast<const QListWidget*>(w)) {
        const int room = rowRoom(list);
        for (int k = 0; k < list->count(); ++k)
            if (rowWidth(list, k) > room) cut << list->item(k)->text();
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(combo);
        o.editable = combo->isEditable();
        // The chosen row is drawn in the box's edit field less a pixel either side, clipped
        // there: beside the arrow, not under it.
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, combo).width() - 2;
        const QFontMetrics m(w->font());
        for (int k = 0; k < combo->count(); ++k)
            if (m.horizontalAdvance(combo->itemText(k)) > room) cut << combo->itemText(k);
    }
    return cut;
}

QStringList rowsCutWhenShown(QComboBox* combo) {
    QStringList cut;
    const QSignalBlocker quiet(combo);
    const int chosen = combo->currentIndex();
    const QSize size = combo->size();
    constexpr int kWider = 400;  // room for any row beside the arrow
    auto shown = [combo, &size](int row, int wider) {
        combo->setCurrentIndex(row);
        combo->resize(size.width() + wider, size.height());
        return combo->grab().toImage();
    };
    const QImage blank = shown(-1, kWider);
    for (int row = 0; row < combo->count(); ++row) {
        if (combo->itemText(row).isEmpty()) continue;
        // Where the row's letters end in a box wide enough for it: the last column that differs
        // from the empty box.
        const QImage whole = shown(row, kWider);
        int end = -1;
        for (int x = 0; x < whole.width(); ++x)
            for (int y = 0; y < whole.height() && end < x; ++y)
                if (whole.pixel(x, y) != blank.pixel(x, y)) end = x;
        // The box as it is shows the same up to there.
        const QImage inBox = shown(row, 0);
        bool same = end < inBox.width();
        for (int x = 0; same && x <= end; ++x)
            for (int y = 0; same && y < inBox.height(); ++y) same = inBox.pixel(x, y) == whole.pixel(x, y);
        if (!same) cut << combo->itemText(row);
    }
    combo->resize(size);
    combo->setCurrentIndex(chosen);
    return cut;
}

QStringList cutRows(const QWidget* w) {
    // A list box shows every row whole, a row wider than the list by scrolling sideways.
    auto* list = qobject_cast<const QListWidget*>(w);
    if (list && dynamic_cast<const ListBox*>(list) && list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return {};
    return rowsWiderThanList(w);
}

}  // namespace qelm::qt::widgets
