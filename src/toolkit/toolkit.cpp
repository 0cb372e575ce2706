#include "toolkit/toolkit.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "toolkit/characters.h"
#include "toolkit/number.h"
#include "toolkit/reading_order.h"

namespace tk {

std::string_view kindName(Kind kind) {
    static constexpr std::string_view names[] = {"Window",     "Menu",         "MenuItem", "LText",       "CText",
                                                 "RText",      "EditText",     "MleText",  "RichEdit",    "PushButton",
                                                 "List",       "DropDownList", "Radio",    "CheckBox",    "Group",
                                                 "TabControl", "TabItem",      "UpDown",   "ProgressBar", "SepButton"};
    return names[static_cast<int>(kind)];
}

std::string_view eventSuffix(Event e) {
    switch (e) {
        case Event::Click: return "_onClick";
        case Event::Change: return "_onChange";
        case Event::KeyPress: return "_onKeyPress";
        case Event::Mouse: return "_onMouse";
        case Event::Generic: return "_onEvent";
    }
    return "";
}

}  // namespace tk

namespace tk::toolkit {

namespace {

// The one rule for what typing puts into an edit, key by key (a script, a key) or a whole
// text at once (a front end's widget edited in place): no control character, apart from a
// line end in an edit of several lines. Tab moves the focus on from every edit, as from every
// control, so no edit takes a tab, typed or put in whole.
bool keepsTyped(Kind kind, char32_t c) { return !isControlCharacter(c) || (c == '\n' && kind != Kind::EditText); }

// Calls `each` with every character of a UTF-8 text that the rule keeps, as its bytes; a byte
// that is not well-formed UTF-8 is no control character and is kept as it is.
template <class Each>
void forEachTyped(Kind kind, std::string_view text, Each&& each) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = decodeUtf8(text, pos);
        const std::size_t length = decoded ? decoded->length : 1;
        if (!decoded || keepsTyped(kind, decoded->code)) each(text.substr(pos, length));
        pos += length;
    }
}

// A number box holds a number written without leading zeros (a lone "0" stays): a digit typed
// after the "0" a box was filled with takes its place, so the zero never uses up the box's
// text limit and the digits typed are the number the box holds.
void dropLeadingZeros(std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? (digits.empty() ? 0 : digits.size() - 1) : first);
}

// An edit's text limit counts characters: a letter of several bytes is one.
bool pastLimit(const Control& c, std::string_view text) {
    return c.textLimit > 0 && characterStarts(text).size() > static_cast<std::size_t>(c.textLimit);
}

// The byte where character `k` (from 0) of a text begins; the text's end for a `k` past it.
std::size_t byteOfCharacter(std::string_view text, int k) {
    const std::vector<std::size_t> starts = characterStarts(text);
    if (k <= 0) return 0;
    return static_cast<std::size_t>(k) < starts.size() ? starts[static_cast<std::size_t>(k)] : text.size();
}

}  // namespace

// --- construction ----------------------------------------------------------------------------

Id Toolkit::createEx(Kind kind, std::string_view caption, Id parent, int x, int y, int width, int height,
                     std::uint32_t style, std::uint32_t exStyle, std::string_view name) {
    if ((kind == Kind::Window) != (parent == 0))
        throw std::invalid_argument("a window has no parent and every control has one");
    if (parent != 0 && !exists(parent)) throw std::invalid_argument("unknown parent");
    Control c;
    c.id = static_cast<Id>(controls_.size());
    c.kind = kind;
    c.name = std::string(name);
    c.text = std::string(caption);
    c.parent = parent;
    c.window = parent == 0 ? c.id : controls_[static_cast<std::size_t>(parent)].window;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.style = style;
    c.exStyle = exStyle;
    if (kind == Kind::Window) c.classStyle = classStyle_;
    if (!c.name.empty()) {
        if (names_.contains(c.name)) throw std::invalid_argument("duplicate name " + c.name);
        names_.emplace(c.name, c.id);
    }
    controls_.push_back(std::move(c));
    Control& made = controls_.back();
    if (kind == Kind::Window) {
        windows_.push_back(made.id);
    } else {
        Control& p = controls_[static_cast<std::size_t>(parent)];
        p.children.push_back(made.id);
        // The first tab of a tab control starts selected.
        if (kind == Kind::TabItem && p.kind == Kind::TabControl && p.selectedTab == 0) p.selectedTab = made.id;
    }
    return made.id;
}

// --- lookup ----------------------------------------------------------------------------------

Id Toolkit::find(std::string_view name) const {
    auto it = names_.find(std::string(name));
    return it == names_.end() ? 0 : it->second;
}

Id Toolkit::id(Ref ref) const {
    if (ref.id != 0) {
        if (!exists(ref.id)) throw std::invalid_argument("unknown control id " + std::to_string(ref.id));
        return ref.id;
    }
    Id found = find(ref.name);
    if (found == 0) throw std::invalid_argument("unknown control " + std::string(ref.name));
    return found;
}

const Control& Toolkit::control(Ref ref) const { return controls_[static_cast<std::size_t>(id(ref))]; }
Control& Toolkit::ctl(Ref ref) { return controls_[static_cast<std::size_t>(id(ref))]; }

