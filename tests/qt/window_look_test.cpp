// How the program's own windows look through the front end: captions shown whole in the
// default control face, every tab of a tab control on its row, group frames drawn through
// their captions.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "qt/convert.h"
#include "qt/front_end.h"
#include "qt/widgets.h"

#include "app/layout.h"
#include "levelup/worksheet_controls.h"
#include "program_widgets.h"
#include "random/generator_window.h"
#include "settings/dm_preferences.h"
#include "settings/password_change.h"
#include "sheet/preview_page2.h"
#include "sheet/preview_window.h"
#include "shell/about_window.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "steps/ability_scores.h"
#include "steps/armor_shop.h"
#include "steps/bonus_language.h"
#include "steps/class_data.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"
#include "steps/equipment_shop.h"
#include "steps/feat_window.h"
#include "steps/purchase_menu.h"
#include "steps/skill_window.h"
#include "steps/starting_money.h"
#include "steps/tapestry_window.h"
#include "steps/weapon_shop.h"
#include "unit/race_class_names.h"
#include "x_screen.h"

namespace {

using qelm::qt::FrontEnd;

class WindowLookTest : public qelm::qt_test::ProgramWidgetsTest {
protected:
    qelm::qt::WindowWidget* open(std::string_view window) {
        app.ui.openWindow(window);
        qelm::qt::WindowWidget* w = front.window(window);
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w, qelm::qt_test::kWindowManagerHangMs)) << window;
        return w;
    }

    // The widget of the control of a window with the caption (captions no code touches
    // carry no name).
    QWidget* captioned(std::string_view window, std::string_view caption) {
        const tk::Id win = app.ui.id(window);
        for (tk::Id id = win + 1; app.ui.exists(id); ++id)
            if (app.ui.control(id).window == win && app.ui.control(id).text == caption) return front.widget(id);
        ADD_FAILURE() << "no \"" << caption << "\" in " << window;
        return nullptr;
    }

    // Expects the control's widget in the font that trying every size in turn finds for its
    // text: its own size, then each pixel smaller down to the smallest read easily, then
    // narrower letters of that size; the first that shows it whole, else its own (elided).
    // Whether that is smaller than its own.
    bool fittedAsEverySizeFinds(tk::Ref ref) {
        const tk::Control& c = app.ui.control(ref);
        QWidget* w = front.widget(c.id);
        const QFont own = qelm::qt::screenFont(c.font.value_or(tk::defaultControlFont()));
        std::vector<QFont> fonts{own};
        const int smallest = std::max(9, static_cast<int>(std::lround(own.pixelSize() * 0.8)));
        QFont f = own;
        for (int pixels = own.pixelSize() - 1; pixels >= smallest; --pixels) {
            f.setPixelSize(pixels);
            fonts.push_back(f);
        }
        for (int stretch = 95; stretch >= 70; stretch -= 5) {
            f.setStretch(stretch);
            fonts.push_back(f);
        }
        const QFont was = w->font();
        QFont found = own;
        for (const QFont& font : fonts) {
            w->setFont(font);
            if (qelm::qt::showsWholeCaption(w) && qelm::qt::rowsWiderThanList(w).isEmpty()) {
                found = font;
                break;
            }
        }
        w->setFont(was);
        const std::string what = (c.name.empty() ? c.text : c.name) + ": " + c.text;
        EXPECT_EQ(was.pixelSize(), found.pixelSize()) << what;
        EXPECT_EQ(was.stretch(), found.stretch()) << what;
        return found.pixelSize() < own.pixelSize() || found.stretch() != own.stretch();
    }
};

// A face as the program names it, its size and attributes as the front end gives them, left to
// Qt to resolve through the table of nearest faces.
QFont named(const tk::Font& font) {
    QFont q = qelm::qt::screenFont(font);
    q.setFamily(QString::fromStdString(font.face));
    return q;
}

