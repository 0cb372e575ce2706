#include "qt/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

#include "qt/convert.h"

namespace qelm::qt {

int titleBarWidth(const QString& title) {
    // Window managers draw the title in a bold face of about the program's size, beside the
    // window's icon and its buttons (minimise, maximise, close), each about a title bar high.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics m(font);
    constexpr int kTitleBarItems = 5;  // the icon, three buttons and the margins
    return m.horizontalAdvance(title) + kTitleBarItems * (m.height() + 8);
}

std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, tk::Buttons buttons,
                                            QWidget* parent) {
    const bool yesNo = buttons == tk::Buttons::YesNoCancel;
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, qstr(title), qstr(text),
        yesNo ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Ok | QMessageBox::Cancel, parent);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setDefaultButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    // The box sizes itself to its text; a row as wide as the title keeps it from cutting that.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleBarWidth(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

}  // namespace qelm::qt