void Toolkit::notify(Id id, Aspect aspect) {
    if (listener_) listener_->changed(id, aspect);
    if (aspect == Aspect::Enabled || aspect == Aspect::Visible || aspect == Aspect::Tab) keepFocusUsable(id);
}

// --- attributes --------------------------------------------------------------------------------

void Toolkit::setText(Ref ref, std::string_view text) {
    Control& c = ctl(ref);
    c.text = std::string(text);
    Id id = c.id;
    notify(id, Aspect::Text);
    if (isEdit(c.kind)) raise(id, Event::Change);
}

void Toolkit::setEnable(Ref ref, bool enabled) {
    Control& c = ctl(ref);
    if (c.enabled == enabled) return;
    c.enabled = enabled;
    notify(c.id, Aspect::Enabled);
}

void Toolkit::setVisible(Ref ref, bool visible) {
    Control& c = ctl(ref);
    if (c.kind == Kind::Window) throw std::invalid_argument("a window opens and closes: " + c.name);
    if (c.visible == visible) return;
    c.visible = visible;
    notify(c.id, Aspect::Visible);
}

void Toolkit::setCheck(Ref ref, bool checked) {
    Control& c = ctl(ref);
    if (c.checked == checked) return;
    c.checked = checked;
    notify(c.id, Aspect::Checked);
}

void Toolkit::setFont(Ref ref, std::string_view face, int points, int attributes) {
    Control& c = ctl(ref);
    c.font = Font{std::string(face), points, attributes};
    notify(c.id, Aspect::Font);
}

void Toolkit::setBackColours(Ref ref, Colour colour) {
    Control& c = ctl(ref);
    c.background = colour;
    notify(c.id, Aspect::Colours);
}

void Toolkit::setHint(Ref ref, std::string_view hint) {
    Control& c = ctl(ref);
    c.hint = std::string(hint);
    notify(c.id, Aspect::Hint);
}

void Toolkit::setTextLimit(Ref ref, int limit) {
    Control& c = ctl(ref);
    c.textLimit = std::max(0, limit);
    notify(c.id, Aspect::TextLimit);
}

void Toolkit::setBitmap(Ref ref, std::string_view file) {
    Control& c = ctl(ref);
    c.bitmap = std::string(file);
    c.bitmapLoaded = true;
    notify(c.id, Aspect::Bitmap);
}

void Toolkit::setBuddy(Ref upDown, Ref edit) {
    Control& u = ctl(upDown);
    u.buddy = id(edit);
    notify(u.id, Aspect::Range);
}

void Toolkit::setFollower(Ref window, Ref follower) {
    Control& w = ctl(window);
    const Id next = id(follower);
    if (w.kind != Kind::Window || control(next).kind != Kind::Window)
        throw std::invalid_argument("not a window: " + w.name + " or " + control(next).name);
    w.follower = next;
}

void Toolkit::setRange(Ref ref, int low, int high) {
    Control& c = ctl(ref);
    c.rangeLow = low;
    c.rangeHigh = high;
    if (c.kind == Kind::ProgressBar) c.position = std::clamp(c.position, std::min(low, high), std::max(low, high));
    notify(c.id, Aspect::Range);
}

void Toolkit::setProgress(Ref ref, int position) {
    Control& c = ctl(ref);
    c.position = std::clamp(position, std::min(c.rangeLow, c.rangeHigh), std::max(c.rangeLow, c.rangeHigh));
    notify(c.id, Aspect::Progress);
}

void Toolkit::appendText(Ref ref, std::string_view text) {
    Control& c = ctl(ref);
    setText(c.id, c.text + std::string(text));
}

// --- lists -------------------------------------------------------------------------------------

void Toolkit::addItem(Ref list, const std::vector<std::string>& rows) {
    Control& c = ctl(list);
    c.rows.insert(c.rows.end(), rows.begin(), rows.end());
    notify(c.id, Aspect::Rows);
}

int Toolkit::getCount(Ref list) const { return static_cast<int>(control(list).rows.size()); }

void Toolkit::deleteRow(Ref list, int row) {
    Control& c = ctl(list);
    if (row < 1 || row > static_cast<int>(c.rows.size())) return;
    c.rows.erase(c.rows.begin() + (row - 1));
    if (c.chosen == row) c.chosen = 0;
    else if (c.chosen > row) --c.chosen;
    notify(c.id, Aspect::Rows);
}

void Toolkit::clearList(Ref list) {
    Control& c = ctl(list);
    c.rows.clear();
    c.chosen = 0;
    notify(c.id, Aspect::Rows);
}

void Toolkit::chooseRow(Ref list, int row) {
    Control& c = ctl(list);
    c.chosen = (row >= 1 && row <= static_cast<int>(c.rows.size())) ? row : 0;
    notify(c.id, Aspect::Chosen);
}

int Toolkit::chosenRow(Ref list) const { return control(list).chosen; }

std::string Toolkit::rowText(Ref list, int row) const {
    const Control& c = control(list);
    if (row < 1 || row > static_cast<int>(c.rows.size())) return "";
    return c.rows[static_cast<std::size_t>(row - 1)];
}

// --- tabs --------------------------------------------------------------------------------------

void Toolkit::selectTab(Ref tabItem) {
    Control& item = ctl(tabItem);
    if (item.kind != Kind::TabItem) throw std::invalid_argument("not a tab item: " + item.name);
    Control& tabs = controls_[static_cast<std::size_t>(item.parent)];
    tabs.selectedTab = item.id;
    notify(tabs.id, Aspect::Tab);
}

