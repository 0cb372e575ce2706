#include "qt/qt_platform.h"

#include <QApplication>
#include <QFontDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>

#include "qt/convert.h"
#include "qt/message_box.h"

namespace qelm::qt::qt_platform {
namespace {
constexpr int kPrintResolution = 300;

// The face of the plain printout, which the program leaves to the printer's side: the sheet's
// columns are lined up with blanks, so a fixed-pitch face, sized so that its widest table (the
// skills, 95 characters) fits the width of a letter or A4 page.
const tk::Font& plainPrintoutFont() {
    static const tk::Font font{"Courier New", 9, 0};
    return font;
}
}  // namespace

QtPlatform::QtPlatform() : font_(plainPrintoutFont()) {}
QtPlatform::~QtPlatform() = default;

tk::Answer QtPlatform::messageBox(const std::string& text, const std::string& title, tk::Buttons buttons) {
    const auto box = makeMessageBox(text, title, buttons, QApplication::activeWindow());
    switch (box->exec()) {
        case QMessageBox::Ok: return tk::Answer::Ok;
        case QMessageBox::Yes: return tk::Answer::Yes;
        case QMessageBox::No: return tk::Answer::No;
        default: return tk::Answer::Cancel;
    }
}

std::string QtPlatform::choosePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return {};
    std::string name = printer->printerName().toStdString();
    if (name.empty()) name = printer->outputFileName().toStdString();  // printing to a file
    if (name.empty()) name = "Printer";
    printer_ = std::move(printer);
    font_ = plainPrintoutFont();  // a chosen face serves the one printout it was chosen for
    return name;
}

std::optional<tk::FontChoice> QtPlatform::chooseFont() {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, QApplication::font(), QApplication::activeWindow());
    if (!ok) return std::nullopt;
    const int attributes = (f.bold() ? tk::attr::Bold : 0) | (f.italic() ? tk::attr::Italic : 0) |
                           (f.underline() ? tk::attr::Underline : 0) | (f.strikeOut() ? tk::attr::StrikeOut : 0);
    return tk::FontChoice{f.family().toStdString(), f.pointSize() > 0 ? f.pointSize() : 10, attributes};
}

void QtPlatform::setPrinterFont(const std::string& face, int points, int attributes) {
    font_ = tk::Font{face, points, attributes};
    if (painter_) painter_->setFont(printerFont());
}

QFont QtPlatform::printerFont() const {
    QFont font = deviceFont(font_);
    if (font_ == plainPrintoutFont()) {
        // Where the machine lacks the face, a free face of the same widths, or another
        // fixed-pitch face: the platform's nearest face to a missing one is often proportional.
        font.setFamilies({font.family(), QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                          QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}

void QtPlatform::startPrintJob(const std::string& name) {
    if (!printer_) return;
    printer_->setDocName(qstr(name));
    // Positions and line steps of the print jobs are laid out in units of 1/300 inch.
    printer_->setResolution(kPrintResolution);
    pagesDrawn_ = 0;
    pageOpen_ = false;
}

void QtPlatform::startPage() {
    if (!printer_) return;
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            return;
        }
    } else if (pagesDrawn_ > 0) {
        printer_->newPage();
    }
    painter_->setFont(printerFont());
    shift_ = 0;
    firstRowTop_ = -1;
    pageOpen_ = true;
}

void QtPlatform::setPenPos(int x, int y) {
    penX_ = x;
    penY_ = y;
}

int QtPlatform::rowPitch() const { return std::max(tk::kPrintLineStep, painter_->fontMetrics().lineSpacing()); }

// The pen position is the top-left corner of the text, in the printer's own units (1/300 inch
// across). A line wider than the paper goes on in the rows below, each carried-over row
// starting under the line's first character that is not a blank, and moves the lines after
// it down; a row that would run past the foot of the paper begins a new sheet. The text
// itself is never cut.
void QtPlatform::drawText(const std::string& text) {
    if (!painter_ || !pageOpen_) return;
    const QString line = qstr(text);
    const QFontMetrics metrics = painter_->fontMetrics();
    const int pitch = rowPitch();
    const int paperWidth = painter_->device()->width(), paperHeight = painter_->device()->height();
    const int width = std::max(1, paperWidth - penX_);
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == u' ') ++blanks;
    int indent = metrics.horizontalAdvance(line.left(blanks));
    if (indent > width / 2) indent = 0;  // the carried-over rows keep room for their text

    QTextLayout layout(line, painter_->font(), painter_->device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList rows;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(rows.isEmpty() ? width : width - indent);
        rows << line.mid(row.textStart(), row.textLength());
    }
    layout.endLayout();
    if (rows.isEmpty()) rows << line;

    int top = penY_ * pitch / tk::kPrintLineStep + shift_;
    if (firstRowTop_ < 0) firstRowTop_ = top;
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (top + pitch > paperHeight && top > firstRowTop_) {
            printer_->newPage();
            shift_ += firstRowTop_ - top;
            top = firstRowTop_;
        }
        painter_->drawText(QPoint(penX_ + (k == 0 ? 0 : indent), top + metrics.ascent()), rows[k]);
        top += pitch;
    }
    shift_ += static_cast<int>(rows.size() - 1) * pitch;
}

void QtPlatform::endPage() {
    if (!pageOpen_) return;
    pageOpen_ = false;
    ++pagesDrawn_;
}

void QtPlatform::endPrintJob() {
    if (painter_) painter_->end();
    painter_.reset();
    pageOpen_ = false;
}

void QtPlatform::releasePrinter() {
    endPrintJob();
    printer_.reset();
}

}  // namespace qelm::qt::qt_platform