QImage drawn(const QFont& font, const QString& text) {
    QImage image(480, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// The front end asks for the family a face resolves to on the machine at once; every face of
// every window's layout is still drawn in the family, style and pixels that Qt gives the
// face's own name.
TEST_F(WindowLookTest, EveryFaceIsDrawnAsItsNameResolves) {
    std::vector<tk::Font> fonts = {tk::defaultControlFont()};
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Font f = app.ui.control(id).font.value_or(tk::defaultControlFont());
        if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
    }
    ASSERT_GT(fonts.size(), 2U);
    const QString text = QStringLiteral("Vaults and Wyverns 3.5: Step One >>> 0123456789 gjpqy");
    for (const tk::Font& f : fonts) {
        const QFont direct = qelm::qt::screenFont(f), byName = named(f);
        const QFontInfo used(direct), meant(byName);
        const std::string what = f.face + " " + std::to_string(f.points) + " " + std::to_string(f.attributes);
        EXPECT_EQ(used.family().toStdString(), meant.family().toStdString()) << what;
        EXPECT_EQ(used.styleName().toStdString(), meant.styleName().toStdString()) << what;
        EXPECT_EQ(used.pixelSize(), meant.pixelSize()) << what;
        EXPECT_EQ(used.bold(), meant.bold()) << what;
        EXPECT_EQ(used.italic(), meant.italic()) << what;
        EXPECT_TRUE(drawn(direct, text) == drawn(byName, text)) << what;
    }
}

// The default control face stands in for a narrow sans serif: where one of its narrow
// substitutes is installed it is the one used, and the captions that the layout fits to the
// pixel show whole (the platform's usual wide face wrapped and cut them).
TEST_F(WindowLookTest, DefaultFaceShowsTheTightCaptionsWhole) {
    const QStringList narrow = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")};
    const bool any =
        std::any_of(narrow.begin(), narrow.end(), [](const QString& f) { return QFontDatabase::hasFamily(f); });
    if (!any) GTEST_SKIP() << "none of the narrow sans serif faces is installed";
    const QFontInfo used(qelm::qt::screenFont(tk::defaultControlFont()));
    const QString family = used.family().section(QStringLiteral(" ["), 0, 0);  // without the foundry
    EXPECT_TRUE(narrow.contains(family, Qt::CaseInsensitive)) << used.family().toStdString();

    struct Tight {
        std::string_view window, caption;
    };
    constexpr Tight kTight[] = {
        {qelm::tapestryWindow, "Constitution Mod:"},
        {qelm::abilityClassWindow, "Points Remaining:"},
        {qelm::weaponShopWindow, "Character Weapon Proficiencies"},
        {qelm::weaponShopWindow, "Total Damage Bonus:"},
        {qelm::dmPreferencesWindow, "Give characters extra spending money (In GP's):"},
        {qelm::dmPreferencesWindow, "Maximun Abliity Score Rerolls:"},
        {qelm::dmPreferencesWindow, "Ability Score Points for Allocation:"},
        {qelm::abilityClassWindow, "Useless Method (6d6 drop 3 random)"},
    };
    for (const Tight& t : kTight) {
        open(t.window);
        QWidget* w = captioned(t.window, t.caption);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(qelm::qt::showsWholeCaption(w)) << t.window << ": " << t.caption;
    }
}

// Every tab of a tab control shows on its row, its caption whole and never cut short.
void expectEveryTabOnTheRow(qelm::qt::TabControlWidget* tabs, const std::string& what) {
    QTabBar* bar = tabs->bar();
    for (int k = 0; k < bar->count(); ++k) {
        const QRect tab = bar->tabRect(k);
        EXPECT_GE(tab.left(), 0) << what << " tab " << k;
        EXPECT_LE(tab.right(), std::min(tabs->width(), bar->width()) - 1) << what << " tab " << k;
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(k))) << what << " tab " << k;
    }
    EXPECT_EQ(bar->elideMode(), Qt::ElideNone) << what;
}

// A class tab for every class and eight worksheet tabs, their captions padded with blanks to
// fill the row: every tab shows on the row, its caption whole.
TEST_F(WindowLookTest, EveryTabFitsOnItsRow) {
    struct TabRow {
        std::string_view window, tabControl;
        int tabs;
    };
    const TabRow kRows[] = {
        {qelm::abilityClassWindow, qelm::classTabsControls.classTabs, static_cast<int>(qelm::kClasses.size())},
        {qelm::advancementWorksheetWindow, qelm::worksheetControls.tabs, 8}};
    for (const TabRow& r : kRows) {
        open(r.window);
        auto* tabs = static_cast<qelm::qt::TabControlWidget*>(front.widget(r.tabControl));
        QTabBar* bar = tabs->bar();
        ASSERT_EQ(bar->count(), r.tabs) << r.window;
        expectEveryTabOnTheRow(tabs, std::string(r.window));
    }
}

