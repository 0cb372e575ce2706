// The Qt platform's real dialogs, answered by the test as a user would, and a print job drawn
// into a file.

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "qt/qt_platform.h"

#include "pdf_text.h"

namespace {

using qelm::qt::QtPlatform;

// Runs `act` on the modal dialog of type D as soon as it is up.
template <class D>
void whenShown(std::function<void(D*)> act) {
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<D*>(QApplication::activeModalWidget()) != nullptr);
        act(qobject_cast<D*>(QApplication::activeModalWidget()));
    });
}

TEST(QtPlatformTest, MessageBoxesOfferTheirButtonsAndAnswer) {
    enum class Act { Ok, Cancel, Yes, No, Escape };
    struct Case {
        tk::Buttons buttons;
        Act act;
        tk::Answer expected;
    };
    // clang-format off
    const Case cases[] = {
        {tk::Buttons::OkCancel, Act::Ok, tk::Answer::Ok},        {tk::Buttons::OkCancel, Act::Cancel, tk::Answer::Cancel},
        {tk::Buttons::OkCancel, Act::Escape, tk::Answer::Cancel}, {tk::Buttons::YesNoCancel, Act::Yes, tk::Answer::Yes},
        {tk::Buttons::YesNoCancel, Act::No, tk::Answer::No},      {tk::Buttons::YesNoCancel, Act::Cancel, tk::Answer::Cancel},
        {tk::Buttons::YesNoCancel, Act::Escape, tk::Answer::Cancel},
    };
    // clang-format on
    QtPlatform platform;
    for (const Case& c : cases) {
        QString title, text;
        int buttonCount = 0;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            buttonCount = static_cast<int>(box->buttons().size());
            const QMessageBox::StandardButton press[] = {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Yes,
                                                         QMessageBox::No};
            if (c.act == Act::Escape) QTest::keyClick(box, Qt::Key_Escape);
            else QTest::mouseClick(box->button(press[static_cast<int>(c.act)]), Qt::LeftButton);
        });
        EXPECT_EQ(platform.messageBox("Exiting will cause loss of current character.\n\nContinue?", "Exit Program?",
                                      c.buttons),
                  c.expected);
        EXPECT_EQ(title, "Exit Program?");
        EXPECT_EQ(text, "Exiting will cause loss of current character.\n\nContinue?");
        EXPECT_EQ(buttonCount, c.buttons == tk::Buttons::OkCancel ? 2 : 3);
    }
}

TEST(QtPlatformTest, FontDialogGivesFaceSizeAndAttributes) {
    QtPlatform platform;
    whenShown<QFontDialog>([](QFontDialog* dialog) {
        QFont font("DejaVu Serif", 12);
        font.setBold(true);
        font.setUnderline(true);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    const auto chosen = platform.chooseFont();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->face, "DejaVu Serif");
    EXPECT_EQ(chosen->points, 12);
    EXPECT_EQ(chosen->attributes, tk::attr::Bold | tk::attr::Underline);

    whenShown<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(platform.chooseFont().has_value());
}

TEST(QtPlatformTest, PrintJobDrawsItsPagesOnTheChosenPrinter) {
    QtPlatform platform;
    whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(platform.choosePrinter(), "");
    EXPECT_EQ(platform.printer(), nullptr);

    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    whenShown<QPrintDialog>([&](QPrintDialog* dialog) { dialog->accept(); });
    EXPECT_FALSE(platform.choosePrinter().empty());
    ASSERT_NE(platform.printer(), nullptr);
    platform.printer()->setOutputFormat(QPrinter::PdfFormat);  // this machine's printer is a file
    platform.printer()->setOutputFileName(file);

    platform.setPrinterFont("Courier New", 10, 0);
    platform.startPrintJob("My Job, Copy ");
    EXPECT_EQ(platform.printer()->resolution(), 300);
    for (const char* page : {"First page", "Second page"}) {
        platform.startPage();
        for (int line = 0; line < 3; ++line) {
            platform.setPenPos(30, 60 + 50 * line);
            platform.drawText(page);
        }
        platform.endPage();
    }
    platform.endPrintJob();
    EXPECT_EQ(platform.printer()->docName(), "My Job, Copy ");
    platform.releasePrinter();
    EXPECT_EQ(platform.printer(), nullptr);

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2) << "one page per page";
}

