#pragma once
// Faults planted into what the Qt front end shows, for the check that the twin run finds each
// (the tests labelled `plant`, tools/monkey/CMakeLists.txt). The environment variable QELM_PLANT
// names the one planted; nothing is planted when it names none of these. Each acts on the
// widgets from outside the front end, as a fault of the front end would show: the program a
// player runs holds none of them.
//
//   stale-label         every label keeps the caption it first showed after an action
//   box-without-cancel  every message box shows without its Cancel button
//   box-other-default   every message box has another of its buttons as its default
//   box-other-escape    every message box's Escape presses its OK or Yes button
//   window-off          every window but the main window opens 30 pixels right of its place
//   never-enabled       a push button of the main window, once greyed out, is never enabled again
//   drop-down-old-row   a drop-down list whose rows change keeps its old first row
//   focus-elsewhere     a window that opens puts the focus on the control after the model's
//   rows-cut            a list box of more than 8 rows shows all but its last
//   wrong-title         every window but the main window shows its title without its last letter
//   menu-enabled        every menu item the program greys out stays enabled
//   tick-on-reopen      a window that opens again shows its first unticked check box or radio
//                       button ticked
//
// One acts on the program itself, alike in the program behind the widgets and in its headless
// twin, as a fault of the program would (the twins then agree, and only the check of the texts
// that describe a row, describing.h, finds it):
//
//   stale-after-trade   a shop's Buy and Sell, and Choose Spells' Take and Remove, leave the
//                       window's texts that describe a row (its figures, its purse, its counts)
//                       as they were before

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/toolkit.h"

class QWidget;
namespace qelm {
struct App;
}
namespace qelm::qt {
class FrontEnd;
}

class Plant : public QObject {
public:
    // The plant QELM_PLANT names; none when it names none.
    static std::unique_ptr<Plant> fromEnvironment();

    // Acts on the widgets of the front end that shows `ui`.
    void attach(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui);
    // After each of the player's actions, once its events are delivered.
    void afterAction();
    // Before and after each action, on the programs that play it: the one behind the widgets
    // and, in a twin run, its headless twin (null ones are passed over).
    void beforeActionOnPrograms(const std::string& action, const std::vector<qelm::App*>& programs);
    void afterActionOnPrograms(const std::vector<qelm::App*>& programs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fault {
        StaleLabel,
        BoxWithoutCancel,
        BoxOtherDefault,
        BoxOtherEscape,
        WindowOff,
        NeverEnabled,
        DropDownOldRow,
        FocusElsewhere,
        RowsCut,
        WrongTitle,
        MenuEnabled,
        TickOnReopen,
        StaleAfterTrade
    };
    explicit Plant(Fault fault);
    // Each made control's widget of the kind, with its id.
    template <class Each>
    void eachWidget(tk::Kind kind, Each&& each) const;
    bool isMainWindow(const QWidget* w) const;
    // The first check box or radio button of the window that shows unticked, shown ticked.
    void tickFirstUnticked(tk::Id window);

    Fault fault_;
    const qelm::qt::FrontEnd* front_ = nullptr;
    const tk::Toolkit* ui_ = nullptr;
    std::map<tk::Id, std::string> kept_;               // a text each control's widget keeps (or had last)
    std::map<tk::Id, std::vector<std::string>> rows_;  // the rows each drop-down had after the last action
    std::set<tk::Id> marked_;                          // controls seen greyed out
    std::set<const QWidget*> shownBefore_;             // windows shown at least once
    struct Opened {
        QPointer<QWidget> window;
        tk::Id id = 0;
        bool again = false;  // it had been shown before
    };
    std::vector<Opened> opened_;  // the windows shown since the last action
    // The texts a Buy, Sell, Take or Remove is to leave as they were, each program's: control and text.
    std::vector<std::vector<std::pair<std::string, std::string>>> keptTexts_;
};
