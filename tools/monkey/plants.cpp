/*
 * Puts one chosen fault into a running Qt front end, so that what it shows differs from what the
 * program set. The environment picks the fault when the plant is built, and attaching it hooks an
 * application-wide event filter. Faults of message boxes and window position are applied there as
 * each one shows, and the filter also notes which windows opened. The other widget faults are
 * applied after each action, from those notes and from texts kept between actions. The fault on
 * trades works on the programs' own texts instead, through a pair of calls placed before and after
 * an action.
 */
#include "plants.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

#include "app/app.h"
#include "describing.h"
#include "qt/front_end.h"
#include "steps/armor_shop.h"
#include "steps/equipment_shop.h"
#include "steps/spell_choice.h"
#include "steps/weapon_shop.h"

namespace {

// How far the window-off plant moves a window, in pixels.
constexpr int kOff = 30;
// The rows a list box holds before the rows-cut plant cuts one.
constexpr int kCutAbove = 8;

std::vector<std::string> rowsOf(const QComboBox& combo) {
    std::vector<std::string> rows;
    for (int k = 0; k < combo.count(); ++k) rows.push_back(combo.itemText(k).toStdString());
    return rows;
}

// The next widget after `from` in its window's focus chain that takes the focus by Tab.
QWidget* nextFocus(QWidget* window, QWidget* from) {
    // The focus chain is a ring, so the walk ends on reaching `from` or the window itself,
    // whichever comes first, and the result is then null. Without a `from` it begins at the
    // window.
    for (QWidget* w = (from ? from : window)->nextInFocusChain(); w && w != from && w != window;
         w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
    }
    return nullptr;
}

}  // namespace

// Gives null when the variable is unset or holds no listed name. The match is exact, including
// case.
std::unique_ptr<Plant> Plant::fromEnvironment() {
    static const std::pair<std::string_view, Fault> kNames[] = {
        {"stale-label", Fault::StaleLabel},
        {"box-without-cancel", Fault::BoxWithoutCancel},
        {"box-other-default", Fault::BoxOtherDefault},
        {"box-other-escape", Fault::BoxOtherEscape},
        {"window-off", Fault::WindowOff},
        {"never-enabled", Fault::NeverEnabled},
        {"drop-down-old-row", Fault::DropDownOldRow},
        {"focus-elsewhere", Fault::FocusElsewhere},
        {"rows-cut", Fault::RowsCut},
        {"wrong-title", Fault::WrongTitle},
        {"menu-enabled", Fault::MenuEnabled},
        {"tick-on-reopen", Fault::TickOnReopen},
        {"stale-after-trade", Fault::StaleAfterTrade},
    };
    const QByteArray named = qgetenv("QELM_PLANT");
    for (const auto& [name, fault] : kNames)
        if (named.toStdString() == name) return std::unique_ptr<Plant>(new Plant(fault));
    return nullptr;
}

Plant::Plant(Fault fault) : fault_(fault) {}

// Needs the QApplication to exist already. Only the addresses of `front` and `ui` are kept, so
// both must outlive the use of this plant.
void Plant::attach(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui) {
    front_ = &front;
    ui_ = &ui;
    qApp->installEventFilter(this);  // the windows and message boxes as they show
}

template <class Each>
void Plant::eachWidget(tk::Kind kind, Each&& each) const {
    // Control ids run from 1 up to and including the count. Ids for which the front end has no
    // widget are skipped.
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui_->controlCount(); ++id) {
        if (ui_->control(id).kind != kind) continue;
        if (QWidget* w = front_->widget(id)) each(id, w);
    }
}

bool Plant::isMainWindow(const QWidget* w) const { return w == front_->widget(ui_->mainWindow()); }

