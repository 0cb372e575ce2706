// The Step Two class tabs: layout of the class half of abilityClassWindow, its start
// states, the tab clicks with their recommendations, and the binding of every handler of
// the class half.

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "character/rules_records.h"
#include "rules/race_class_identity.h"
#include "steps/class_handlers.h"
#include "steps/class_tabs_controls.h"

namespace qelm::class_tabs {

namespace {

using tk::Kind;

constexpr tk::Colour kClassNameColour = tk::rgb(114, 141, 141);
constexpr tk::Colour kRecommendationColour = tk::rgb(142, 124, 113);
constexpr tk::Colour kCaptionColour = palette::Caption;
constexpr tk::Colour kValueColour = palette::ValueBox;

// The tab item of a class's page.
constexpr std::string_view tabOf(ClassCode classCode) { return findClass(classCode)->tabItem; }

// The controls found on one page only, each with its page as parent.
// clang-format off
constexpr std::array kPageExtras = std::to_array<ControlLayout>({
    {.kind = Kind::LText, .caption = "Select Bonus Martial Weapon Proficiency", .parent = tabOf(ClassCode::Bard), .x = 460,
     .y = 80, .w = 212, .h = 20, .background = kCaptionColour},
    {.kind = Kind::List, .name = cc.bardBonusWeaponList, .parent = tabOf(ClassCode::Bard), .x = 480, .y = 104, .w = 164, .h = 116},
    {.kind = Kind::CText, .caption = "Please choose 2 domains below:", .parent = tabOf(ClassCode::Cleric), .x = 488, .y = 72,
     .w = 224, .h = 20, .background = kCaptionColour},
    {.kind = Kind::DropDownList, .name = cc.domain1List, .caption = "Domain 1", .parent = tabOf(ClassCode::Cleric), .x = 448,
     .y = 96, .w = 148, .h = 936},
    {.kind = Kind::DropDownList, .name = cc.domain2List, .caption = "Domain 2", .parent = tabOf(ClassCode::Cleric), .x = 608,
     .y = 96, .w = 140, .h = 936},
    {.kind = Kind::EditText, .name = cc.deityNameEdit, .caption = "Name of Deity", .parent = tabOf(ClassCode::Cleric), .x = 192,
     .y = 120, .w = 216, .h = 24, .hint = "Enter your clerics deity here."},
    {.kind = Kind::List, .name = cc.classClericDeityWeaponList, .caption = "Deity Weapon Prof/Focus", .parent = tabOf(ClassCode::Cleric),
     .x = 528, .y = 172, .w = 152, .h = 80},
    {.kind = Kind::CText, .caption = "Monk Bonus Feat", .parent = tabOf(ClassCode::Monk), .x = 284, .y = 88, .w = 148,
     .h = 20, .background = kCaptionColour},
    {.kind = Kind::List, .name = cc.monkBonusFeatList, .parent = tabOf(ClassCode::Monk), .x = 284, .y = 108, .w = 148, .h = 52},
    {.kind = Kind::EditText, .name = cc.favoredEnemyEdit, .caption = "Favored Enemy", .parent = tabOf(ClassCode::Ranger),
     .x = 192, .y = 128, .w = 212, .h = 20,
     .hint = "Rangers receive a bonus to attacking certain creatures.  Enter your favored enemy here. (Free type)"},
    {.kind = Kind::CText, .caption = "Opposition Schools", .parent = tabOf(ClassCode::Wizard), .x = 500, .y = 76, .w = 148,
     .h = 20, .background = kCaptionColour},
    {.kind = Kind::CText, .caption = "Specialist?", .parent = tabOf(ClassCode::Wizard), .x = 260, .y = 80, .w = 64, .h = 20,
     .background = kCaptionColour},
    {.kind = Kind::CText, .name = cc.classSpecialistWizardText, .parent = tabOf(ClassCode::Wizard), .x = 272, .y = 100, .w = 40,
     .h = 20, .background = kValueColour},
    {.kind = Kind::List, .name = cc.opposition1List, .caption = "Opposition 1", .parent = tabOf(ClassCode::Wizard), .x = 420,
     .y = 100, .w = 148, .h = 152,
     .hint = "Select your method of selecting your specialist opposition school(s)."},
    {.kind = Kind::List, .name = cc.opposition2List, .caption = "Opposition 2", .parent = tabOf(ClassCode::Wizard), .x = 584,
     .y = 100, .w = 148, .h = 152},
    {.kind = Kind::PushButton, .name = cc.specializeButton, .caption = "Specialize", .parent = tabOf(ClassCode::Wizard), .x = 200,
     .y = 124, .w = 88, .h = 28, .hint = "Click here if you wish to specialize your wizard."},
    {.kind = Kind::PushButton, .name = cc.unspecializeButton, .caption = "Unspecialize", .parent = tabOf(ClassCode::Wizard),
     .x = 296, .y = 124, .w = 88, .h = 28, .hint = "Click here if you wish to remove the specialization."},
    {.kind = Kind::DropDownList, .name = cc.specializationList, .caption = "Specializations", .parent = tabOf(ClassCode::Wizard),
     .x = 200, .y = 156, .w = 184, .h = 624},
});
// clang-format on

constexpr int kRowsPerPage = 5;
// One tab control, a tab item per class, five common rows per page, the extras and the finish
// button. With 11 classes and the 18 extras above that makes 1 + 11 + 55 + 18 + 1 = 86. A new
// common row needs kRowsPerPage raised with it.
constexpr std::size_t kControlCount = 1 + kClassCount + kClassCount * kRowsPerPage + kPageExtras.size() + 1;

// The tab control, a page for each class with its common rows and its own controls, then
// "Finished Step 2".
constexpr std::array<ControlLayout, kControlCount> kControls = [] {
    // Filled while compiling, with n as the next free place. Writing past the end of the array is
    // not allowed in a constant expression, so too many controls stop the build here.
    std::array<ControlLayout, kControlCount> c{};
    std::size_t n = 0;
    c[n++] = {.kind = Kind::TabControl, .name = classTabsControls.classTabs, .x = 8, .y = 216, .w = 808, .h = 268};
    // All tab items are placed before any page content, so each control comes after the parent it
    // names.
    for (const ClassInfo& k : kClasses)
        c[n++] = {
            .kind = Kind::TabItem, .name = k.tabItem, .caption = k.tabCaption(), .parent = classTabsControls.classTabs};
    for (const ClassInfo& k : kClasses) {
        c[n++] = {.kind = Kind::CText,
                  .caption = classNameOf(k.characterClass),
                  .parent = k.tabItem,
                  .x = 280,
                  .y = 32,
                  .w = 148,
                  .h = 20,
                  .background = kClassNameColour};
        // Has no caption at the start. chooseClass writes the text, and showRecommendations takes
        // an empty label as a page that shows no recommendation.
        c[n++] = {.kind = Kind::CText,
                  .name = k.recommendationLabel(),
                  .parent = k.tabItem,
                  .x = 116,
                  .y = 52,
                  .w = 500,
                  .h = 20,
                  .background = kRecommendationColour};
        c[n++] = {.kind = Kind::CText,
                  .caption = k.alignmentCaption,
                  .parent = k.tabItem,
                  .x = 24,
                  .y = 84,
                  .w = 148,
                  .h = 20,
                  .background = kCaptionColour};
        // Both branches place exactly one control at the same position, which keeps the count at
        // five rows per page. The fixed text has no name because no handler needs to find it; the
        // list takes its kind and height from the class.
        if (k.alignmentList.empty())
            c[n++] = {.kind = Kind::LText,
                      .caption = kPaladinAlignment,
                      .parent = k.tabItem,
                      .x = 24,
                      .y = 108,
                      .w = 148,
                      .h = 20,
                      .background = kCaptionColour};
        else
            c[n++] = {.kind = k.alignmentKind,
                      .name = k.alignmentList,
                      .caption = "Select Alignment",
                      .parent = k.tabItem,
                      .x = 24,
                      .y = 108,
                      .w = 148,
                      .h = k.alignmentHeight};
        c[n++] = {
            .kind = Kind::PushButton, .caption = "Details", .parent = k.tabItem, .x = 52, .y = 212, .w = 88, .h = 28};
        // An extra finds its page by its parent, so the order of kPageExtras matters only among
        // controls of the same page. One whose parent is no class page would be left out and make
        // the count below fall short.
        for (const ControlLayout& extra : kPageExtras)
            if (extra.parent == k.tabItem) c[n++] = extra;
    }
    // Has no parent tab, so it does not belong to any one class page. The tab control ends at 216
    // + 268 = 484, and the button starts just below it at 492.
    c[n++] = {.kind = Kind::PushButton,
              .name = cc.finishedButton,
              .caption = "Finished Step 2",
              .x = 304,
              .y = 492,
              .w = 164,
              .h = 28};
    // Reaching a throw in a constant expression is a compile error, so a count that falls short
    // fails the build rather than leaving blank controls at the end of the table.
    if (n != kControlCount) throw "every control of the class half is placed once";
    return c;
}();

// The start state agrees with a character who has no War domain and is no specialist. chooseDomain
// later enables the deity weapon list, and specializeWizard the three school lists.
void setUp(App& app) {
    app.ui.setText(cc.classSpecialistWizardText, "No");
    for (std::string_view list :
         {cc.classClericDeityWeaponList, cc.specializationList, cc.opposition1List, cc.opposition2List})
        app.ui.setEnable(list, false);
}

// A handler is a plain function pointer that receives only the App, so the page number has to be
// part of the function itself. Each value of K makes a separate function.
template <ClassIndex K>
void tabClick(App& app) {
    chooseClass(app, K);
}
template <ClassIndex K>
void alignmentChange(App& app) {
    chooseAlignment(app, K);
}
// Wrappers for the same reason as the templates above: the slot cannot be passed through the
// binding.
void chooseFirstDomain(App& app) { chooseDomain(app, 1); }
void chooseSecondDomain(App& app) { chooseDomain(app, 2); }

// Class indexes count from 1, so classAt(1) is kClasses[0]. There is no range check; k must lie
// between 1 and kClassCount.
const ClassInfo& classAt(ClassIndex k) { return kClasses[static_cast<std::size_t>(k - 1)]; }

// The tab click and the alignment change of every page, in tab order.
struct PageHandlers {
    void (*tab)(App&);
    // Filled for every page, but bound only where the class has an alignment list.
    void (*alignment)(App&);
};
template <std::size_t... I>
constexpr std::array<PageHandlers, kClassCount> pageHandlers(std::index_sequence<I...>) {
    // Moves from the table's count from 0 to the class index from 1: entry 0 holds tabClick<1> and
    // alignmentChange<1>. Entry k therefore belongs to kClasses[k], which the binding table relies
    // on.
    return {PageHandlers{&tabClick<static_cast<ClassIndex>(I + 1)>, &alignmentChange<static_cast<ClassIndex>(I + 1)>}...};
}
constexpr auto kPageHandlers = pageHandlers(std::make_index_sequence<kClassCount>{});

constexpr std::array kOptionBindings = std::to_array<HandlerBinding>({
    {cc.domain1List, tk::Event::Change, &chooseFirstDomain},
    {cc.domain1List, tk::Event::Click, &refreshAfterDomainClick},
    {cc.domain2List, tk::Event::Change, &chooseSecondDomain},
    {cc.opposition1List, tk::Event::Change, &chooseFirstOpposition},
    {cc.opposition2List, tk::Event::Click, &chooseSecondOpposition},
    {cc.bardBonusWeaponList, tk::Event::Change, &chooseBardBonusWeapon},
});
// Separate from kOptionBindings because the alignment lists are registered between the two groups.
constexpr std::array kLaterBindings = std::to_array<HandlerBinding>({
    {cc.monkBonusFeatList, tk::Event::Change, &chooseMonkBonusFeat},
    {cc.deityNameEdit, tk::Event::Change, &storeDeityName},
    {cc.specializeButton, tk::Event::Click, &specializeWizard},
    {cc.unspecializeButton, tk::Event::Click, &unspecializeWizard},
    {cc.favoredEnemyEdit, tk::Event::Change, &storeFavoredEnemy},
    {cc.favoredEnemyEdit, tk::Event::Click, &markRangerOptionsChosen},
    {cc.specializationList, tk::Event::Click, &chooseSpecialization},
    {cc.finishedButton, tk::Event::Click, &finishStepTwo},
});

// Every handler of the class half, in the order the window registers them: the tabs, the
// domain, school and bard lists, the alignment lists, then the rest.
constexpr std::size_t kBindingCount = [] {
    // A class with a fixed alignment has a tab but no list to bind. With 11 classes, one of them
    // without a list, the sum is 11 + 6 + 8 + 10 = 35.
    std::size_t n = kClassCount + kOptionBindings.size() + kLaterBindings.size();
    for (const ClassInfo& k : kClasses) n += k.alignmentList.empty() ? 0u : 1u;
    return n;
}();
// The test for an empty alignment list must stay the same here and in kBindingCount, or the table
// and its size no longer agree.
constexpr std::array<HandlerBinding, kBindingCount> kBindings = [] {
    std::array<HandlerBinding, kBindingCount> all{};
    std::size_t n = 0;
    // The same k serves kClasses and kPageHandlers. For k = 0 the first tab gets tabClick<1>,
    // which calls chooseClass with 1 and so comes back to kClasses[0].
    for (std::size_t k = 0; k < kClassCount; ++k)
        all[n++] = {kClasses[k].tabItem, tk::Event::Click, kPageHandlers[k].tab};
    for (const HandlerBinding& b : kOptionBindings) all[n++] = b;
    for (std::size_t k = 0; k < kClassCount; ++k)
        if (!kClasses[k].alignmentList.empty())
            all[n++] = {kClasses[k].alignmentList, tk::Event::Change, kPageHandlers[k].alignment};
    for (const HandlerBinding& b : kLaterBindings) all[n++] = b;
    return all;
}();

// The names of the class half's controls: its own, then each class page's.
ModuleNames classTabsNames() {
    // Built on the first call and kept for the rest of the run, so that a reference to the list
    // outlives this function.
    static const std::vector<std::string_view> names = [] {
        const std::span<const std::string_view> own = namesOf<classTabsControls>(Naming::every).names;
        std::vector<std::string_view> all(own.begin(), own.end());
        // The page controls are named by the class table and not by classTabsControls, so they are
        // added here. A class without an alignment list adds two names instead of three, which
        // keeps empty names out.
        for (const ClassInfo& k : kClasses) {
            all.push_back(k.tabItem);
            all.push_back(k.recommendationLabel());
            if (!k.alignmentList.empty()) all.push_back(k.alignmentList);
        }
        return all;
    }();
    return {names, Naming::every};
}

}  // namespace

// The session's array is used from index 1 and the result from 0: abilityTotals[1], Strength, goes
// to totals[0], and the sixth total to totals[5].
AbilityTotals abilityTotalsOf(const Session& session) {
    AbilityTotals totals{};
    for (int k = 1; k <= kAbilityCount; ++k) totals[static_cast<std::size_t>(k - 1)] = session.abilityTotals[k];
    return totals;
}

namespace {
// The recommendation of a class's page for the totals as they are now.
std::string_view recommendationNow(const App& app, const ClassInfo& c) {
    // Worked out anew on each call from the totals and the race, so no stored recommendation can
    // fall behind a change in either.
    return recommendationText(classRecommendation(c.recommendation, abilityTotalsOf(app.session), app.ch.identity.race()));
}
}  // namespace

// Makes the class current and brings its page up to date. The alignment is left alone unless the
// class has a fixed one, so a text picked on another page can remain; alignmentFits compares it
// with this class's list at the end of the step. Clicking the Monk tab again also drops the feat
// already picked.
void chooseClass(App& app, ClassIndex k) {
    const ClassInfo& c = classAt(k);
    CharacterState& ch = app.ch;
    setClass(ch, c.rules());
    // A page without a list has no alignment change to react to, so the tab click must supply the
    // text that alignmentFits expects.
    if (c.alignmentList.empty()) ch.identity.alignment = std::string(kPaladinAlignment);
    app.work<ClassStepWork>().classChosen = 1;
    // Without scores the label is left as it is. If it is still empty, showRecommendations passes
    // over it, and a later click on the tab fills it.
    if (app.session.scoresGenerated == 1) app.ui.setText(c.recommendationLabel(), recommendationNow(app, c));
    if (c.characterClass == ClassCode::Monk) {
        // A fresh list has no choice, and neither has the character.
        app.ui.clearList(cc.monkBonusFeatList);
        // Emptied first, so repeated clicks do not pile up rows. Row 1 stands for
        // kMonkBonusFeats[0] and row 2 for kMonkBonusFeats[1].
        app.ui.addItem(cc.monkBonusFeatList, std::vector<std::string>{std::string(kMonkBonusFeats[0].name),
                                                                      std::string(kMonkBonusFeats[1].name)});
        app.session.monkBonusFeat = 0;
    }
}

void showRecommendations(App& app) {
    for (const ClassInfo& c : kClasses) {
        // A label with text marks a page that shows a recommendation. Passing over the empty ones
        // keeps pages blank until their tab is clicked.
        if (app.ui.text(c.recommendationLabel()).empty()) continue;
        // Writing an empty text when there are no scores also takes the page out of later updates,
        // until chooseClass fills the label again.
        app.ui.setText(c.recommendationLabel(), app.session.scoresGenerated == 1 ? recommendationNow(app, c) : "");
    }
}

// Bound only for pages that have a list, so the list name is not empty here. The flag belongs to
// the character and not to one class; chooseClass does not reset it.
void chooseAlignment(App& app, ClassIndex k) {
    std::string_view list = classAt(k).alignmentList;
    app.work<ClassStepWork>().alignmentChosen = 1;
    // The row is stored first and the text is then read from that same row, so the two always
    // agree. The text is what the checks of "Finished Step 2" use.
    app.session.positions.alignmentRow = app.ui.chosenRow(list);
    app.ch.identity.alignment = app.ui.rowText(list, app.session.positions.alignmentRow);
}

// The layout and binding tables are constants that exist for the whole run, so the module may go
// on referring to them after this returns.
WindowModule classTabsModule() { return {kControls, &setUp, kBindings, classTabsNames()}; }

}  // namespace qelm::class_tabs