// The class tabs show their captions as given, padding blanks and all, while the padded
// captions fit on the row, as the game's classes' do; a row with more tabs than the padded
// captions leave room for shows them without the padding: every tab still on the row, its
// caption whole, with no scroll arrows to pass. (Twelve classes pushed the last tabs off the
// row behind the arrows.) A tab control of the class tabs' size and font takes the class
// captions, then two made-up ones, one tab at a time.
TEST_F(WindowLookTest, ATabRowTooNarrowForItsPaddedCaptionsShowsThemUnpadded) {
    open(qelm::abilityClassWindow);
    auto* shipped = static_cast<qelm::qt::TabControlWidget*>(front.widget(qelm::classTabsControls.classTabs));
    QTabBar* shippedBar = shipped->bar();
    ASSERT_EQ(shippedBar->count(), static_cast<int>(qelm::kClasses.size()));
    QStringList captions;
    for (const qelm::ClassInfo& c : qelm::kClasses) {
        captions << qelm::qt::qstr(c.tabCaption());
        EXPECT_NE(captions.back(), captions.back().trimmed()) << c.tabCaption() << ": a caption padded with blanks";
    }
    const qsizetype classes = captions.size();
    captions << QStringLiteral("Warden        ") << QStringLiteral("Warlock      ");

    QWidget host;
    host.resize(shipped->size());
    auto* tabs = new qelm::qt::TabControlWidget(&host);
    QTabBar* bar = tabs->bar();
    bar->setFont(shippedBar->font());
    tabs->resize(shipped->size());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Whether the first `count` captions fit on the row padded: the bar showing them so asks
    // for no more than the control's width. The control then shows them its own way again.
    auto paddedFit = [&](qsizetype count) {
        for (int k = 0; k < count; ++k) bar->setTabText(k, captions[k]);
        const bool fit = bar->sizeHint().width() <= tabs->width();
        tabs->setCaption(0, captions[0]);
        return fit;
    };
    std::vector<bool> fits;
    for (qsizetype count = 1; count <= captions.size(); ++count) {
        tabs->addPage(captions[count - 1]);
        fits.push_back(paddedFit(count));
        const std::string what = std::to_string(count) + " tabs";
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(bar->tabText(k).toStdString(), (fits.back() ? captions[k] : captions[k].trimmed()).toStdString())
                << what << ", tab " << k;
        expectEveryTabOnTheRow(tabs, what);
        for (QAbstractButton* arrow : bar->findChildren<QAbstractButton*>())
            EXPECT_FALSE(arrow->isVisibleTo(bar)) << what << ": a scroll arrow shows";
        // The class tabs show theirs as the control does.
        if (count == classes) {
            for (int k = 0; k < count; ++k)
                EXPECT_EQ(shippedBar->tabText(k).toStdString(), bar->tabText(k).toStdString()) << k;
        }
    }
    // The game's classes fit padded; with the made-up ones at last the captions do not, so that
    // the row shows both ways.
    const bool gameClasses = std::equal(
        qelm::kClasses.begin(), qelm::kClasses.end(), std::begin(qelm::kGameClasses), std::end(qelm::kGameClasses),
        [](const qelm::ClassInfo& c, qelm::ClassCode code) { return c.characterClass == code; });
    if (gameClasses) {
        EXPECT_TRUE(fits[static_cast<std::size_t>(classes - 1)]) << "the game's classes padded";
    }
    EXPECT_FALSE(fits.back()) << "made-up tabs too many for the padded captions";
}

// Every row of every drop-down list, chosen, shows whole beside the box's arrow (the
// generator's "Complete Randomization" lost its last letter under it), as drawn on the screen:
// the box's picture matches the same row in a box wide enough for any row.
TEST_F(WindowLookTest, EveryDropDownShowsEachRowWholeBesideItsArrow) {
    // The windows whose drop-downs are filled as they open, opened by their buttons.
    open(qelm::mainWindow);
    for (std::string_view button : {qelm::mainWindowControls.stepOneButton, qelm::mainWindowControls.stepTwoButton,
                                    qelm::mainWindowControls.createRandomButton}) {
        app.ui.setEnable(button, true);
        app.ui.userClick(button);
    }
    ASSERT_EQ(app.ui.getCount(qelm::generatorControls.logicList), 2);
    int rows = 0;
    for (const qelm::CatalogueEntry& e : qelm::windowCatalogue()) {
        const std::string name(e.window.name);
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        for (QComboBox* combo : w->findChildren<QComboBox*>()) {
            rows += combo->count();
            const tk::Control& c = app.ui.control(combo->property("tkId").toInt());
            EXPECT_EQ(qelm::qt::rowsCutWhenShown(combo).join(u'|').toStdString(), "") << name << " " << c.name;
        }
        if (name != qelm::mainWindow) app.ui.closeWindow(name);
    }
    EXPECT_GE(rows, 20);  // the races, the logics and the pauses
}