Id Toolkit::selectedTab(Ref tabControl) const { return control(tabControl).selectedTab; }

// --- reading -------------------------------------------------------------------------------------

const std::string& Toolkit::text(Ref ref) const { return control(ref).text; }
double Toolkit::number(Ref ref) const { return toNumber(control(ref).text); }
bool Toolkit::isChecked(Ref ref) const { return control(ref).checked; }
bool Toolkit::isEnabled(Ref ref) const { return control(ref).enabled; }
bool Toolkit::isVisible(Ref ref) const { return control(ref).visible; }
std::pair<int, int> Toolkit::range(Ref ref) const {
    const Control& c = control(ref);
    return {c.rangeLow, c.rangeHigh};
}
int Toolkit::progress(Ref ref) const { return control(ref).position; }

// --- windows -----------------------------------------------------------------------------------

void Toolkit::openWindow(Ref window) {
    Control& w = ctl(window);
    if (w.kind != Kind::Window) throw std::invalid_argument("not a window: " + w.name);
    const bool opening = !w.open;
    w.open = true;
    const Id id = w.id;
    if (opening) moveFocus(id, nextStop(id, 0, true));
    notify(id, Aspect::Open);
}

void Toolkit::closeWindow(Ref window) {
    Control& w = ctl(window);
    if (w.kind != Kind::Window) throw std::invalid_argument("not a window: " + w.name);
    w.open = false;
    notify(w.id, Aspect::Open);
}

void Toolkit::refreshWindow(Ref window) { openWindow(window); }

void Toolkit::setFocus(Ref ref) {
    const Control& c = control(ref);
    if (c.kind == Kind::Window || c.kind == Kind::Menu || c.kind == Kind::MenuItem)
        throw std::invalid_argument("only a control takes the focus: " + c.name);
    bool enabled = c.enabled;
    for (Id p = c.parent; p != 0; p = controls_[static_cast<std::size_t>(p)].parent)
        enabled = enabled && controls_[static_cast<std::size_t>(p)].enabled;
    if (!enabled) return;  // a greyed-out control takes no focus
    moveFocus(c.window, c.id);
    notify(c.id, Aspect::Focus);
}

// --- the keyboard focus ------------------------------------------------------------------------

Id Toolkit::focusOf(Ref window) const {
    const auto at = focus_.find(id(window));
    return at == focus_.end() ? 0 : at->second;
}

namespace {
constexpr int kClosedDropDownHeight = 24;  // pixels: a drop-down list closed, a line of a form
}  // namespace

std::vector<Id> Toolkit::focusChain(Ref window) const {
    // Every control of a level is a block of the reading order, labels too (they shape the
    // lines read); a group box or a tab control reads what it holds in its place.
    auto chainOf = [this](auto& self, const std::vector<Id>& children) -> std::vector<Id> {
        std::vector<ReadingBlock<Id>> blocks;
        for (Id child : children) {
            const Control& k = controls_[static_cast<std::size_t>(child)];
            if (k.kind == Kind::Menu || k.kind == Kind::MenuItem || k.kind == Kind::UpDown) continue;
            // A drop-down list's height is its height with the list open: closed, it is a line.
            const int height = k.kind == Kind::DropDownList ? std::min(k.height, kClosedDropDownHeight) : k.height;
            ReadingBlock<Id> block{{k.x, k.y, k.width, height}, {}};
            if (k.kind == Kind::Group) {
                block.items = self(self, k.children);
            } else if (k.kind == Kind::TabControl) {
                block.items.push_back(k.id);
                for (Id tab : k.children) {
                    const std::vector<Id> page = self(self, controls_[static_cast<std::size_t>(tab)].children);
                    block.items.insert(block.items.end(), page.begin(), page.end());
                }
            } else if (takesTabFocus(k.kind)) {
                block.items.push_back(k.id);
            }
            blocks.push_back(std::move(block));
        }
        std::vector<Id> order;
        readInOrder(std::move(blocks), order);
        return order;
    };
    return chainOf(chainOf, control(window).children);
}

bool Toolkit::isTabStop(Ref ref) const {
    const Control& c = control(ref);
    if (!takesTabFocus(c.kind) || !accepts(c)) return false;
    if (c.kind != Kind::Radio) return true;
    // Of a group of radio buttons, the one ticked is the stop, or else the first usable one.
    Id first = 0;
    for (Id r : radioGroup(c.parent)) {
        const Control& radio = controls_[static_cast<std::size_t>(r)];
        if (!accepts(radio)) continue;
        if (radio.checked) return r == c.id;
        if (first == 0) first = r;
    }
    return first == c.id;
}

std::vector<Id> Toolkit::radioGroup(Id parent) const {
    std::vector<ReadingBlock<Id>> blocks;
    for (Id sibling : controls_[static_cast<std::size_t>(parent)].children) {
        const Control& r = controls_[static_cast<std::size_t>(sibling)];
        if (r.kind == Kind::Radio) blocks.push_back({{r.x, r.y, r.width, r.height}, {r.id}});
    }
    std::vector<Id> radios;
    readInOrder(std::move(blocks), radios);
    return radios;
}

