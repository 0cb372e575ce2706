// Character Preview Page 2 through the real widgets: the profile typed into its boxes is what
// the character holds.

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "program_widgets.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"

namespace {

class PageTwoTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    PageTwoTest() {
        app.ui.openWindow(qelm::mainWindow);
        app.ui.openWindow(qelm::characterPreviewWindow);
    }
    QLineEdit* box(std::string_view name) const { return qobject_cast<QLineEdit*>(front.widget(name)); }
};

// The page fills Height and Weight with 0; a player who clicks a box and types a number of as
// many digits as the box takes gets that number, in the box and in the character.
TEST_F(PageTwoTest, HeightAndWeightHoldEveryDigitTypedAfterTheZero) {
    QWidget* pageTwo = front.widget(qelm::characterPreviewControls.pageTwoButton);
    ASSERT_NE(pageTwo, nullptr);
    QTest::mouseClick(pageTwo, Qt::LeftButton);
    ASSERT_TRUE(app.ui.isOpen(qelm::previewPage2Window));
    const qelm::Identity& who = app.ch.identity;
    struct Case {
        std::string_view box;
        const char* typed;
        std::string shown;
        const int* held;
    };
    const Case cases[] = {
        {qelm::previewPage2Controls.heightBox, "65", "65", &who.heightInches},
        {qelm::previewPage2Controls.weightBox, "160", "160", &who.weightPounds},
        {qelm::previewPage2Controls.heightBox, "9999", "999", &who.heightInches},  // the fourth digit is one too many
    };
    for (const Case& c : cases) {
        QLineEdit* edit = box(c.box);
        ASSERT_NE(edit, nullptr) << c.box;
        // The box as the page fills it: the character's 0.
        app.ui.setText(c.box, "0");
        ASSERT_EQ(edit->text().toStdString(), "0");
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          QPoint(edit->width() - 4, edit->height() / 2));  // the caret after the 0
        QTest::keyClicks(edit, c.typed);
        const std::string shown = edit->text().toStdString();
        EXPECT_EQ(shown, c.shown) << c.box << " typed " << c.typed;
        EXPECT_EQ(std::to_string(*c.held), shown) << c.box << " typed " << c.typed;
        EXPECT_EQ(app.ui.text(c.box), shown) << c.box;
    }
}

}  // namespace