// A list shows the rows its height was laid out for: the eight item categories of the
// equipment shop fill their 116 pixels without a scroll bar; a row is no taller than a list
// box row in its font, whatever the face's line spacing.
TEST_F(WindowLookTest, ListsShowTheRowsTheirHeightHolds) {
    open(qelm::equipmentShopWindow);
    auto* list = qobject_cast<QListWidget*>(front.widget(qelm::equipmentShopControls.itemCategoryList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 8);
    QApplication::processEvents();
    EXPECT_LE(list->visualItemRect(list->item(7)).bottom(), list->viewport()->height() - 1);
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);

    for (int pixels : {11, 13, 17}) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(pixels);
        const int row = qelm::qt::ListBox::rowHeight(font);
        EXPECT_LE(row, std::lround(pixels * 1.2)) << pixels;
        EXPECT_LE(row, QFontMetrics(font).height()) << pixels;
        EXPECT_GE(row, pixels) << pixels;
    }
}

// A group box's frame runs through the middle of its caption, which covers the frame's top
// line on the box's background; the controls inside sit where the layout puts them.
TEST_F(WindowLookTest, GroupFrameRunsThroughItsCaption) {
    open(qelm::tapestryWindow);
    auto* group =
        dynamic_cast<qelm::qt::GroupBox*>(captioned(qelm::tapestryWindow, "Optional Race Creation Tool (ORC-T)"));
    ASSERT_NE(group, nullptr);
    const int top = group->fontMetrics().height() / 2;
    EXPECT_EQ(group->frameRect(), QRect(0, top, group->width(), group->height() - top));

    const QImage picture = group->grab().toImage();
    const QRgb shadow = group->palette().color(QPalette::Dark).rgb();
    const QRgb background = qRgb(83, 123, 172);
    EXPECT_EQ(picture.pixel(group->width() - 12, top), shadow) << "the top line right of the caption";
    EXPECT_EQ(picture.pixel(0, group->height() / 2), shadow) << "the left line";
    EXPECT_EQ(picture.pixel(qelm::qt::GroupBox::kCaptionIndent + 1, top), background) << "the caption covers the line";
    EXPECT_EQ(picture.pixel(group->width() - 5, group->height() / 2), background) << "the inside";

    QWidget* race = captioned(qelm::tapestryWindow, "Race:");
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->parentWidget(), group);
    EXPECT_EQ(race->geometry(), QRect(12, 20, 48, 20));
}