Id Toolkit::nextStop(Id window, Id from, bool forward) const {
    const std::vector<Id> chain = focusChain(window);
    const auto n = std::ssize(chain);
    if (n == 0) return 0;
    const auto at = std::find(chain.begin(), chain.end(), from) - chain.begin();
    // From none, Tab reaches the first stop and Backtab the last.
    const std::ptrdiff_t start = at < n ? at : (forward ? n - 1 : 0);
    for (std::ptrdiff_t step = 1; step <= n; ++step) {
        const Id k = chain[static_cast<std::size_t>((start + (forward ? step : n - step)) % n)];
        if (k == from) break;
        if (isTabStop(k)) return k;
    }
    return 0;
}

void Toolkit::moveFocus(Id window, Id to) {
    Id& focus = focus_[window];
    if (focus == to) return;
    focus = to;
    notify(window, Aspect::KeyFocus);
}

void Toolkit::focusByUser(Id control, bool byKey) {
    const Control& c = controls_[static_cast<std::size_t>(control)];
    if (byKey ? takesTabFocus(c.kind) : takesClickFocus(c.kind)) moveFocus(c.window, c.id);
}

void Toolkit::keepFocusUsable(Id control) {
    const Id window = controls_[static_cast<std::size_t>(control)].window;
    if (exited() || window == 0 || !controls_[static_cast<std::size_t>(window)].open) return;
    const Id focus = focusOf(window);
    if (focus == 0 || accepts(controls_[static_cast<std::size_t>(focus)])) return;
    moveFocus(window, nextStop(window, focus, true));
}

void Toolkit::restoreBuiltState(Ref window) {
    const Id windowId = id(window);
    for (std::size_t k = 1; k < built_.size(); ++k) {
        const Control& b = built_[k];
        Control& c = controls_[k];
        if (c.window != windowId) continue;
        // Each attribute the program changes at run time, with what the listener is told of it.
        auto put = [&](auto member, Aspect aspect) {
            if (c.*member == b.*member) return;
            c.*member = b.*member;
            notify(c.id, aspect);
        };
        put(&Control::text, Aspect::Text);
        if (c.rows != b.rows || c.chosen != b.chosen) {
            c.rows = b.rows;
            c.chosen = b.chosen;
            notify(c.id, Aspect::Rows);
            notify(c.id, Aspect::Chosen);
        }
        put(&Control::enabled, Aspect::Enabled);
        put(&Control::visible, Aspect::Visible);
        put(&Control::checked, Aspect::Checked);
        put(&Control::font, Aspect::Font);
        put(&Control::background, Aspect::Colours);
        put(&Control::hint, Aspect::Hint);
        put(&Control::textLimit, Aspect::TextLimit);
        if (c.buddy != b.buddy || c.rangeLow != b.rangeLow || c.rangeHigh != b.rangeHigh) {
            c.buddy = b.buddy;
            c.rangeLow = b.rangeLow;
            c.rangeHigh = b.rangeHigh;
            notify(c.id, Aspect::Range);
        }
        put(&Control::position, Aspect::Progress);
        put(&Control::selectedTab, Aspect::Tab);
        if (c.bitmap != b.bitmap || c.bitmapLoaded != b.bitmapLoaded) {
            c.bitmap = b.bitmap;
            c.bitmapLoaded = b.bitmapLoaded;
            notify(c.id, Aspect::Bitmap);
        }
    }
}

bool Toolkit::isOpen(Ref window) const { return control(window).open; }

bool Toolkit::isShown(Ref ref) const {
    const Control* c = &control(ref);
    if (!controls_[static_cast<std::size_t>(c->window)].open) return false;
    while (c->parent != 0) {
        if (!c->visible) return false;
        const Control& p = controls_[static_cast<std::size_t>(c->parent)];
        if (c->kind == Kind::TabItem && p.kind == Kind::TabControl) {
            // a tab item itself is always shown; the page's controls only while it is selected
        } else if (p.kind == Kind::TabItem) {
            const Control& tabs = controls_[static_cast<std::size_t>(p.parent)];
            if (tabs.selectedTab != p.id) return false;
        }
        c = &p;
    }
    return true;
}

int Toolkit::runMainWindow(Ref window) {
    mainWindow_ = id(window);
    openWindow(mainWindow_);
    if (eventLoop_ && !exited()) {
        int code = eventLoop_();
        if (!exitCode_) exitCode_ = code;
    }
    return exitCode();
}

// --- handlers ----------------------------------------------------------------------------------

void Toolkit::defineHandler(std::string name, Handler handler) { handlerTable_[std::move(name)] = std::move(handler); }

bool Toolkit::hasHandler(std::string_view name) const { return handlerTable_.contains(std::string(name)); }

