// The Qt platform's real dialogs, answered by the test as a user would, and a print job drawn
// into a file.

#include <QApplication>
#include <QFile>
#include <QFontDialog>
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
    const Case cases[] = {
        {tk::Buttons::OkCancel, Act::Ok, tk::Answer::Ok},        {tk::Buttons::OkCancel, Act::Cancel, tk::Answer::Cancel},
        {tk::Buttons::OkCancel, Act::Escape, tk::Answer::Cancel}, {tk::Buttons::YesNoCancel, Act::Yes, tk::Answer::Yes},
        {tk::Buttons::YesNoCancel, Act::No, tk::Answer::No},      {tk::Buttons::YesNoCancel, Act::Cancel, tk::Answer::Cancel},
        {tk::Buttons::YesNoCancel, Act::Escape, tk::Answer::Cancel},
    };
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

}  // namespace