// Every text the program writes into a label, button or list shows whole in its control, in
// the control's own face: a size step smaller where needed, elided (whole in its tooltip)
// only where no size read easily fits.
TEST_F(WindowLookTest, TheProgramsTextsShowWholeInTheirOwnFace) {
    auto shownWhole = [&](tk::Ref ref) {
        const tk::Control& c = app.ui.control(ref);
        const std::string name = c.name.empty() ? c.text : c.name;
        QWidget* w = front.widget(c.id);
        EXPECT_NE(w, nullptr) << name;
        if (!w) return;
        EXPECT_TRUE(qelm::qt::showsWholeCaption(w)) << name << ": " << c.text;
        EXPECT_TRUE(qelm::qt::rowsWiderThanList(w).isEmpty())
            << name << ": " << qelm::qt::rowsWiderThanList(w).join(u'|').toStdString();
        EXPECT_FALSE(w->property(qelm::qt::kElidedProperty).toBool()) << name;
        const QFont own = qelm::qt::screenFont(c.font.value_or(tk::defaultControlFont()));
        EXPECT_EQ(w->font().family(), own.family()) << name;
        EXPECT_LE(w->font().pixelSize(), own.pixelSize()) << name;
        EXPECT_GE(w->font().pixelSize(), std::max(9, static_cast<int>(std::lround(own.pixelSize() * 0.8)))) << name;
        fittedAsEverySizeFinds(ref);
    };

    // Step One: every race's adjustments and trait lines, chosen in the race list by its keys.
    open(qelm::mainWindow);
    QTest::mouseClick(static_cast<QPushButton*>(front.widget(qelm::mainWindowControls.stepOneButton)), Qt::LeftButton);
    auto* races = qobject_cast<QComboBox*>(front.widget(qelm::tapestryControls.raceList));
    ASSERT_NE(races, nullptr);
    for (int row = 0; row < races->count(); ++row) {
        QTest::keyClick(races, Qt::Key_Down);
        for (int line = 1; line <= 5; ++line) shownWhole("tapestryRacialAbility" + std::to_string(line) + "Text");
        shownWhole(qelm::tapestryControls.currentRaceText);
    }
    EXPECT_EQ(races->currentIndex(), races->count() - 1) << "every race was looked at";

    // Captions cut before.
    struct Caption {
        std::string_view window, caption;
    };
    constexpr Caption kCaptions[] = {
        {qelm::passwordChangeWindow, "DO NOT FORGET YOUR PASSWORD OR YOU WILL BE "},
        {qelm::armorShopWindow, "Spell Failure (%)"},
        {qelm::previewPage2Window, "Generate Random Characteristic"},
        {qelm::randomGeneratorWindow, "Reroll if total of ability scores is under 72"},
        {qelm::abilityClassWindow, "5d6 Drop Highest & Lowest Method"},
    };
    for (const Caption& c : kCaptions) {
        open(c.window);
        QWidget* w = captioned(c.window, c.caption);
        ASSERT_NE(w, nullptr);
        shownWhole(w->property("tkId").toInt());
    }
    // Lists filled at run time.
    app.ui.clearList(qelm::generatorControls.logicList);
    app.ui.addItem(qelm::generatorControls.logicList, std::vector<std::string>{"Use Logic", "Complete Randomization"});
    shownWhole(qelm::generatorControls.logicList);

    // The longest skill name in the preview and as the chosen skill (in narrower letters
    // there); a text that nothing read easily fits: elided, whole in its tooltip.
    open(qelm::characterPreviewWindow);
    app.ui.setText("previewSkillRow1NameText", "Knowledge (nobility and royalty)");
    shownWhole("previewSkillRow1NameText");
    open(qelm::skillWindow);
    app.ui.setText(qelm::skillControls.skillChosenNameText, "Knowledge (nobility and royalty)");
    shownWhole(qelm::skillControls.skillChosenNameText);
    auto* chosen = qobject_cast<QLabel*>(front.widget(qelm::skillControls.skillChosenNameText));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->text(), "Knowledge (nobility and royalty)");
    const std::string tooLong = "Knowledge (nobility and royalty), Knowledge (architecture and engineering)";
    app.ui.setText(qelm::skillControls.skillChosenNameText, tooLong);
    EXPECT_TRUE(chosen->property(qelm::qt::kElidedProperty).toBool());
    EXPECT_TRUE(chosen->text().endsWith(QChar(0x2026))) << chosen->text().toStdString();
    EXPECT_TRUE(qelm::qt::showsWholeCaption(chosen));
    EXPECT_EQ(chosen->toolTip().toStdString(), tooLong);
    app.ui.setText(qelm::skillControls.skillChosenNameText, "Climb");
    EXPECT_EQ(chosen->text(), "Climb");
    EXPECT_TRUE(chosen->toolTip().isEmpty());
    EXPECT_FALSE(chosen->property(qelm::qt::kElidedProperty).toBool());
}

// Fitting passes over the sizes a caption is plainly too big for without trying them; it
// still ends at the font trying every size in turn finds: the largest size that shows the
// caption whole, then the widest letters of the smallest size. Every caption of every window.
TEST_F(WindowLookTest, EveryCaptionTakesTheFontTryingEverySizeFinds) {
    int captions = 0, smaller = 0;
    for (tk::Id window : app.ui.windows()) {
        const std::string name = app.ui.control(window).name;
        open(name);
        for (tk::Id id = window + 1; app.ui.exists(id) && app.ui.control(id).window == window; ++id) {
            const tk::Control& c = app.ui.control(id);
            QWidget* w = front.widget(id);
            const bool caption = c.kind == tk::Kind::LText || c.kind == tk::Kind::CText || c.kind == tk::Kind::RText ||
                                 c.kind == tk::Kind::PushButton || c.kind == tk::Kind::Radio ||
                                 c.kind == tk::Kind::CheckBox || c.kind == tk::Kind::Group;
            if (!caption || !w || !w->isVisible() || c.text.empty())
                continue;  // a hidden page's are fitted when it shows
            ++captions;
            smaller += fittedAsEverySizeFinds(id) ? 1 : 0;
        }
        app.ui.closeWindow(name);
    }
    EXPECT_GT(captions, 300);
    EXPECT_GT(smaller, 3) << "captions that take a smaller size";
}