void Toolkit::registerHandler(Ref ref, Event event, std::string_view handlerName) {
    Control& c = ctl(ref);
    if (!hasHandler(handlerName)) throw std::invalid_argument("no handler named " + std::string(handlerName));
    std::uint16_t& slot = c.handlers[static_cast<std::size_t>(event)];
    if (slot != 0)
        throw std::invalid_argument("control " + c.name + " already has a handler for " + std::string(eventSuffix(event)));
    if (registrations_.size() >= std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("too many handler registrations");
    registrations_.push_back({c.id, event, std::string(handlerName)});
    slot = static_cast<std::uint16_t>(registrations_.size());
}

std::string_view Toolkit::handlerOf(Ref ref, Event event) const {
    std::uint16_t slot = control(ref).handlers[static_cast<std::size_t>(event)];
    return slot == 0 ? std::string_view() : std::string_view(registrations_[slot - 1u].handler);
}

void Toolkit::raise(Id id, Event event) {
    if (exited()) return;
    std::uint16_t slot = controls_[static_cast<std::size_t>(id)].handlers[static_cast<std::size_t>(event)];
    if (slot == 0) return;
    auto it = handlerTable_.find(registrations_[slot - 1u].handler);
    if (it == handlerTable_.end()) return;
    Handler handler = it->second;  // a copy: the table may not change, but be safe with re-entry
    ++handlersRun_;
    handler();
}

// --- message boxes and the end -------------------------------------------------------------------

Answer Toolkit::messageBox(std::string_view text, std::string_view title, Buttons buttons) {
    Answer answer = platform_->messageBox(std::string(text), std::string(title), buttons);
    // A box offers only its own buttons; anything else counts as Cancel.
    if (buttons == Buttons::OkCancel && answer != Answer::Ok) answer = Answer::Cancel;
    if (buttons == Buttons::YesNoCancel && answer == Answer::Ok) answer = Answer::Yes;
    return answer;
}

void Toolkit::exitProgram(int code) { throw ProgramExit{code}; }

// --- the user's actions ------------------------------------------------------------------------------

bool Toolkit::accepts(const Control& c) const {
    if (exited()) return false;
    if (!c.enabled) return false;
    // A menu item's menus must be enabled too; a control inside a disabled group box is not.
    for (Id p = c.parent; p != 0; p = controls_[static_cast<std::size_t>(p)].parent) {
        const Control& pc = controls_[static_cast<std::size_t>(p)];
        if (pc.kind != Kind::Window && !pc.enabled) return false;
    }
    return isShown(c.id);
}

template <class F>
bool Toolkit::entry(F&& action) {
    ++depth_;
    bool result = false;
    try {
        result = action();
    } catch (const ProgramExit& e) {
        --depth_;
        if (depth_ > 0) throw;
        exitCode_ = e.code;
        if (listener_) listener_->exitRequested(e.code);
        return true;
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
    return result;
}

bool Toolkit::userClick(Ref ref) {
    return entry([&] {
        Control& c = ctl(ref);
        if (!accepts(c)) return false;
        focusByUser(c.id, false);
        switch (c.kind) {
            case Kind::Radio: {
                Control& parent = controls_[static_cast<std::size_t>(c.parent)];
                for (Id sibling : parent.children) {
                    Control& s = controls_[static_cast<std::size_t>(sibling)];
                    if (s.kind == Kind::Radio && s.id != c.id && s.checked) {
                        s.checked = false;
                        notify(s.id, Aspect::Checked);
                    }
                }
                if (!c.checked) {
                    c.checked = true;
                    notify(c.id, Aspect::Checked);
                }
                raise(c.id, Event::Click);
                return true;
            }
            case Kind::CheckBox:
                c.checked = !c.checked;
                notify(c.id, Aspect::Checked);
                raise(c.id, Event::Click);
                return true;
            case Kind::TabItem: {
                Control& tabs = controls_[static_cast<std::size_t>(c.parent)];
                if (tabs.selectedTab != c.id) {
                    tabs.selectedTab = c.id;
                    notify(tabs.id, Aspect::Tab);
                }
                raise(c.id, Event::Click);
                return true;
            }
            case Kind::PushButton:
            case Kind::MenuItem:
            case Kind::EditText:
            case Kind::MleText:
            case Kind::RichEdit:
            case Kind::List:
            case Kind::DropDownList: raise(c.id, Event::Click); return true;
            default: return false;
        }
    });
}

Toolkit::Typed Toolkit::typeOne(Control& c, std::string_view letter, std::size_t from, std::size_t to, bool fits) {
    if (c.has(style::ES_READONLY) || letter.empty()) return Typed::Refused;
    char key = letter.front();
    if (key == '\b') {
        // Backspace takes the selection away, or else the character before the caret.
        if (from == to) {
            if (from == 0) return Typed::Refused;
            do --from;
            while (from > 0 && (static_cast<unsigned char>(c.text[from]) & 0xC0) == 0x80);
        }
        c.text.erase(from, to - from);
        notify(c.id, Aspect::Text);
        raise(c.id, Event::Change);
        return Typed::Changed;
    }
    if (static_cast<unsigned char>(key) < 0x80 && !keepsTyped(c.kind, static_cast<unsigned char>(key)))
        return Typed::Refused;
    if (c.has(style::ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(key))) return Typed::Refused;
    const bool typedAsItIs = !c.has(style::ES_LOWERCASE) || lowerCaseLetter(key) == key;
    if (c.has(style::ES_LOWERCASE)) key = lowerCaseLetter(key);
    std::string next = c.text.substr(0, from);
    next += letter.size() == 1 ? std::string_view(&key, 1) : letter;
    next += std::string_view(c.text).substr(to);
    if (c.has(style::ES_NUMBER)) dropLeadingZeros(next);
    // A key that leaves the text as it was changes nothing; typed over a selection (a "1" over
    // a selected "1") it still ends the selection, so the next key goes after it; a capital
    // lowered to the letter selected ("X" over "x") is refused, and the selection stays.
    if (next == c.text) return from != to && typedAsItIs ? Typed::Same : Typed::Refused;
    if (!fits && pastLimit(c, next)) return Typed::Refused;
    c.text = std::move(next);
    notify(c.id, Aspect::Text);
    raise(c.id, Event::Change);
    return Typed::Changed;
}

bool Toolkit::userType(Ref ref, std::string_view text) {
    return entry([&] {
        Id id = this->id(ref);
        if (!isEdit(controls_[static_cast<std::size_t>(id)].kind) || !accepts(controls_[static_cast<std::size_t>(id)]))
            return false;
        focusByUser(id, true);
        auto typeOver = [&](std::string_view letter, bool whole, bool fits) {
            Control& c = controls_[static_cast<std::size_t>(id)];
            return typeOne(c, letter, whole ? 0 : c.text.size(), c.text.size(), fits);
        };
        if (text.empty()) {
            typeOver("\b", true, false);
            return true;
        }
        bool selectionWhole = true;  // the whole text is selected until a key is taken
        bool tabbed = false;         // a Tab took the focus away
        auto typeKey = [&](std::string_view letter, bool fits) {
            const char key = letter.front();
            // A key that closed the edit's window or disabled it ends the typing.
            if (exited() || !accepts(controls_[static_cast<std::size_t>(id)])) return;
            if (key == '\t') {  // Tab types nothing: it moves the focus on, and the typing ends
                pressTab(id);
                tabbed = true;
                return;
            }
            if (key == '\x1b') {  // Escape types nothing: it cancels the window, as its key does
                pressEscape(id);
                return;
            }
            if ((key == '\n' || key == '\r') && controls_[static_cast<std::size_t>(id)].kind == Kind::EditText) {
                // Enter in a one-line edit is no character: it confirms the edit, as its key does.
                const std::string before = controls_[static_cast<std::size_t>(id)].text;
                pressEnter(id);
                if (controls_[static_cast<std::size_t>(id)].text != before) selectionWhole = false;
                return;
            }
            // A key refused, by the edit or by the program putting its text back, leaves the
            // selection as it was (keyPutBack); any other ends it.
            const std::string before = controls_[static_cast<std::size_t>(id)].text;
            const Typed typed = typeOver(letter, selectionWhole, fits);
            if (typed == Typed::Same ||
                (typed == Typed::Changed && !keyPutBack(before, controls_[static_cast<std::size_t>(id)].text)))
                selectionWhole = false;
        };
        // Each character is one key (Backspace among them), a letter of several bytes too: the
        // edit's handlers never see half of one. A longer one goes when the typing rule keeps
        // it and it fits within the edit's limit: a letter past the limit is refused whole. A
        // byte that is no UTF-8 reaches an edit box as the replacement character U+FFFD, as a
        // keyboard's text read as UTF-8 would.
        constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
        for (std::size_t pos = 0; pos < text.size() && !tabbed;) {
            const auto decoded = decodeUtf8(text, pos);
            if (decoded && decoded->length == 1) {
                typeKey(text.substr(pos++, 1), false);
                continue;
            }
            const Control& c = controls_[static_cast<std::size_t>(id)];
            const std::string_view letter = decoded ? text.substr(pos, decoded->length) : kReplacement;
            if (keepsTyped(c.kind, decoded ? decoded->code : 0xFFFD) &&
                !pastLimit(c, (selectionWhole ? std::string() : c.text) + std::string(letter)))
                typeKey(letter, true);
            pos += decoded ? decoded->length : 1;
        }
        return true;
    });
}

bool Toolkit::userTypeKey(Ref ref, char key) {
    return entry([&] {
        Control& c = ctl(ref);
        if (!isEdit(c.kind) || !accepts(c)) return false;
        focusByUser(c.id, true);
        return typeOne(c, std::string_view(&key, 1), c.text.size(), c.text.size()) != Typed::Refused;
    });
}

bool Toolkit::userSetText(Ref ref, std::string_view text) {
    return entry([&] {
        Control& c = ctl(ref);
        if (!isEdit(c.kind) || !accepts(c)) return false;
        focusByUser(c.id, true);
        if (c.has(style::ES_READONLY)) return false;
        std::string next;
        forEachTyped(c.kind, text, [&next](std::string_view character) { next += character; });
        if (c.has(style::ES_NUMBER) &&
            !std::all_of(next.begin(), next.end(), [](char k) { return std::isdigit(static_cast<unsigned char>(k)); }))
            return false;
        if (c.has(style::ES_NUMBER)) dropLeadingZeros(next);
        if (c.has(style::ES_LOWERCASE)) next = lowerCaseLetters(next);
        if (pastLimit(c, next)) return false;
        if (next == c.text) return false;
        c.text = std::move(next);
        Id id = c.id;
        notify(id, Aspect::Text);
        raise(id, Event::Change);
        return true;
    });
}

bool Toolkit::userChoose(Ref list, int row) {
    return entry([&] {
        Control& c = ctl(list);
        if (!isList(c.kind) || !accepts(c)) return false;
        focusByUser(c.id, false);
        if (row < 0 || row > static_cast<int>(c.rows.size())) return false;
        c.chosen = row;
        Id id = c.id;
        notify(id, Aspect::Chosen);
        raise(id, Event::Change);
        // A choice taken away changes the list, but nothing was clicked.
        if (row > 0) raise(id, Event::Click);
        return true;
    });
}

bool Toolkit::userListKey(Ref list, ListKey key, int page) {
    const Control& c = control(list);
    if (!isList(c.kind) || !accepts(c)) return false;
    focusByUser(c.id, true);
    if (c.rows.empty()) return false;
    const int last = static_cast<int>(c.rows.size());
    const int at = c.chosen;  // 0: before the first row
    page = std::max(1, page);
    const int reached = [&] {
        switch (key) {
            case ListKey::Next: return at + 1;
            case ListKey::Previous: return at - 1;
            case ListKey::First: return 1;
            case ListKey::Last: return last;
            case ListKey::PageOn: return at == 0 ? page : at + page - 1;
            case ListKey::PageBack: return at - page + 1;
            case ListKey::Space: return std::max(at, 1);
        }
        return at;
    }();
    const int row = std::clamp(reached, 1, last);
    if (row == at && key != ListKey::Space) return false;
    return userChoose(c.id, row);
}

bool Toolkit::userMoveKey(Ref ref, MoveKey key, int page) {
    const Control& c = control(ref);
    if (!accepts(c)) return false;
    focusByUser(c.id, true);
    if (key == MoveKey::Backtab) {
        if (const Id back = nextStop(c.window, c.id, false)) moveFocus(c.window, back);
        return true;
    }
    const Id id = c.id;
    switch (c.kind) {
        case Kind::List:
        case Kind::DropDownList: {
            switch (key) {
                case MoveKey::Up: return userListKey(id, ListKey::Previous, page);
                case MoveKey::Down: return userListKey(id, ListKey::Next, page);
                case MoveKey::Home: return userListKey(id, ListKey::First, page);
                case MoveKey::End: return userListKey(id, ListKey::Last, page);
                case MoveKey::PageUp: return userListKey(id, ListKey::PageBack, page);
                case MoveKey::PageDown: return userListKey(id, ListKey::PageOn, page);
                case MoveKey::Left:
                case MoveKey::Right:
                    return c.kind == Kind::List && c.chosen == 0 && userListKey(id, ListKey::First, page);
                case MoveKey::Backtab: return false;  // taken above
            }
            return false;
        }
        case Kind::Radio: {
            // The arrows move to the next or the previous usable radio button of the group in
            // reading order, round from the last to the first, and tick it as its click.
            if (key != MoveKey::Up && key != MoveKey::Down && key != MoveKey::Left && key != MoveKey::Right)
                return false;
            const std::vector<Id> radios = radioGroup(c.parent);
            const auto at = std::find(radios.begin(), radios.end(), id) - radios.begin();
            const auto n = std::ssize(radios);
            const bool forward = key == MoveKey::Down || key == MoveKey::Right;
            for (std::ptrdiff_t step = 1; step < n; ++step) {
                const Control& next = controls_[static_cast<std::size_t>(
                    radios[static_cast<std::size_t>((at + (forward ? step : n - step)) % n)])];
                if (next.enabled && next.visible) return userClick(next.id);
            }
            return false;
        }
        case Kind::TabControl: {
            if (key != MoveKey::Left && key != MoveKey::Right) return false;
            const auto at = std::find(c.children.begin(), c.children.end(), c.selectedTab);
            if (at == c.children.end()) return false;
            const int step = key == MoveKey::Right ? 1 : -1;
            for (auto k = (at - c.children.begin()) + step; k >= 0 && k < std::ssize(c.children); k += step) {
                const Control& tab = controls_[static_cast<std::size_t>(c.children[static_cast<std::size_t>(k)])];
                if (tab.enabled) return userClick(tab.id);
            }
            return false;
        }
        default: break;
    }
    if (isEdit(c.kind) && (key == MoveKey::Up || key == MoveKey::Down)) {
        for (std::size_t k = 1; k < controls_.size(); ++k) {
            const Control& u = controls_[k];
            if (u.kind == Kind::UpDown && u.buddy == id && u.has(style::UDS_ARROWKEYS))
                return userSpin(u.id, key == MoveKey::Up);
        }
    }
    return false;
}

bool Toolkit::userKey(Ref ref, char key, std::optional<Caret> caret) {
    return entry([&] {
        Control& c = ctl(ref);
        if (!accepts(c)) return false;
        focusByUser(c.id, true);
        Id id = c.id;
        lastKey_ = key;
        // Enter and Space press a focused push button: its key handler acts as the click where
        // it has one, else the key clicks it.
        if (c.kind == Kind::PushButton && (key == '\n' || key == ' ') && handlerOf(id, Event::KeyPress).empty()) {
            raise(id, Event::Click);
            return true;
        }
        if (key == '\n' && c.kind == Kind::EditText) {
            pressEnter(id);
            return true;
        }
        if (key == '\t') {  // Tab types nothing: it moves the focus on
            pressTab(id);
            return true;
        }
        if (key == '\x1b') {  // nor does Escape: it cancels the window
            pressEscape(id);
            return true;
        }
        raise(id, Event::KeyPress);
        if (exited()) return true;
        Control& now = controls_[static_cast<std::size_t>(id)];
        if (isEdit(now.kind)) {
            std::size_t from = now.text.size(), to = from;
            if (caret) {
                from = byteOfCharacter(now.text, caret->from);
                to = byteOfCharacter(now.text, caret->from + caret->count);
            }
            typeOne(now, std::string_view(&key, 1), from, to);
        } else if (key == ' ' && (now.kind == Kind::CheckBox || now.kind == Kind::Radio)) {
            // Check boxes and radio buttons are automatic: Space is their click.
            userClick(id);
        } else if (isList(now.kind)) {
            searchList(id, key);
        }
        return true;
    });
}

void Toolkit::searchList(Id list, char key) {
    const Control& c = controls_[static_cast<std::size_t>(list)];
    if (!accepts(c)) return;
    if (key == ' ') {
        if (c.kind == Kind::List) userListKey(list, ListKey::Space);
        return;
    }
    if (const int row = findRow(list, key, c.chosen); row != 0 && row != c.chosen) userChoose(list, row);
}

int Toolkit::findRow(Ref list, char key, int from) const {
    const Control& c = control(list);
    if (!isList(c.kind) || key <= ' ' || key >= 0x7f) return 0;
    const int rows = static_cast<int>(c.rows.size());
    const auto lower = [](char k) { return std::tolower(static_cast<unsigned char>(k)); };
    for (int k = 0; k < rows; ++k) {
        const int row = (std::clamp(from, 0, rows) + k) % rows;  // from 0
        const std::string& rowText = c.rows[static_cast<std::size_t>(row)];
        if (!rowText.empty() && lower(rowText.front()) == lower(key)) return row + 1;
    }
    return 0;
}

void Toolkit::pressTab(Id control) {
    lastKey_ = '\t';
    raise(control, Event::KeyPress);
    if (exited()) return;
    const Id window = controls_[static_cast<std::size_t>(control)].window;
    if (const Id next = nextStop(window, control, true)) moveFocus(window, next);
}

bool Toolkit::userFocus(Ref ref, bool byKey) {
    const Control& c = control(ref);
    if (!accepts(c)) return false;
    focusByUser(c.id, byKey);
    return focusOf(c.window) == c.id;
}

void Toolkit::pressEscape(Id control) {
    lastKey_ = '\x1b';
    raise(control, Event::KeyPress);
    if (exited()) return;
    const Id window = controls_[static_cast<std::size_t>(control)].window;
    for (const Control& c : controls_) {
        if (c.window != window || c.kind != Kind::PushButton || !c.has(style::BS_CANCEL)) continue;
        if (accepts(c)) raise(c.id, Event::Click);
        return;
    }
    if (window != mainWindow_ && isOpen(window)) userClose(window);
}

void Toolkit::pressEnter(Id edit) {
    lastKey_ = '\n';
    raise(edit, Event::KeyPress);
    if (exited()) return;
    // Enter confirms a one-line edit: it presses the default button that follows it.
    if (const Id button = defaultButtonAfter(controls_[static_cast<std::size_t>(edit)]);
        button != 0 && accepts(controls_[static_cast<std::size_t>(button)]))
        raise(button, Event::Click);
}

Id Toolkit::defaultButtonAfter(const Control& edit) const {
    for (std::size_t k = static_cast<std::size_t>(edit.id) + 1; k < controls_.size(); ++k) {
        const Control& c = controls_[k];
        if (c.window == edit.window && c.kind == Kind::PushButton && c.has(style::BS_DEFPUSHBUTTON)) return c.id;
    }
    return 0;
}

bool Toolkit::userSpin(Ref upDown, bool up) {
    return entry([&] {
        Control& u = ctl(upDown);
        if (u.kind != Kind::UpDown || !accepts(u)) return false;
        Id id = u.id;
        int low = std::min(u.rangeLow, u.rangeHigh), high = std::max(u.rangeLow, u.rangeHigh);
        // An inverted range (low above high) turns the arrows round.
        int step = (u.rangeLow <= u.rangeHigh) == up ? 1 : -1;
        if (u.buddy != 0) {
            int current = toWhole(number(u.buddy));
            int next = std::clamp(current + step, low, high);
            if (next == current) return true;  // at the end of the range nothing moves
            setText(u.buddy, formatG(next));
        }
        raise(id, Event::Generic);
        raise(id, Event::Mouse);
        return true;
    });
}

bool Toolkit::userMouse(Ref ref) {
    return entry([&] {
        Control& c = ctl(ref);
        if (!accepts(c)) return false;
        raise(c.id, Event::Mouse);
        return true;
    });
}

bool Toolkit::userClose(Ref window) {
    return entry([&] {
        Control& w = ctl(window);
        if (w.kind != Kind::Window || exited()) return false;
        if (w.classStyle & style::CS_NOCLOSE) return false;  // the close box is disabled
        if (w.id == mainWindow_) {
            // The program may ask first; the main window stays open while it does.
            if (mainWindowCloseHook_) {
                const std::function<void()> ask = mainWindowCloseHook_;
                ask();
                return true;
            }
            w.open = false;
            notify(w.id, Aspect::Open);
            exitProgram(0);
        }
        const Id id = w.id;
        closeWindow(id);
        if (userCloseHook_) userCloseHook_(id);
        return true;
    });
}

}  // namespace tk::toolkit
