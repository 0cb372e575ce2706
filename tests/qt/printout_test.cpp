// The Character Preview's two print commands on the real printer dialogs, printing a random
// Fighter's sheet into a PDF file: what is on the paper, read back from the file with
// pdftotext (poppler-utils).

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "named_draws.h"
#include "qt/front_end.h"
#include "qt/qt_platform.h"
#include "random/generator_window.h"
#include "rules/rules_tables.h"
#include "sheet/preview_window.h"
#include "shell/main_window.h"
#include "shell/startup.h"

#include "pdf_text.h"

namespace {

namespace fs = std::filesystem;
using qelm::qt::FrontEnd;
using qelm::qt::QtPlatform;
using qelm::qt_test::Printout;
using qelm::qt_test::readPdf;
using qelm::qt_test::Row;

constexpr const char* kChosenFace = "DejaVu Serif";

// A random human Fighter in the Character Preview, printed by the Qt platform: the test answers
// the real dialogs as the player would, and the printer it picks prints into a PDF file. The
// fighter is chosen in the generator's class list and its race queued by name after its six
// rolls of 3d6 (5, 16, 7, 8, 11, 13), so that no race or class added to the tables changes it: a
// human takes a feat more than the others, which makes the line of feats wider than the paper.
class PrintoutTest : public ::testing::Test {
protected:
    PrintoutTest() : app(platform, fs::path(folder.path().toStdString())), front(app.ui) {
        app.random.seed(7);
        for (int die : {1, 1, 3, 5, 5, 6, 4, 1, 2, 2, 2, 4, 1, 6, 4, 5, 3, 5}) app.random.script(die);
        app.random.script(
            qelm::scenario::raceDrawValue(qelm::scenario::kUseLogicRow, qelm::ClassCode::Fighter, qelm::Race::Human));
        qelm::startProgram(app);
        app.ui.openWindow(qelm::mainWindow);
        app.ui.userClick(qelm::mainWindowControls.createRandomButton);
        app.ui.userChoose(qelm::generatorControls.logicList, qelm::scenario::kUseLogicRow);
        app.ui.userChoose(qelm::generatorControls.classList, qelm::classRowNumber(qelm::ClassCode::Fighter));
        app.ui.userClick(qelm::generatorControls.generateButton);
        app.ui.userClick(qelm::generatorControls.previewButton);
    }

    static constexpr std::size_t kManyFeats = 9, kWiderThanPaper = 200;

    // Chooses a print command from the preview's "Character" menu and answers every dialog it
    // shows: OK in the warning, a PDF file as the printer, `face` at 20 points, bold, in the
    // font dialog. Gives what the file holds.
    Printout print(const char* item, const QString& face = {}) {
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        QFile::remove(pdf);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                shown << box->windowTitle();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (auto* printer = qobject_cast<QPrintDialog*>(dialog)) {
                // This machine's printer is a file: the dialog's "Output file" names it.
                auto* file = printer->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* buttons = printer->findChild<QDialogButtonBox*>();
                if (!file || !buttons) return printer->reject();
                file->clear();
                QTest::keyClicks(file, pdf);
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            } else if (auto* font = qobject_cast<QFontDialog*>(dialog)) {
                QFont chosen(face, 20);
                chosen.setBold(true);
                font->setCurrentFont(chosen);
                font->accept();
            }
        });
        answer.start(20);
        QAction* action = front.action(item);
        EXPECT_NE(action, nullptr);
        if (action) action->trigger();
        answer.stop();
        EXPECT_TRUE(QFile::exists(pdf)) << item;
        return readPdf(pdf);
    }

    // The names of the character's feats, as its sheet lists them.
    std::vector<std::string> featNames() const {
        std::vector<std::string> names;
        for (int k = 1; k <= 10; ++k)
            if (app.ch.feats.featSlots[k].name.size() > 1) names.push_back(app.ch.feats.featSlots[k].name);
        return names;
    }
    // The feats one after another, as one line.
    std::string featLine() const {
        std::string line;
        for (const std::string& feat : featNames()) line += feat + ", ";
        return line;
    }

    QTemporaryDir folder;
    QtPlatform platform;
    qelm::App app;
    FrontEnd front;
    QStringList shown;  // the titles of the message boxes answered
};

// Every feat is on the paper, and no row runs past an edge of the sheet, however long the
// line: a line wider than the paper goes on in the rows below it.
TEST_F(PrintoutTest, FightersSheetKeepsEveryFeatOnThePaper) {
    struct Case {
        const char* item;
        QString face;
    };
    const Case cases[] = {{"MenuItem_1706", {}}, {"MenuItem_1715", QString::fromLatin1(kChosenFace)}};
    ASSERT_EQ(app.random.scriptedLeft(), 0u) << "the queued dice were all drawn";
    ASSERT_EQ(app.ch.identity.race(), qelm::Race::Human);
    ASSERT_EQ(app.ch.classes.firstClass(), qelm::ClassCode::Fighter);
    const std::vector<std::string> feats = featNames();
    ASSERT_GE(feats.size(), kManyFeats);
    ASSERT_GT(featLine().size(), kWiderThanPaper) << "the feats' line is wider than the paper";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Printout printout = print(c.item, c.face);
        ASSERT_GT(printout.sheets, 0);
        // A name carried over to the next row reads whole; a face's ligatures read as their letters.
        const QString text = printout.text.simplified().normalized(QString::NormalizationForm_KC);
        for (const std::string& feat : feats)
            EXPECT_TRUE(text.contains(QString::fromStdString(feat))) << "missing on the paper: " << feat;
        ASSERT_FALSE(printout.rows.empty());
        for (const Row& row : printout.rows) {
            EXPECT_GE(row.xMin, 0) << row.text.toStdString();
            EXPECT_LE(row.xMax, printout.sheetWidth) << "runs off the sheet: " << row.text.toStdString();
            EXPECT_LE(row.yMax, printout.sheetHeight) << "runs off the foot: " << row.text.toStdString();
        }
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Warning!!!")));
}

// At 12 points the rows of the printout stand the face's own line spacing apart, so that they
// never touch; the plain printout keeps its lines 50 units (12 points) apart.
TEST_F(PrintoutTest, RowsStandTheFacesLineSpacingApart) {
    QFont face(QString::fromLatin1(kChosenFace));
    face.setPointSize(12);
    const double spacing =
        QFontMetricsF(face).lineSpacing() * 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    ASSERT_GT(spacing, 12.5) << "a face whose lines would touch at a 12-point pitch";
    struct Case {
        const char* item;
        QString face;
        double least;
    };
    const Case cases[] = {{"MenuItem_1715", QString::fromLatin1(kChosenFace), spacing - 0.2},
                          {"MenuItem_1706", {}, 11.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Printout printout = print(c.item, c.face);
        // The pitch between the rows that follow each other on a sheet.
        std::map<int, std::vector<double>> tops;
        for (const Row& row : printout.rows) tops[row.sheet].push_back(row.yMin);
        int pitches = 0;
        for (auto& [sheet, ys] : tops) {
            std::sort(ys.begin(), ys.end());
            for (std::size_t k = 1; k < ys.size(); ++k) {
                const double pitch = ys[k] - ys[k - 1];
                if (pitch < 0.5) continue;  // two rows of text side by side on one line
                EXPECT_GE(pitch, c.least) << "sheet " << sheet << " rows at " << ys[k - 1] << " and " << ys[k];
                ++pitches;
            }
        }
        EXPECT_GT(pitches, 20);
    }
}

}  // namespace
