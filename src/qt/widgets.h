#pragma once
// The widgets that show the toolkit's windows and the kinds Qt has no ready widget for.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPixmap>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QTabBar;
class QToolButton;

namespace qelm::qt {

namespace widgets {

// A top-level window. Its size is the outer size, frame and title bar included; its controls
// sit in the client widget, below the menu bar when it has one. The close box only reports.
class WindowWidget : public QMainWindow {
public:
    // `home`: where its outer top-left corner goes at its first opening; none: centred over the
    // screen's available area.
    WindowWidget(QSize outerSize, bool closeBox, std::optional<QPoint> home);
    QWidget* client() const { return client_; }
    std::function<void()> onClose;
    // Called before the window paints, for a change or once it is shown.
    std::function<void()> beforePaint;
    // Shows the window where it was when it last closed (the first time at its home), wholly
    // inside the screen's available area as far as its size allows.
    void showPlaced();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sizes the window for the frame and puts it inside that frame at its place.
    void fitTo(QMargins frame);
    // Whether the window is maximized (or full screen), or the window manager has already made it
    // as large as the screen's available area before it says so.
    bool maximizedNow() const;
    // Keeps the frame the window manager names for the window while it is maximized. It names
    // it a moment after it moves the window there: on a busy machine the move still reads the
    // frame the window had before, so the frame is read again a little later; the frame it had
    // before is never kept as the maximized one.
    void noteMaximizedFrame();
    QWidget* client_;
    QSize outer_;
    std::optional<QPoint> place_;  // the outer top-left corner it opens at, or opened at when shown
    bool fitted_ = false;
    QMargins fittedFrame_;
    // A window closed maximized opens again maximized; restored, it has the size it had before.
    bool closedMaximized_ = false;
    QSize normalSize_;
};

// A label: its text and, when it has one, its picture drawn under the text over the whole label.
class Label : public QLabel {
public:
    using QLabel::QLabel;
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Radio buttons and check boxes answer a click anywhere on them. The model ticks them, and
// unticks a radio button's neighbours.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A group box drawn as a dialog's group frame: an etched frame whose top line runs through the
// middle of the caption, the caption near its left end on the box's background. Its controls
// are laid out relative to the box's top-left corner, so the frame leaves them the room the
// layout counts on.
class GroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    static constexpr int kCaptionIndent = 8;
    // The etched frame's outer rectangle.
    QRect frameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A list box: its rows as tall as a row of a list box in the font, so a list shows the number
// of rows its height was laid out for (a face's own line spacing is often far looser).
// A row wider than the list is shown whole: the list scrolls sideways, as lists do.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent);
    // The height of a row in the font: the font's line height, at most 1.2 times its size.
    static int rowHeight(const QFont& font);
    // The width of the widest row, its margins included.
    int widestRow() const;