// A window has its outer size at every opening, not only the first, and its client area
// stays as large: a window shown again neither grows nor leaves an empty band.
TEST_F(WindowLookTest, AWindowOpenedAgainKeepsItsSize) {
    constexpr std::string_view kWindows[] = {
        qelm::helpWindow,         qelm::tapestryWindow,      qelm::abilityClassWindow,
        qelm::skillWindow,        qelm::featWindow,          qelm::startingMoneyWindow,
        qelm::purchaseMenuWindow, qelm::bonusLanguageWindow, qelm::characterPreviewWindow};
    for (std::string_view name : kWindows) {
        qelm::qt::WindowWidget* w = open(name);
        ASSERT_NE(w, nullptr) << name;
        const tk::Control& c = app.ui.control(name);
        const QSize outer(c.width, c.height);
        // Under a window manager the frame comes a moment after the window shows. The window's
        // own frame is measured: the widget learns of a frame only when the window moves.
        auto frame = [&] { return w->windowHandle()->frameGeometry(); };
        auto settled = [&] {
            return QTest::qWaitFor([&] { return frame().size() == outer; }, qelm::qt_test::kWindowManagerHangMs);
        };
        EXPECT_TRUE(settled()) << name << " at its first opening: " << frame().width() << " x " << frame().height();
        const QSize client = w->client()->size();
        for (int again = 0; again < 2; ++again) {
            app.ui.closeWindow(name);
            QTest::qWait(50);
            open(name);
            EXPECT_TRUE(settled()) << name << " opened again: " << frame().width() << " x " << frame().height();
            EXPECT_EQ(w->client()->size(), client) << name << " opened again";
        }
        app.ui.closeWindow(name);
    }
}

// Under a window manager: a window opened for the first time, once another window has been
// framed, already has its outer size when it is first painted; it is not resized when its
// frame arrives (a visible jump and a second paint of the whole window).
TEST_F(WindowLookTest, AWindowOpenedForTheFirstTimeIsSizedBeforeItIsPainted) {
    qelm::qt::WindowWidget* main = open(qelm::mainWindow);
    ASSERT_NE(main, nullptr);
    const tk::Control& mc = app.ui.control(qelm::mainWindow);
    // The frame as the window system has it: the widget's own idea of its frame is brought up to
    // date only by a move.
    auto outerSize = [](const QWidget* w) { return w->windowHandle()->frameGeometry().size(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerSize(main) == QSize(mc.width, mc.height); },
                                qelm::qt_test::kWindowManagerHangMs))
        << "framed at " << outerSize(main).width() << "x" << outerSize(main).height();
    // Counts the window's resizes after its first paint.
    struct Watch : QObject {
        QWidget* window = nullptr;
        bool painted = false;
        int resizedAfterPaint = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            if (watched == window && event->type() == QEvent::Resize && painted) ++resizedAfterPaint;
            return false;
        }
    };
    for (std::string_view name : {qelm::helpWindow, qelm::aboutWindow, qelm::dmPreferencesWindow}) {
        ASSERT_FALSE(front.realised(name)) << name;
        app.ui.openWindow(name);  // shown: painted only once the event loop runs
        qelm::qt::WindowWidget* w = front.window(name);
        ASSERT_NE(w, nullptr);
        Watch watch;
        watch.window = w;
        w->installEventFilter(&watch);
        w->client()->installEventFilter(&watch);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, qelm::qt_test::kWindowManagerHangMs)) << name;
        const tk::Control& c = app.ui.control(name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outerSize(w) == QSize(c.width, c.height); },
                                    qelm::qt_test::kWindowManagerHangMs))
            << name << " framed at " << outerSize(w).width() << "x" << outerSize(w).height();
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.painted; }, qelm::qt_test::kWindowManagerHangMs)) << name;
        // A resize that the frame brings comes before the window manager answers what it is
        // asked next.
        EXPECT_TRUE(qelm::qt_test::windowManagerCaughtUp(qelm::qt_test::kWindowManagerHangMs)) << name;
        EXPECT_EQ(watch.resizedAfterPaint, 0) << name;
        w->removeEventFilter(&watch);
        w->client()->removeEventFilter(&watch);
        app.ui.closeWindow(name);
    }
}

}  // namespace

