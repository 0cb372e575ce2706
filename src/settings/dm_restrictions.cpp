/*
 * Turns the text of the restrictions file into numbers, keeps them in the session's record, and
 * writes the record back as text. On a read, each line is parsed, held within the limit and laid
 * over an array that starts as the defaults. Values stay doubles until setRestrictionValue stores
 * them as ints. Lines count from 1, array slots from 0.
 */
#include "settings/dm_restrictions.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "files/files.h"
#include "toolkit/number.h"

namespace qelm::dm_restrictions {

namespace {

// The row of line `line`; none beyond the eight.
const RestrictionLine* rowOf(int line) {
    return line >= 1 && line <= kRestrictionLines ? &kRestrictionRows[line - 1] : nullptr;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The values of a read of the file: every line at its default when there is no text.
std::array<double, kRestrictionLines> valuesRead(const tk::FileText& read, int count) {
    return read.text ? restrictionValuesFromText(*read.text, count) : kRestrictionDefaults;
}

}  // namespace

double holdRestrictionValue(double value) {
    // Tested before the clamp, whose comparisons are all false for NaN and would let it through.
    if (std::isnan(value)) return 0;
    return std::clamp(value, -static_cast<double>(kRestrictionLimit), static_cast<double>(kRestrictionLimit));
}

double restrictionLineValue(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    double sign = 1;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        if (line[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    bool digits = false;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        value = value * 10 + (line[i] - '0');
        digits = true;
    }
    // "-2.5" gives 2, then 2.5, and returns -2.5. Text after the number is ignored, so "12 gp"
    // reads 12.
    if (i < line.size() && line[i] == '.') {
        double scale = 0.1;
        for (++i; i < line.size() && isDigit(line[i]); ++i) {
            value += (line[i] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    return digits ? sign * value : 0;
}

std::array<double, kRestrictionLines> restrictionValuesFromText(std::string_view text, int count) {
    std::array<double, kRestrictionLines> values = kRestrictionDefaults;
    // Clamped before the cast, since a negative count would become a huge size_t.
    const auto lines = tk::splitLines(text, static_cast<std::size_t>(std::clamp(count, 0, kRestrictionLines)));
    // A line that is present but holds no number becomes 0, not its default.
    for (std::size_t k = 0; k < lines.size(); ++k) values[k] = holdRestrictionValue(restrictionLineValue(lines[k]));
    return values;
}

std::array<double, kRestrictionLines> readRestrictionValues(const std::filesystem::path& file, int count) {
    return valuesRead(tk::readFileText(file), count);
}

double restrictionValue(const DmRestrictions& restrictions, int line) {
    const RestrictionLine* row = rowOf(line);
    // -> binds before .*, so the row's member pointer picks the record's field.
    return row ? restrictions.*row->member : 0;
}

void setRestrictionValue(DmRestrictions& restrictions, int line, double value) {
    if (const RestrictionLine* row = rowOf(line)) restrictions.*row->member = tk::toWhole(value);
}

tk::FileText readDmRestrictions(App& app, int count) {
    tk::FileText read = tk::readFileText(app.file(kRestrictionsFile));
    const auto values = valuesRead(read, count);
    for (int line = 1; line <= count && line <= kRestrictionLines; ++line)
        setRestrictionValue(app.session.dmRestrictions, line, values[static_cast<std::size_t>(line - 1)]);
    return read;
}

// The default record gives 1, 0, 4, 1, 25, 65, 4, 18, one per line.
std::string formatRestrictions(const DmRestrictions& restrictions) {
    std::string text;
    for (int line = 1; line <= kRestrictionLines; ++line)
        text += std::to_string(tk::toWhole(restrictionValue(restrictions, line))) + "\n";
    return text;
}

}  // namespace qelm::dm_restrictions
