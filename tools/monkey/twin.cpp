#include "twin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "app/app.h"
#include "qt/front_end.h"
#include "qt/widgets.h"
#include "scenario.h"
#include "state_reader.h"
#include "support/headless_platform.h"
#include "toolkit/number.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace twin {

namespace {

const std::string kMissing = "(nothing)";

// A text as the two programs can agree on it: the working folder read as "WORK", the process
// number and counter in the program's own hidden file names as "PID-N".
std::string normalised(std::string text, const std::string& folder) {
    for (std::size_t at = 0; !folder.empty() && (at = text.find(folder, at)) != std::string::npos;) {
        text.replace(at, folder.size(), "WORK");
        at += 4;
    }
    static const std::regex hidden(R"(\.qelm[0-9]+-[0-9]+\.)");
    if (text.find(".qelm") != std::string::npos) text = std::regex_replace(text, hidden, ".qelmPID-N.");
    // A password's hash is salted afresh by each program: the two agree on its form alone.
    static const std::regex salted(R"((\$argon2id\$[^$]*\$[^$]*\$)[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+)");
    if (text.find("$argon2id$") != std::string::npos) text = std::regex_replace(text, salted, "$1SALT$$HASH");
    return text;
}

void observeFiles(Observed& out, const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> paths;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
        paths.push_back(it->path());
    std::sort(paths.begin(), paths.end());
    const std::string root = folder.string();
    for (const fs::path& p : paths) {
        const std::string name = normalised(p.lexically_relative(folder).generic_string(), root);
        const fs::file_status st = fs::symlink_status(p, ec);
        if (fs::is_symlink(st)) {
            out["link " + name] = normalised(fs::read_symlink(p, ec).string(), root);
        } else if (fs::is_directory(st)) {
            out["folder " + name] = "folder";
        } else if (fs::is_regular_file(st)) {
            std::ifstream in(p, std::ios::binary);
            std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            out["file " + name] = normalised(std::move(content), root);
        } else {
            out["other " + name] = "other";
        }
    }
}

// The front end's widgets, when there is one: what a player sees of each control.
QTabBar* tabBarOf(const qelm::qt::FrontEnd& front, tk::Id tabControl) {
    auto* tabs = dynamic_cast<qelm::qt::TabControlWidget*>(front.widget(tabControl));
    return tabs ? tabs->bar() : nullptr;
}

int tabIndexOf(const tk::Toolkit& ui, const tk::Control& item) {
    const std::vector<tk::Id>& items = ui.control(item.parent).children;
    return static_cast<int>(std::find(items.begin(), items.end(), item.id) - items.begin());
}

bool windowShown(const qelm::qt::FrontEnd& front, const tk::Control& c) {
    const QWidget* w = front.window(c.window);
    return w && w->isVisible();
}

// The menus above a menu item or menu, up to the window: each must be shown and enabled too.
template <class Each>
bool menusAbove(const tk::Toolkit& ui, const qelm::qt::FrontEnd& front, const tk::Control& c, Each&& each) {
    for (tk::Id p = c.parent; p != 0 && ui.control(p).kind == tk::Kind::Menu; p = ui.control(p).parent) {
        const QMenu* menu = front.menu(p);
        if (!menu || !each(*menu->menuAction())) return false;
    }
    return true;
}

}  // namespace

std::optional<bool> widgetShown(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id) {
    const tk::Control& c = ui.control(id);
    if (!front.realised(c.window)) return std::nullopt;
    switch (c.kind) {
        case tk::Kind::Window: return windowShown(front, c);
        case tk::Kind::MenuItem:
        case tk::Kind::Menu: {
            const QAction* a =
                c.kind == tk::Kind::Menu ? (front.menu(id) ? front.menu(id)->menuAction() : nullptr) : front.action(id);
            return a && a->isVisible() && windowShown(front, c) &&
                   menusAbove(ui, front, c, [](const QAction& m) { return m.isVisible(); });
        }
        case tk::Kind::TabItem: {
            const QTabBar* bar = tabBarOf(front, c.parent);
            return bar && bar->isVisible() && bar->isTabVisible(tabIndexOf(ui, c));
        }
        default: {
            const QWidget* w = front.widget(id);
            return w && w->isVisible();
        }
    }
}

