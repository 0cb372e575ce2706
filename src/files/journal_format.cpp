#include "files/journal_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

#include "files/hidden_files.h"

namespace tk::files::journal_format {

namespace {

constexpr std::string_view kJournalHead = "qelm-replace 2";
constexpr std::string_view kEarlierJournalHead = "qelm-replace 1";
constexpr std::string_view kJournalEnd = "end";

std::string idText(const FileId& id) { return std::to_string(id.device) + ":" + std::to_string(id.inode); }

// A file's identity as the journal writes it; nothing for any other text.
std::optional<FileId> parseId(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::uintmax_t deviceNumber = 0, inodeNumber = 0;
    auto number = [](std::string_view digits, std::uintmax_t& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    if (!number(text.substr(0, colon), deviceNumber) || !number(text.substr(colon + 1), inodeNumber))
        return std::nullopt;
    const FileId id{static_cast<dev_t>(deviceNumber), static_cast<ino_t>(inodeNumber)};
    if (id.device != deviceNumber || id.inode != inodeNumber) return std::nullopt;
    return id;
}

}  // namespace

std::string journalText(const std::vector<Replacement>& files) {
    std::string text = zeroEnded({kJournalHead});
    for (const Replacement& r : files)
        text += zeroEnded({r.name, r.aside, r.temporary, r.existed ? "1" : "0", r.existed ? idText(r.old) : "",
                           r.temporary.empty() ? "" : idText(r.made)});
    return text + zeroEnded({kJournalEnd});
}

bool isJournalText(std::string_view text) {
    constexpr std::array<std::string_view, 2> kHeads = {kJournalHead, kEarlierJournalHead};
    return std::any_of(kHeads.begin(), kHeads.end(), [text](std::string_view head) {
        const std::string field = zeroEnded({head});
        return text.starts_with(field) || std::string_view(field).starts_with(text);
    });
}

std::optional<JournalRecord> parseJournal(std::string_view text) {
    const std::vector<std::string_view> fields = zeroEndedFields(text);
    if (fields.size() < 2 || fields.back() != kJournalEnd) return std::nullopt;
    const bool identified = fields.front() == kJournalHead;
    const std::size_t width = identified ? 6 : 4;  // the fields of one file
    if ((!identified && fields.front() != kEarlierJournalHead) || (fields.size() - 2) % width != 0) return std::nullopt;
    JournalRecord record{{}, identified};
    for (std::size_t k = 1; k + 1 < fields.size(); k += width) {
        const bool existed = fields[k + 3] == "1";
        const bool dropped = fields[k + 2].empty();
        if (!plainName(fields[k]) || !isHiddenName(fields[k + 1], kTemporaryKind) ||
            (dropped ? !existed : !isHiddenName(fields[k + 2], kTemporaryKind)) || (!existed && fields[k + 3] != "0"))
            return std::nullopt;
        Replacement r{std::string(fields[k]), std::string(fields[k + 1]), std::string(fields[k + 2]), existed, {}, {}};
        if (identified) {
            const auto old = parseId(fields[k + 4]), made = parseId(fields[k + 5]);
            if (existed != old.has_value() || dropped == made.has_value()) return std::nullopt;
            r.old = old.value_or(FileId{});
            r.made = made.value_or(FileId{});
        }
        record.files.push_back(std::move(r));
    }
    return record;
}

}  // namespace tk::files::journal_format