// A page whose lines are wider than the paper and more than one sheet holds: each line goes on
// in the rows under it, indented under its first character, the lines below move down, and
// where the paper ends the page goes on on a sheet of its own; the next page starts a new
// sheet at the top. Nothing is lost and nothing runs off the paper.
TEST(QtPlatformTest, LinesWiderThanThePaperGoOnBelowAndOnTheNextSheet) {
    QtPlatform platform;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.pdf"));
    whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    ASSERT_FALSE(platform.choosePrinter().empty());
    platform.printer()->setOutputFormat(QPrinter::PdfFormat);
    platform.printer()->setOutputFileName(file);
    platform.startPrintJob("My Job, Copy ");
    platform.startPage();
    constexpr int kLines = 60;
    auto longLine = [](int n) {
        std::string line = "   Line" + std::to_string(n) + ":";
        for (int w = 0; w < 30; ++w) line += " word" + std::to_string(n) + "x" + std::to_string(w);
        return line;
    };
    for (int n = 0; n < kLines; ++n) {
        platform.setPenPos(30, 60 + 50 * n);
        platform.drawText(longLine(n));
    }
    platform.endPage();
    platform.startPage();
    platform.setPenPos(30, 60);
    platform.drawText("Second page");
    platform.endPage();
    platform.endPrintJob();
    platform.releasePrinter();

    const qelm::qt_test::Printout printout = qelm::qt_test::readPdf(file);
    ASSERT_GE(printout.sheets, 3) << "the first page goes on on more sheets";
    const QString text = printout.text.simplified();
    for (int n = 0; n < kLines; ++n)
        EXPECT_TRUE(text.contains(QString::fromStdString(longLine(n)).simplified()))
            << "line " << n << " whole, in order";
    double firstLeft = 1e9, carriedLeft = 1e9, secondPageTop = 1e9;
    for (const auto& row : printout.rows) {
        EXPECT_LE(row.xMax, printout.sheetWidth) << row.text.toStdString();
        EXPECT_LE(row.yMax, printout.sheetHeight) << row.text.toStdString();
        if (row.text.startsWith(QStringLiteral("Line"))) firstLeft = std::min(firstLeft, row.xMin);
        else if (row.text.startsWith(QStringLiteral("word"))) carriedLeft = std::min(carriedLeft, row.xMin);
        if (row.text == QStringLiteral("Second page")) {
            EXPECT_EQ(row.sheet, printout.sheets) << "the next page starts a sheet of its own";
            secondPageTop = row.yMin;
        }
    }
    EXPECT_NEAR(carriedLeft, firstLeft, 0.5) << "a carried-over row starts under the line's first character";
    for (const auto& row : printout.rows) {
        if (row.sheet == printout.sheets) {
            EXPECT_GE(row.yMin, secondPageTop);
        }
    }
}

// The plain printout lines its columns up with blanks: it is printed in a fixed-pitch face. A
// face chosen for "Print Character Using Fonts" serves that printout only.
TEST(QtPlatformTest, PlainPrintoutIsInAFixedPitchFace) {
    QtPlatform platform;
    QTemporaryDir dir;
    // Prints two lines to a PDF file and gives the names of the faces the file embeds.
    auto print = [&](const QString& name, const char* chosenFace) {
        const QString file = dir.filePath(name);
        whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        EXPECT_FALSE(platform.choosePrinter().empty());
        platform.printer()->setOutputFormat(QPrinter::PdfFormat);
        platform.printer()->setOutputFileName(file);
        if (chosenFace) platform.setPrinterFont(chosenFace, 12, 0);
        platform.startPrintJob("My Job, Copy ");
        platform.startPage();
        platform.setPenPos(30, 60);
        platform.drawText("Str:   9   -1 ");
        platform.setPenPos(30, 110);
        platform.drawText("Wis:   5   -3 ");
        platform.endPage();
        platform.endPrintJob();
        platform.releasePrinter();
        QFile pdf(file);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        QStringList faces;
        const QRegularExpression baseFont(QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/]+)"));
        for (const auto& m : baseFont.globalMatch(QString::fromLatin1(pdf.readAll()))) faces << m.captured(1);
        return faces.join(u' ');
    };
    // Whether the embedded face is fixed-pitch: the installed family of its name (a PDF names
    // it without blanks, with its style after a hyphen) gives "i" and "M" the same width.
    auto fixedPitch = [](const QString& faces) {
        for (const QString& face : faces.split(u' ', Qt::SkipEmptyParts)) {
            const QString name = face.section(u'-', 0, 0);
            for (const QString& family : QFontDatabase::families()) {
                if (family.section(QStringLiteral(" ["), 0, 0).remove(u' ').compare(name, Qt::CaseInsensitive) != 0)
                    continue;
                const QFontMetrics m{QFont(family)};
                return m.horizontalAdvance(QStringLiteral("iiii")) == m.horizontalAdvance(QStringLiteral("MMMM"));
            }
        }
        return false;
    };
    const QString plain = print("plain.pdf", nullptr);
    EXPECT_TRUE(fixedPitch(plain)) << "the plain printout: " << plain.toStdString();
    const QString chosen = print("fonts.pdf", "DejaVu Serif");
    EXPECT_TRUE(chosen.contains(QStringLiteral("DejaVuSerif"))) << chosen.toStdString();
    EXPECT_FALSE(fixedPitch(chosen)) << chosen.toStdString();
    const QString again = print("plain-again.pdf", nullptr);
    EXPECT_TRUE(fixedPitch(again)) << "the next plain printout: " << again.toStdString();
}

}  // namespace