std::optional<bool> widgetEnabled(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id) {
    const tk::Control& c = ui.control(id);
    if (!front.realised(c.window)) return std::nullopt;
    switch (c.kind) {
        case tk::Kind::Window: return std::nullopt;
        case tk::Kind::MenuItem:
        case tk::Kind::Menu: {
            const QAction* a =
                c.kind == tk::Kind::Menu ? (front.menu(id) ? front.menu(id)->menuAction() : nullptr) : front.action(id);
            return a && a->isEnabled() && menusAbove(ui, front, c, [](const QAction& m) { return m.isEnabled(); });
        }
        case tk::Kind::TabItem: {
            const QTabBar* bar = tabBarOf(front, c.parent);
            return bar && bar->isEnabled() && bar->isTabEnabled(tabIndexOf(ui, c));
        }
        default: {
            const QWidget* w = front.widget(id);
            return w && w->isEnabled();
        }
    }
}

std::optional<std::string> widgetValue(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id,
                                       const std::string& what) {
    const tk::Control& c = ui.control(id);
    QWidget* w = front.widget(id);
    if (!w) return std::nullopt;
    if (what == "text") {
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText().toStdString();
        return std::nullopt;
    }
    if (what == "title" && c.kind == tk::Kind::Window) return w->windowTitle().toStdString();
    if (what == "focus" && c.kind == tk::Kind::Window) {
        return qelm::scenario::focusName(ui, controlOf(front, ui, w->focusWidget()));
    }
    if (what == "checked") {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || (c.kind != tk::Kind::Radio && c.kind != tk::Kind::CheckBox)) return std::nullopt;
        return button->isChecked() ? "checked" : "unchecked";
    }
    if (what == "tab") {
        const QTabBar* bar = tabBarOf(front, id);
        if (!bar) return std::nullopt;
        return std::to_string(bar->currentIndex() + 1);
    }
    QStringList rows;
    int chosen = 0;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int k = 0; k < list->count(); ++k) rows << list->item(k)->text();
        // The row a list shows chosen is the one it marks.
        const QModelIndexList marked = list->selectionModel()->selectedIndexes();
        chosen = marked.isEmpty() ? 0 : marked.front().row() + 1;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int k = 0; k < combo->count(); ++k) rows << combo->itemText(k);
        chosen = combo->currentIndex() + 1;
    } else {
        return std::nullopt;
    }
    if (what == "chosen") return std::to_string(chosen);
    if (what == "rows") return std::to_string(rows.size());
    if (what.starts_with("row ")) {
        const int k = std::atoi(what.c_str() + 4);
        return k >= 1 && k <= rows.size() ? rows[k - 1].toStdString() : std::string();
    }
    return std::nullopt;
}

tk::Id controlOf(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id)
            if (front.widget(id) == w) return ui.control(id).kind == tk::Kind::Window ? 0 : id;
    }
    return 0;
}

std::string focusedControl(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui) {
    const tk::Id id = controlOf(front, ui, QApplication::focusWidget());
    return id != 0 ? ui.control(id).name : std::string();
}

