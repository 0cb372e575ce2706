#pragma once
// What the front end's files share: the property that names a widget's control, the texts a
// control shows, the count of the writes and actions running, and how one action of the user
// runs.

#include <QString>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "qt/convert.h"
#include "qt/front_end.h"
#include "toolkit/toolkit.h"

namespace qelm::qt {

// Each control's widget carries its control's id, for code that finds a widget by its look.
inline constexpr const char* kIdProperty = "tkId";

// Multi-line edits show a "\r\n" that code wrote as one line break.
inline QString shownText(const tk::Control& c) {
    QString t = qstr(c.text);
    if (c.kind == tk::Kind::MleText || c.kind == tk::Kind::RichEdit)
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Where the caret of a box of several lines stands when the program puts another text in place
// of the one it shows: where it was, less what went.
inline int keptCaret(int caret, const QString& shown, const QString& kept) {
    return static_cast<int>(std::clamp<qsizetype>(caret - (shown.size() - kept.size()), 0, kept.size()));
}

// A caption shows "&" as itself: only menu titles and items mark an access key with it.
inline QString plainCaption(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// Counts one write of the model's into the widgets (or one action of the player's) while it runs.
struct Applying {
    int& depth;
    explicit Applying(int& d) : depth(d) { ++depth; }
    ~Applying() { --depth; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
};

// --- the user's actions ----------------------------------------------------------------------

template <class F>
void FrontEnd::user(tk::Id id, F&& action) {
    if (applying_ > 0 || exiting_) return;
    Applying acting(acting_);  // counts the actions running, as for the model's writes
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qelm: an action on %s failed: %s\n", ui_.control(id).name.c_str(), e.what());
        if (onFailure) onFailure("an action on " + ui_.control(id).name + " failed: " + e.what());
    }
    if (exiting_) return;
    resync(id);
    fitHeld();
}

}  // namespace qelm::qt
