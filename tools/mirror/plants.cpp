#include "plants.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "character/rules_records.h"
#include "random/generator_handlers.h"
#include "random/generator_run.h"
#include "random/generator_window.h"
#include "rules/class_table.h"
#include "rules/race_class_identity.h"
#include "shell/catalogue.h"
#include "skill_language/skill_language.h"
#include "steps/equipment_shop.h"
#include "steps/money_purse.h"
#include "steps/skill_window.h"
#include "steps/starting_money.h"

namespace mirror {

namespace {

using qelm::App;
using qelm::GeneratorPhase;
using qelm::GeneratorRun;
using Handler = void (*)(App&);
using Phase = void (*)(GeneratorRun&);

// Holds `place` at `value` for as long as it lives, then puts back what it held.
template <class T>
class Held {
public:
    Held(T& place, T value) : place_(place), kept_(std::exchange(place, std::move(value))) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { place_ = std::move(kept_); }

private:
    T& place_;
    T kept_;
};

// The program's handler of `control`'s `event`, from the handler tables of the catalogue's
// window modules.
Handler programHandler(std::string_view control, tk::Event event) {
    for (const qelm::CatalogueEntry& entry : qelm::windowCatalogue())
        for (auto module : entry.modules)
            for (const qelm::HandlerBinding& binding : module().handlers)
                if (binding.control == control && binding.event == event) return binding.handler;
    throw std::logic_error("no handler of the program for " + std::string(control));
}

// Runs `around` in place of the handler of `control`'s `event`, handing it the program's
// handler to call.
void putAround(App& app, std::string_view control, tk::Event event, void (*around)(App&, Handler)) {
    const Handler program = programHandler(control, event);
    app.ui.defineHandler(std::string(app.ui.handlerOf(control, event)),
                         [&app, program, around] { around(app, program); });
}

// Generate!'s phases as the program runs them, to change.
std::vector<GeneratorPhase> programPhases() {
    const auto phases = qelm::generatorPhases();
    return {phases.begin(), phases.end()};
}

// The program's phases with `phase` run by `instead`.
std::vector<GeneratorPhase> phasesWith(Phase phase, Phase instead) {
    std::vector<GeneratorPhase> phases = programPhases();
    const auto it = std::find_if(phases.begin(), phases.end(), [&](const GeneratorPhase& p) { return p.run == phase; });
    if (it == phases.end()) throw std::logic_error("no such phase of Generate!");
    it->run = instead;
    return phases;
}

// "Generate!" runs `phases` in place of the program's.
void generateThrough(App& app, std::vector<GeneratorPhase> phases) {
    app.ui.defineHandler(std::string(app.ui.handlerOf(qelm::generatorControls.generateButton, tk::Event::Click)),
                         [&app, phases = std::move(phases)] { qelm::generateCharacterWith(app, phases); });
}

// language-cost-one: a language is priced as though the character advanced, besides its own
// classes, a class whose language costs 1 skill point (the least price of the classes held
// counts). A character that advances a class already (the level-up worksheet's) keeps its price.
const std::string& classOfCheapLanguages() {
    static const std::string name = [] {
        for (const qelm::ClassRow& c : qelm::kClassRows)
            if (c.languageCost == 1) return std::string(c.name);
        throw std::logic_error("no class whose language costs 1 skill point");
    }();
    return name;
}

class CheapLanguages {
public:
    explicit CheapLanguages(qelm::CharacterState& ch) {
        std::string& advancing = ch.laterClasses.advancingClassName;
        if (advancing.empty()) held_.emplace(advancing, classOfCheapLanguages());
    }

private:
    std::optional<Held<std::string>> held_;
};

void cheaply(App& app, Handler program) {
    CheapLanguages cheap(app.ch);
    program(app);
}

void languagesCheaply(GeneratorRun& run) {
    CheapLanguages cheap(run.ch);
    qelm::generateLanguagesAndGold(run);
}

void languageCostOne(App& app) {
    putAround(app, qelm::skillControls.speakLanguageButton, tk::Event::Click, cheaply);
    putAround(app, qelm::skillLanguageControls.takeLanguageButton, tk::Event::Click, cheaply);
    generateThrough(app, phasesWith(qelm::generateLanguagesAndGold, languagesCheaply));
}

// generator-feat-short: the feats phase draws until one free feat is left.
void featsButOne(GeneratorRun& run) {
    int& left = run.ch.feats.featsToChoose;
    if (left < 1) return qelm::generateFeats(run);
    --left;
    qelm::generateFeats(run);
    ++left;
}

void generatorFeatShort(App& app) { generateThrough(app, phasesWith(qelm::generateFeats, featsButOne)); }

// generator-wrong-class: before the first phase, a class row chosen gives the next row's class
// (the last row the first row's).
void nextRowsClass(GeneratorRun& run) {
    const int row = run.choices.generatorClassIndex;
    if (row < 1 || row > qelm::kClassCount) return;
    if (const qelm::ClassRow* c = qelm::classRow(qelm::classAtRow(row % qelm::kClassCount + 1)))
        qelm::setClass(run.ch, *c);
}

void generatorWrongClass(App& app) {
    std::vector<GeneratorPhase> phases = programPhases();
    phases.insert(phases.begin(), GeneratorPhase{nextRowsClass, 0});
    generateThrough(app, std::move(phases));
}

// extra-gold-ignored: the DM's extra gold is none while the starting gold is rolled.
void rollWithoutExtraGold(App& app, Handler roll) {
    Held<int> none(app.session.dmRestrictions.extraGold, 0);
    roll(app);
}

void extraGoldIgnored(App& app) {
    putAround(app, qelm::startingMoneyControls.rollButton, tk::Event::Click, rollWithoutExtraGold);
}

// shop-gold-left-out: the gold pieces are put aside while an item of a silver or copper cost is
// bought (a cost the smaller coins cover takes no gold), then shown again.
void buyWithoutGold(App& app, Handler buy) {
    if (app.work<qelm::EquipmentShopWork>().selectedItem.currency == 'g') return buy(app);
    {
        Held<int> aside(app.ch.gear.goldPieces, 0);
        buy(app);
    }
    const qelm::EquipmentShopControls& shop = qelm::equipmentShopControls;
    qelm::showMoney(app, shop.equipmentGoldText, shop.equipmentSilverText, shop.equipmentCopperText);
}

void shopGoldLeftOut(App& app) {
    putAround(app, qelm::equipmentShopControls.buyButton, tk::Event::Click, buyWithoutGold);
}

constexpr Plant kPlants[] = {
    {"language-cost-one", languageCostOne},         {"generator-feat-short", generatorFeatShort},
    {"generator-wrong-class", generatorWrongClass}, {"extra-gold-ignored", extraGoldIgnored},
    {"shop-gold-left-out", shopGoldLeftOut},
};

}  // namespace

std::span<const Plant> plants() { return kPlants; }

const Plant* plantNamed(std::string_view name) {
    const auto it = std::find_if(std::begin(kPlants), std::end(kPlants), [&](const Plant& p) { return p.name == name; });
    return it == std::end(kPlants) ? nullptr : it;
}

}  // namespace mirror