namespace {

// Whether a control takes the user's actions by the model: it and every control that holds
// it enabled (a disabled group box or menu disables what it holds).
bool enabledWithHolders(const tk::Toolkit& ui, const tk::Control& c) {
    for (const tk::Control* k = &c; k->kind != tk::Kind::Window; k = &ui.control(k->parent))
        if (!k->enabled) return false;
    return true;
}

void observeControls(Observed& out, const tk::Toolkit& ui, const qelm::qt::FrontEnd* front) {
    using tk::Kind;
    for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
        const tk::Control& c = ui.control(id);
        if (c.name.empty()) continue;
        // Through the front end each is read from its widget where it has one, else from the model.
        auto seen = [&](const std::string& what, const std::string& model) {
            if (!front) return model;
            return widgetValue(*front, ui, id, what).value_or(model);
        };
        if (c.kind == Kind::Window) {
            const bool open = front ? widgetShown(*front, ui, id).value_or(c.open) : c.open;
            out["window " + c.name] = open ? "open" : "hidden";
            if (open) {
                out["control " + c.name + " title"] = seen("title", c.text);
                out["control " + c.name + " focus"] = seen("focus", qelm::scenario::focusName(ui, ui.focusOf(id)));
            }
            continue;
        }
        const std::string key = "control " + c.name + " ";
        const bool shown = front ? widgetShown(*front, ui, id).value_or(ui.isShown(id)) : ui.isShown(id);
        out[key + "visible"] = shown ? "visible" : "invisible";
        if (!shown) continue;
        out[key + "text"] = tk::isEdit(c.kind) ? seen("text", c.text) : c.text;
        const bool enabled =
            front ? widgetEnabled(*front, ui, id).value_or(enabledWithHolders(ui, c)) : enabledWithHolders(ui, c);
        out[key + "enabled"] = enabled ? "enabled" : "disabled";
        if (c.kind == Kind::Radio || c.kind == Kind::CheckBox || c.kind == Kind::MenuItem)
            out[key + "checked"] = seen("checked", c.checked ? "checked" : "unchecked");
        if (tk::isList(c.kind)) {
            out[key + "chosen"] = seen("chosen", std::to_string(c.chosen));
            out[key + "rows"] = seen("rows", std::to_string(c.rows.size()));
            for (std::size_t k = 0; k < c.rows.size(); ++k) {
                const std::string row = "row " + std::to_string(k + 1);
                out[key + row] = seen(row, c.rows[k]);
            }
        }
        if (c.kind == Kind::TabControl) {
            const auto at = std::find(c.children.begin(), c.children.end(), c.selectedTab);
            out[key + "tab"] = seen("tab", std::to_string(at == c.children.end() ? 0 : at - c.children.begin() + 1));
        }
        if (c.kind == Kind::ProgressBar) out[key + "position"] = std::to_string(c.position);
        if (c.kind == Kind::UpDown)
            out[key + "position"] = std::to_string(c.buddy != 0 ? tk::toWhole(ui.number(c.buddy)) : c.position);
    }
}

std::string afterPrefix(const std::string& key, const std::string& prefix) { return key.substr(prefix.size()); }

// A check of the scenario language that holds where the key has `value` (`has`: the key is
// there at all), or "" where the language has none.
std::string checkFor(const std::string& key, const std::string& value, bool has) {
    using qelm::scenario::quote;
    if (key.starts_with("value ")) return has ? "expect value " + afterPrefix(key, "value ") + " " + quote(value) : "";
    if (key.starts_with("window ")) return has ? "expect " + afterPrefix(key, "window ") + " " + value : "";
    if (key.starts_with("file ")) {
        const std::string path = quote(afterPrefix(key, "file "));
        if (path.find("PID-N") != std::string::npos) return "";
        return has ? "expect file " + path + " " + quote(value) : "expect no file " + path;
    }
    if (key.starts_with("folder ")) {
        const std::string path = quote(afterPrefix(key, "folder "));
        return has ? "expect file " + path + " exists" : "expect no file " + path;
    }
    if (key == "message 1" && !has) return "expect no message";
    if (key.starts_with("message ")) return has ? "expect message " + value.substr(0, value.find('\n')) : "";
    if (key == "exit") return value.starts_with("code ") ? "expect exit " + value.substr(5) : "";
    if (key.starts_with("control ") && has) {
        const std::string rest = afterPrefix(key, "control ");
        const std::string name = rest.substr(0, rest.find(' '));
        const std::string what = rest.substr(name.size() + 1);
        if (what == "text" || what == "title") return "expect " + name + " text " + quote(value);
        if (what == "row") return "";
        if (what.starts_with("row ")) return "expect " + name + " " + what + " " + quote(value);
        if (what == "chosen" || what == "rows" || what == "tab" || what == "position" || what == "focus")
            return "expect " + name + " " + what + " " + value;
        return "expect " + name + " " + value;  // visible, enabled, checked and their opposites
    }
    return "";
}