bool Plant::eventFilter(QObject* watched, QEvent* event) {
    // Returns false on every path, so the event still reaches its receiver. The filter runs before
    // the receiver handles its Show, so changes made here are in place by then.
    if (event->type() != QEvent::Show || !front_) return false;
    // Boxes come first because a QMessageBox is also a window and would otherwise pass the tests
    // further down.
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        QAbstractButton* cancel = box->button(QMessageBox::Cancel);
        QAbstractButton* okOrYes =
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
        switch (fault_) {
            case Fault::BoxWithoutCancel:
                if (cancel) {
                    // removeButton takes the button out without deleting it, so it has to be freed
                    // separately.
                    box->removeButton(cancel);
                    cancel->deleteLater();
                }
                break;
            case Fault::BoxOtherDefault:
                // Takes the first push button that is not the default: with OK as default beside
                // Cancel, Cancel becomes the default. A box whose only button is the default stays
                // as it is.
                for (QAbstractButton* b : box->buttons()) {
                    auto* other = qobject_cast<QPushButton*>(b);
                    if (other && other != box->defaultButton()) {
                        box->setDefaultButton(other);
                        break;
                    }
                }
                break;
            case Fault::BoxOtherEscape:
                if (okOrYes) box->setEscapeButton(okOrYes);
                break;
            default: break;  // the others act on the windows
        }
        return false;
    }
    auto* window = qobject_cast<QWidget*>(watched);
    // Child widgets get Show events too; only top-level windows go on.
    if (!window || !window->isWindow()) return false;
    for (tk::Id id : ui_->windows()) {
        if (front_->widget(id) != window || isMainWindow(window)) continue;
        if (fault_ == Fault::WindowOff) window->move(window->pos() + QPoint(kOff, 0));
        // The flag must be read before the insert below: the first Show records false, later ones
        // true.
        opened_.push_back({window, id, shownBefore_.contains(window)});
        shownBefore_.insert(window);
    }
    return false;
}

// Ticks at most one visible check box or radio button of the window, the one with the lowest id.
void Plant::tickFirstUnticked(tk::Id window) {
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui_->controlCount(); ++id) {
        const tk::Control& c = ui_->control(id);
        if (c.window != window || (c.kind != tk::Kind::CheckBox && c.kind != tk::Kind::Radio)) continue;
        auto* button = qobject_cast<QAbstractButton*>(front_->widget(id));
        if (!button || !button->isVisible() || button->isChecked()) continue;
        // With signals blocked, slots connected to the button do not run, so the tick appears
        // without their being told.
        const QSignalBlocker quiet(button);
        button->setChecked(true);
        return;
    }
}

// Runs once after each action. What `kept_` holds depends on the fault: the first text of a label,
// the state of a cut list or a cut title. These cannot mix, since a plant has one fault for life.
void Plant::afterAction() {
    if (!front_) return;
    using K = tk::Kind;
    switch (fault_) {
        case Fault::StaleLabel:
            for (const K kind : {K::LText, K::CText, K::RText}) {
                eachWidget(kind, [this](tk::Id id, QWidget* w) {
                    auto* label = qobject_cast<QLabel*>(w);
                    if (!label) return;
                    // try_emplace stores only the first text seen for an id. A label first seen as
                    // "Gold 10" that later reads "Gold 7" is set back to "Gold 10".
                    const auto [kept, first] = kept_.try_emplace(id, label->text().toStdString());
                    if (!first && label->text().toStdString() != kept->second)
                        label->setText(QString::fromStdString(kept->second));
                });
            }
            break;
        case Fault::NeverEnabled:
            eachWidget(K::PushButton, [this](tk::Id id, QWidget* w) {
                if (ui_->control(id).window != ui_->mainWindow()) return;
                // A main window button seen disabled once is marked, and is disabled again
                // whenever it is found enabled. Buttons never seen disabled are left alone.
                if (!w->isEnabled()) marked_.insert(id);
                else if (marked_.contains(id)) w->setEnabled(false);
            });
            break;
        case Fault::DropDownOldRow:
            eachWidget(K::DropDownList, [this](tk::Id id, QWidget* w) {
                auto* combo = qobject_cast<QComboBox*>(w);
                if (!combo) return;
                std::vector<std::string> rows = rowsOf(*combo);
                const auto before = rows_.find(id);
                // Acts only when the first row differs from the one at the last call: rows A, B
                // replaced by C, D become A, D.
                if (before != rows_.end() && !before->second.empty() && !rows.empty() && rows != before->second &&
                    rows.front() != before->second.front()) {
                    const QSignalBlocker quiet(combo);
                    combo->setItemText(0, QString::fromStdString(before->second.front()));
                    // Read again so that A, D is remembered. Remembering C, D would make the next
                    // call take the old row for a change and put C back.
                    rows = rowsOf(*combo);
                }
                rows_[id] = std::move(rows);
            });
            break;
        case Fault::FocusElsewhere:
            for (const Opened& o : opened_) {
                // A window noted at its Show may be gone or hidden by the time the action ends.
                if (!o.window || !o.window->isVisible()) continue;
                if (QWidget* next = nextFocus(o.window, o.window->focusWidget())) next->setFocus(Qt::OtherFocusReason);
            }
            break;
        case Fault::RowsCut:
            eachWidget(K::List, [this](tk::Id id, QWidget* w) {
                auto* list = qobject_cast<QListWidget*>(w);
                if (!list || list->count() <= kCutAbove) return;
                auto seen = [list] {
                    return std::to_string(list->count()) + list->item(list->count() - 1)->text().toStdString();
                };
                // The row count plus the last row's text identifies a list already cut. Ten rows
                // become nine and stay nine on later calls, until a refill changes either part;
                // without this, each action would cost another row.
                if (kept_[id] == seen()) return;  // cut already
                const QSignalBlocker quiet(list);
                // takeItem hands over ownership, so the item must be deleted here.
                delete list->takeItem(list->count() - 1);
                kept_[id] = seen();
            });
            break;
        case Fault::WrongTitle:
            for (tk::Id id : ui_->windows()) {
                QWidget* w = front_->widget(id);
                // Empty titles are skipped because chopped(1) needs at least one character.
                if (!w || !w->isVisible() || isMainWindow(w) || w->windowTitle().isEmpty()) continue;
                // "Shop" becomes "Sho" and is remembered, so it is not shortened further. If the
                // program sets the title anew, it is cut again.
                if (kept_[id] == w->windowTitle().toStdString()) continue;  // shown wrong already
                w->setWindowTitle(w->windowTitle().chopped(1));
                kept_[id] = w->windowTitle().toStdString();
            }
            break;
        case Fault::MenuEnabled:
            // Menu items are reached as actions, not widgets. The pass repeats after each action
            // because the program may disable them again.
            for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui_->controlCount(); ++id)
                if (QAction* item = ui_->control(id).kind == K::MenuItem ? front_->action(id) : nullptr)
                    if (!item->isEnabled()) item->setEnabled(true);
            break;
        case Fault::TickOnReopen:
            for (const Opened& o : opened_) {
                if (o.again && o.window && o.window->isVisible()) tickFirstUnticked(o.id);
            }
            break;
        case Fault::BoxWithoutCancel:
        case Fault::BoxOtherDefault:
        case Fault::BoxOtherEscape:
        case Fault::WindowOff: break;        // as they show
        case Fault::StaleAfterTrade: break;  // on the programs
    }
    // Cleared whatever the fault, so an opening counts only for the first call after it.
    opened_.clear();
}

