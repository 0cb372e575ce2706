#include "qt/widgets.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWindow>

namespace qelm::qt {

WindowWidget::WindowWidget(QSize outerSize, bool closeBox) : client_(new QWidget), outer_(outerSize) {
    if (!closeBox) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    }
    setCentralWidget(client_);
    resize(outer_);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The program decides whether the window hides; it tells so through the model.
    event->ignore();
    if (onClose) onClose();
}

void WindowWidget::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitOuterSize();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitOuterSize();  // a window manager tells its frame only once it has placed the window
}

// Makes the outer size the window's size once its frame is known; a size the user gave the
// window later stays.
void WindowWidget::fitOuterSize() {
    const QMargins m = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (fitted_ && m == fittedFrame_) return;
    fitted_ = true;
    fittedFrame_ = m;
    const QSize inner(outer_.width() - m.left() - m.right(), outer_.height() - m.top() - m.bottom());
    if (inner.isValid() && inner != size()) resize(inner);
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

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
}

int TabControlWidget::pageTop() const { return bar_->sizeHint().height(); }

QWidget* TabControlWidget::addPage(const QString& caption) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    page->hide();
    bar_->raise();
    return page;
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

}  // namespace qelm::qt