std::string shownValue(const Observed& o, const std::string& key) {
    const auto it = o.find(key);
    if (it == o.end()) return kMissing;
    std::string v = qelm::scenario::quote(it->second);
    if (v.size() > 400) v = v.substr(0, 400) + "...(" + std::to_string(it->second.size()) + " bytes)";
    return v;
}

}  // namespace

Observed observe(const qelm::App& app, const tk::HeadlessPlatform& platform, const fs::path& folder,
                 const qelm::qt::FrontEnd* front) {
    Observed out;
    const std::string root = folder.string();
    qelm::forEachValue(app, [&](std::string_view path, const std::string& text) {
        out["value " + std::string(path)] = normalised(text, root);
    });
    observeControls(out, app.ui, front);
    for (std::size_t k = 0; k < platform.messages.size(); ++k) {
        const tk::ShownMessage& m = platform.messages[k];
        out["message " + std::to_string(k + 1)] =
            normalised(qelm::scenario::quote(m.title) + " " + qelm::scenario::quote(m.text), root) + "\nbuttons " +
            std::to_string(static_cast<int>(m.buttons)) + ", answer " + std::to_string(static_cast<int>(m.answer));
    }
    std::string printed;
    for (const std::string& job : platform.printJobs) printed += "job " + normalised(job, root) + "\n";
    for (const auto& p : platform.printed)
        printed += std::to_string(p.x) + "," + std::to_string(p.y) + " " + normalised(p.text, root) + "\n";
    if (!printed.empty()) out["printed"] = printed;
    out["exit"] = app.ui.exited() ? "code " + std::to_string(app.ui.exitCode()) : "running";
    observeFiles(out, folder);
    return out;
}

std::optional<Difference> firstDifference(const Observed& qt, const Observed& headless) {
    auto q = qt.begin();
    auto h = headless.begin();
    while (q != qt.end() || h != headless.end()) {
        if (h == headless.end() || (q != qt.end() && q->first < h->first))
            return Difference{q->first, q->second, kMissing};
        if (q == qt.end() || h->first < q->first) return Difference{h->first, kMissing, h->second};
        if (q->second != h->second) return Difference{q->first, q->second, h->second};
        ++q;
        ++h;
    }
    return std::nullopt;
}

std::string findingLines(const Observed& qt, const Observed& headless) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : qt) {
        const auto it = headless.find(key);
        if (it == headless.end() || it->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : headless)
        if (!qt.contains(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    std::string lines =
        "# twin: after the last action the program behind the Qt widgets and the headless program part\n";
    constexpr std::size_t kNamed = 12;
    for (std::size_t k = 0; k < keys.size() && k < kNamed; ++k) {
        std::string qtValue = shownValue(qt, keys[k]), headlessValue = shownValue(headless, keys[k]);
        for (std::string* v : {&qtValue, &headlessValue}) std::replace(v->begin(), v->end(), '\n', ' ');
        lines += "# " + keys[k] + ": through the Qt front end " + qtValue + ", on the headless program " +
                 headlessValue + "\n";
    }
    if (keys.size() > kNamed) lines += "# ... and " + std::to_string(keys.size() - kNamed) + " more\n";
    for (const std::string& key : keys) {
        const auto it = qt.find(key);
        const std::string check = checkFor(key, it == qt.end() ? "" : it->second, it != qt.end());
        if (!check.empty()) {
            lines +=
                "# the check below holds through the Qt front end (qelm-monkey --replay) and fails on the "
                "headless program (qelm-scenario)\n" +
                check + "\n";
            break;
        }
    }
    return lines;
}

}  // namespace twin