namespace {

// A word-wrapping label or a push button with the caption, in the font, of the size.
std::unique_ptr<QWidget> captionWidget(bool button, const QString& caption, const QFont& font, QSize size) {
    std::unique_ptr<QWidget> w;
    if (button) w = std::make_unique<QPushButton>(caption);
    else w = std::make_unique<QLabel>(caption);
    if (auto* label = qobject_cast<QLabel*>(w.get())) label->setWordWrap(true);
    w->setFont(font);
    w->resize(size);
    return w;
}

// The check behind the captions above and the gallery's list of cut captions.
TEST(ShowsWholeCaption, WordsLinesAndButtons) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(11);
    const QFontMetrics m(font);
    const QString caption = QStringLiteral("Gold Pieces Remaining:");
    const int wide = m.horizontalAdvance(caption) + 8;
    const int word = m.horizontalAdvance(QStringLiteral("Remaining:"));
    struct Case {
        const char* what;
        bool button;
        QSize size;
        bool whole;
    };
    const Case cases[] = {
        {"one line", false, {wide, m.height()}, true},
        {"wrapped into two lines, one shown", false, {word + 4, m.height() + 2}, false},
        {"wrapped into two lines, both shown", false, {word + 4, 3 * m.height()}, true},
        {"a word wider than the label", false, {word - 4, 5 * m.height()}, false},
        {"a button wide enough", true, {wide, 24}, true},
        {"a button too narrow", true, {wide / 2, 24}, false},
    };
    for (const Case& c : cases) {
        const auto w = captionWidget(c.button, caption, font, c.size);
        EXPECT_EQ(qelm::qt::showsWholeCaption(w.get()), c.whole) << c.what;
    }
    // A caption measured in one size is judged too big for a smaller one without loading it
    // only when it is plainly so; in a size it fits it is never judged too big.
    QFont larger = font;
    larger.setPixelSize(13);
    const QFontMetrics lm(larger);
    const int atLarger = lm.horizontalAdvance(caption);
    struct Judged {
        const char* what;
        bool button;
        int width;
        int pixels;  // the size judged
        bool ruledOut;
    };
    const Judged judged[] = {
        {"a label a third too narrow, one size smaller", false, atLarger * 2 / 3, 12, true},
        {"a label a third too narrow, two sizes smaller", false, atLarger * 2 / 3, 11, true},
        {"a label a size too narrow", false, atLarger * 12 / 13 + 2, 12, false},
        {"a button a third too narrow", true, atLarger * 2 / 3 + 4, 12, true},
        {"a button a size too narrow", true, atLarger * 12 / 13 + 6, 12, false},
    };
    for (const Judged& j : judged) {
        const auto w = captionWidget(j.button, caption, larger, {j.width, lm.height() + 4});
        EXPECT_FALSE(qelm::qt::showsWholeCaption(w.get())) << j.what;
        QFont smaller = larger;
        smaller.setPixelSize(j.pixels);
        EXPECT_EQ(!qelm::qt::mightShowWholeCaptionIn(w.get(), smaller), j.ruledOut) << j.what;
        w->setFont(smaller);
        if (qelm::qt::showsWholeCaption(w.get())) {
            EXPECT_FALSE(j.ruledOut) << j.what << ": it fits";
        }
    }

    // Words end at blanks, tabs and line breaks, however many: a label one word wide shows
    // each of them on a line of its own, one a little narrower cuts the widest.
    for (const QString& gap : {QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r\n"),
                               QStringLiteral(" \n  ")}) {
        QLabel label(QStringLiteral("Gold") + gap + QStringLiteral("Remaining:") + gap + QStringLiteral("Pieces"));
        label.setWordWrap(true);
        label.setFont(font);
        label.resize(word + 4, 10 * m.height());
        EXPECT_TRUE(qelm::qt::showsWholeCaption(&label)) << label.text().toStdString();
        label.resize(word - 4, 10 * m.height());
        EXPECT_FALSE(qelm::qt::showsWholeCaption(&label)) << label.text().toStdString();
    }
}

}  // namespace
