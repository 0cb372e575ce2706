/*
 * Turns a list of replacements into the journal's fields and reads such text back strictly.
 * Writing uses the first form of the table alone, while reading finds the form by its head and
 * steps over the fields by that form's width. The parsers of numbers, times and identities give
 * nothing unless the whole text fits, and one bad name or flag makes parseJournal refuse the
 * entire journal. No state is kept between calls, and the names are copied into the record, so it
 * may outlive the text it was read from.
 */
#include "files/journal_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

#include "files/hidden_files.h"

namespace tk::files::journal_format {

namespace {

constexpr std::string_view kJournalEnd = "end";

// The forms of the journal the program has written, this version's first: the head, the
// fields of one file, and whether they hold the files' identities (read in this form only).
struct Form {
    std::string_view head;
    // The fields each file takes between the head and the end: parseJournal's stride, so it must
    // match what that form writes.
    std::size_t width;
    bool identified;
};
constexpr Form kForms[] = {
    {"qelm-replace 3", 6, true},
    {"qelm-replace 2", 6, false},  // the device and inode number alone: not read
    {"qelm-replace 1", 4, false},
};
constexpr const Form& kCurrent = kForms[0];

// The text's parts between separators.
std::vector<std::string_view> parts(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        out.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a part too, even when empty: "12." gives "12" and "", and
    // the empty one then fails in parseNumber.
    out.push_back(text);
    return out;
}

template <class Number>
bool parseNumber(std::string_view digits, Number& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" is refused by the end it
    // reports, and a number too large for the type by its error.
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

// The nanoseconds are a plain count without leading zeros, not a decimal fraction: 5 seconds and 7
// nanoseconds give "5.7", which parseTime reads back as the same two numbers.
std::string timeText(const FileTime& t) { return std::to_string(t.seconds) + "." + std::to_string(t.nanoseconds); }

std::optional<FileTime> parseTime(std::string_view text) {
    const std::vector<std::string_view> both = parts(text, '.');
    FileTime t;
    if (both.size() != 2 || !parseNumber(both[0], t.seconds) || !parseNumber(both[1], t.nanoseconds) ||
        t.nanoseconds < 0 || t.nanoseconds > 999999999)
        return std::nullopt;
    return t;
}

std::string idText(const FileId& id) {
    return std::to_string(id.device) + ":" + std::to_string(id.inode) + ":" + (id.born ? timeText(*id.born) : "-") +
           ":" + std::to_string(id.size) + ":" + timeText(id.modified);
}

// A file's identity as the journal writes it; nothing for any other text.
std::optional<FileId> parseId(std::string_view text) {
    const std::vector<std::string_view> fields = parts(text, ':');
    if (fields.size() != 5) return std::nullopt;
    std::uintmax_t device = 0, inode = 0;
    FileId id;
    if (!parseNumber(fields[0], device) || !parseNumber(fields[1], inode) || !parseNumber(fields[3], id.size))
        return std::nullopt;
    id.device = static_cast<dev_t>(device);
    id.inode = static_cast<ino_t>(inode);
    // Both numbers were read at the widest type; comparing them after the cast refuses one that
    // dev_t or ino_t would have cut to another file's number.
    if (id.device != device || id.inode != inode || id.size < 0) return std::nullopt;
    if (fields[2] != "-") {
        id.born = parseTime(fields[2]);
        if (!id.born) return std::nullopt;
    }
    const auto modified = parseTime(fields[4]);
    if (!modified) return std::nullopt;
    id.modified = *modified;
    return id;
}

// Whether a text is a journal of the form, or the beginning of one.
bool begins(std::string_view text, const Form& form) {
    const std::string field = zeroEnded({form.head});
    // Matches either way round: a text longer than the head must start with it, a shorter one must
    // be its beginning, so an empty text counts too. The zero byte belongs to the head, which
    // keeps "qelm-replace 30" from passing for "qelm-replace 3".
    return text.starts_with(field) || std::string_view(field).starts_with(text);
}

}  // namespace

std::string journalText(const std::vector<Replacement>& files) {
    std::string text = zeroEnded({kCurrent.head});
    // An identity that does not apply is still written, as an empty field, so that each file takes
    // six fields and parseJournal's stride holds.
    for (const Replacement& r : files)
        text += zeroEnded({r.name, r.aside, r.temporary, r.existed ? "1" : "0", r.existed ? idText(r.old) : "",
                           r.temporary.empty() ? "" : idText(r.made)});
    return text + zeroEnded({kJournalEnd});
}

bool isJournalText(std::string_view text) {
    return std::any_of(std::begin(kForms), std::end(kForms), [text](const Form& form) { return begins(text, form); });
}

bool isCurrentJournalText(std::string_view text) { return begins(text, kCurrent); }

std::optional<JournalRecord> parseJournal(std::string_view text) {
    const std::vector<std::string_view> fields = zeroEndedFields(text);
    // The end field is written last, so a journal cut short lacks it. A head and an end alone are
    // a whole journal of no files.
    if (fields.size() < 2 || fields.back() != kJournalEnd) return std::nullopt;
    const Form* form = std::find_if(std::begin(kForms), std::end(kForms),
                                    [&fields](const Form& f) { return f.head == fields.front(); });
    // Without the head and the end, the fields must divide evenly among the files: two files in
    // the current form make 14 fields, and 12 is twice 6.
    if (form == std::end(kForms) || (fields.size() - 2) % form->width != 0) return std::nullopt;
    JournalRecord record{{}, !form->identified};
    for (std::size_t k = 1; k + 1 < fields.size(); k += form->width) {
        const bool existed = fields[k + 3] == "1";
        const bool dropped = fields[k + 2].empty();
        // A dropped file must have had an old one, or there would be nothing to replace. Any flag
        // but "1" has been read as false by now, so the last test lets only "0" through.
        if (!plainName(fields[k]) || !isHiddenName(fields[k + 1], kTemporaryKind) ||
            (dropped ? !existed : !isHiddenName(fields[k + 2], kTemporaryKind)) || (!existed && fields[k + 3] != "0"))
            return std::nullopt;
        Replacement r{std::string(fields[k]), std::string(fields[k + 1]), std::string(fields[k + 2]), existed, {}, {}};
        if (form->identified) {
            const auto old = parseId(fields[k + 4]), made = parseId(fields[k + 5]);
            // The flags and the identities must agree: an old file needs a readable identity, and
            // a temporary's identity is there exactly when the file is not dropped.
            if (existed != old.has_value() || dropped == made.has_value()) return std::nullopt;
            r.old = old.value_or(FileId{});
            r.made = made.value_or(FileId{});
        }
        record.files.push_back(std::move(r));
    }
    return record;
}

}  // namespace tk::files::journal_format