// Keeps the describing texts of a trade window as they stand before one of its buttons is clicked.
// Other actions leave nothing kept, so the later call then changes nothing.
void Plant::beforeActionOnPrograms(const std::string& action, const std::vector<qelm::App*>& programs) {
    keptTexts_.clear();
    if (fault_ != Fault::StaleAfterTrade) return;
    // The buttons that buy, sell, take or remove the row their window names, with their window.
    static const std::pair<std::string_view, std::string_view> kTraders[] = {
        {qelm::weaponShopControls.buyButton, qelm::weaponShopWindow},
        {qelm::weaponShopControls.sellButton, qelm::weaponShopWindow},
        {qelm::armorShopControls.buyButton, qelm::armorShopWindow},
        {qelm::armorShopControls.sellButton, qelm::armorShopWindow},
        {qelm::equipmentShopControls.buyButton, qelm::equipmentShopWindow},
        {qelm::equipmentShopControls.sellButton, qelm::equipmentShopWindow},
        {qelm::spellChoiceControls.takeSpellButton, qelm::spellChoiceWindow},
        {qelm::spellChoiceControls.removeSpellButton, qelm::spellChoiceWindow},
    };
    for (const auto& [button, window] : kTraders) {
        // The whole action must match, including the newline at its end.
        if (action != "click " + std::string(button) + "\n") continue;
        for (const qelm::App* program : programs) {
            // Added before the null check, so that entry k still belongs to program k when some
            // programs are null.
            std::vector<std::pair<std::string, std::string>>& kept = keptTexts_.emplace_back();
            if (!program) continue;
            for (const qelm::scenario::DescribingGroup& group : qelm::scenario::describingGroups())
                if (group.window == window)
                    for (const qelm::scenario::DescribingText& t : group.texts)
                        kept.emplace_back(t.control, program->ui.text(t.control));
        }
    }
}

// Writes the kept texts back over what the trade changed, so a text that went from "12" to "7"
// reads "12" again. Expects the programs in the same order as in the call before the action.
void Plant::afterActionOnPrograms(const std::vector<qelm::App*>& programs) {
    for (std::size_t k = 0; k < keptTexts_.size() && k < programs.size(); ++k)
        if (programs[k])
            for (const auto& [control, text] : keptTexts_[k]) programs[k]->ui.setText(control, text);
    // Emptied so that the texts are put back once only.
    keptTexts_.clear();
}