    void reset() override;

protected:
    void changeEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
    mutable int widest_ = -1;  // -1 until measured again
};

// A drop-down list that opens on its row: the row chosen marked, and none when none is chosen,
// so that the first Down in the open list takes the first row.
// A character key in its open list moves the list to the row `findRow` names for it (the
// model's rule) without choosing it, whatever the timing of the keys; Enter takes it.
class DropDownBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    // The row (from 0) that a character key finds from the row the open list stands on (from
    // 0, -1 for none); -1 for none.
    std::function<int(char key, int from)> findRow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A tab control: the row of tabs over a framed page area. A tab's page covers the whole
// control under the row of tabs, so the controls of a tab are laid out relative to the tab
// control itself.
class TabControlWidget : public QWidget {
public:
    explicit TabControlWidget(QWidget* parent);
    static constexpr int kTabMargin = 6;  // left and right of a tab's caption
    QTabBar* bar() const { return bar_; }
    int pageTop() const;
    // A page for the next tab, hidden until its tab is selected.
    QWidget* addPage(const QString& caption);
    void setCaption(int tab, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tabs show their captions as given, blanks and all, where the row holds them; a row
    // too narrow for them shows them without their padding blanks, so that each tab still shows
    // on the row with its caption whole (the bar's scroll arrows reach any the row cannot hold).
    void fitCaptions();

    QTabBar* bar_;
    QStringList captions_;
};

// An up-down spinner: two arrow buttons that report each step, repeating while held.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent);
    static constexpr int kWidth = 17;
    std::function<void(bool up)> onStep;
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// Draws the focus mark on the focused control however the focus came to it, one a sighted
// player sees at a glance: a ring two pixels wide or more, at least 4.5:1 against the colours
// beside it (the platform's styles change a border's shade, and only after the focus moved by
// the Tab key, but a player who clicked a button presses it again with Space or Enter and
// must see which one that is). Installed once on the application, over its style. It also
// makes the menu bar's overflow icon only when it is first drawn, and gives the tabs of a tab
// control their narrow margins.
void installFocusMarkStyle();

// A picture from its file, read by the reader its suffix names (Qt's own for ".bmp"), so that
// no image format plugin is loaded and asked whether it reads the file; a file that reader
// cannot read is left to Qt to recognise.
QPixmap readPicture(const QString& path);

// What a button, group box or tab shows of its caption: "&&" shows as "&", a lone "&" marks
// the access key and is not shown.
QString shownCaption(const QString& caption);

// Whether a label, button, radio button, check box or group box shows its whole caption:
// no word wider than the control (a label's text laid out inside its inset), and no more
// wrapped lines than its height holds.
bool showsWholeCaption(const QWidget* w);

// Lays a label's text out inside the label, its letters off the label's edges: kTextInset in
// from either side, and further where a word's first or last letter reaches past where it
// stands (a serif or a script face's swash) in `font`, the largest the text is shown in. A
// text laid out from the very edge drew its first letter on the edge of the label's coloured
// box, or cut it there.
void keepInkInside(QLabel* label, const QFont& font);
inline constexpr int kTextInset = 1;

// Whether a label, button, radio button, check box or group box could show its whole caption
// in `font`, a smaller or narrower form of the face it has, judged without loading `font`:
// from the caption measured in the font it has now, its widths and heights scaled to `font`.
// Letters keep their proportions from one size to the next closely but not exactly (a face
// hinted to whole pixels rounds each letter), so a caption is judged too big only when it is
// so by more than kScaledCaptionSlack allows; a size passed over wrongly would leave a caption
// a size smaller than it need be, still whole. Other controls are not judged (true).
bool mightShowWholeCaptionIn(const QWidget* w, const QFont& font);
inline constexpr double kScaledCaptionSlack = 1.01;

// Set on a control whose text even the smallest fitted size could not show whole, so it is
// shown elided.
inline constexpr const char* kElidedProperty = "qelmElided";

// The rows of a list box or drop-down list wider than it shows without scrolling: a list box
// in its width, a drop-down list in its box, where the row chosen shows. Each row is measured
// in the font it is drawn in.
QStringList rowsWiderThanList(const QWidget* w);

// The room a list box gives a row's text without scrolling sideways, in the list's size.
int rowRoom(const QListWidget* list);

// The font a list box draws a row in (from 0): the row's own, given where its text is too wide
// for the list in the list's font, else the list's.
QFont rowFont(const QListWidget* list, int row);

// The rows of a drop-down list that its box, as drawn, does not show whole beside its arrow:
// each row shown in the box is compared, pixel by pixel, with the same row in the box made
// wide enough for any row. Drawn, not measured (for the gallery and the tests: it draws the
// box three times a row); the box is left as it was.
QStringList rowsCutWhenShown(QComboBox* combo);

// The rows of a list box or drop-down list that it cannot show whole: none of a list box
// (that scrolls sideways), those wider than its box of a drop-down list (whose open list
// is as wide as its widest row).
QStringList cutRows(const QWidget* w);

}  // namespace widgets
using widgets::WindowWidget, widgets::Label, widgets::RadioButton, widgets::CheckBox, widgets::GroupBox,
    widgets::ListBox, widgets::DropDownBox, widgets::TabControlWidget, widgets::UpDownWidget,
    widgets::installFocusMarkStyle, widgets::readPicture, widgets::shownCaption, widgets::showsWholeCaption,
    widgets::mightShowWholeCaptionIn, widgets::keepInkInside, widgets::kScaledCaptionSlack, widgets::kElidedProperty,
    widgets::rowsWiderThanList, widgets::rowsCutWhenShown, widgets::cutRows, widgets::rowRoom, widgets::rowFont;

}  // namespace qelm::qt
