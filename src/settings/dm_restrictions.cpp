#include "settings/dm_restrictions.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "toolkit/files.h"
#include "app/app.h"
#include "toolkit/number.h"

namespace qelm {

namespace {

template <class T>
void store(T& field, double value) {
    if constexpr (std::is_same_v<T, bool>) {
        field = value == 1;
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(value);
    } else {
        field = static_cast<T>(tk::toWhole(value));
    }
}

// Calls f with the field of line `line`.
template <class R, class F>
void withLine(R& r, int line, F&& f) {
    switch (line) {
        case 1: f(r.allowOptionalRaces); break;
        case 2: f(r.extraGold); break;
        case 3: f(r.customRaceMaxModifier); break;
        case 4: f(r.abilityMethods); break;
        case 5: f(r.maxRerolls); break;
        case 6: f(r.pointPool); break;
        case 7: f(r.maxRanksPerSkill); break;
        case 8: f(r.maxAbilityScore); break;
        default: break;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double holdRestrictionValue(double value) {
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
    const auto lines = tk::splitLines(text, static_cast<std::size_t>(std::clamp(count, 0, kRestrictionLines)));
    for (std::size_t k = 0; k < lines.size(); ++k)
        values[k] = holdRestrictionValue(restrictionLineValue(lines[k]));
    return values;
}

std::array<double, kRestrictionLines> readRestrictionValues(const std::filesystem::path& file, int count) {
    const auto text = tk::readTextFile(file);
    return text ? restrictionValuesFromText(*text, count) : kRestrictionDefaults;
}

double restrictionValue(const DmRestrictions& restrictions, int line) {
    double value = 0;
    withLine(restrictions, line, [&](const auto& field) { value = static_cast<double>(field); });
    return value;
}

void setRestrictionValue(DmRestrictions& restrictions, int line, double value) {
    withLine(restrictions, line, [&](auto& field) { store(field, value); });
}

void readDmRestrictions(App& app, int count) {
    auto values = readRestrictionValues(app.file(kRestrictionsFile), count);
    for (int line = 1; line <= count && line <= kRestrictionLines; ++line)
        setRestrictionValue(app.session.dmRestrictions, line, values[static_cast<std::size_t>(line - 1)]);
}

std::string formatRestrictions(const DmRestrictions& restrictions) {
    std::string text;
    for (int line = 1; line <= kRestrictionLines; ++line)
        text += std::to_string(tk::toWhole(restrictionValue(restrictions, line))) + "\n";
    return text;
}

}  // namespace qelm
