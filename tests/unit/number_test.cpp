/*
 * Pins down how the toolkit turns text into a number, cuts a number to an int and writes one as
 * text. Text that cannot be read gives 0, so callers cannot tell it from a real zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "toolkit/number.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

// A prefix picks the base: "#1a" is 16 + 10 = 26, "@17" is 8 + 7 = 15. The pound sign's literal is
// split before the 4, which would otherwise be read as part of the hex escape.
TEST(NumberReader, ReadsEveryNotation) {
    // clang-format off
    const NumberCase cases[] = {
        {"", 0},          {"0", 0},          {"12", 12},          {"-7", -7},         {"7-", -7},
        {"+3", 3},        {"3+", 3},         {" 1 2 ", 12},       {"1_000", 1000},    {"\t42\t", 42},
        {"#ff", 255},     {"#FF", 255},      {"#1a", 26},         {"@17", 15},        {"!101", 5},
        {"2.5", 2.5},     {".5", 0.5},       {"50%", 0.5},        {"$12", 12},        {"-$3", -3},
        {"25\xC2\xA2", 25}, {"\xC2\xA3" "4", 4}, {"12a", 0},       {"abc", 0},         {"1.2.3", 0},
        {"#fg", 0},       {"@8", 0},         {"!2", 0},           {"--1", 0},         {"$$1", 0},
        {"1,000", 0},     {"1e5", 0},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(tk::toNumber(c.text), c.value) << "text: " << c.text;
}

// Out-of-range values stop at the int limits, and NaN becomes 0.
TEST(NumberReader, HostileInputNeverOverflows) {
    std::string huge(5000, '9');
    double v = tk::toNumber(huge);
    EXPECT_TRUE(v > 1e300 || std::isinf(v));
    EXPECT_EQ(tk::toWhole(v), std::numeric_limits<int>::max());
    EXPECT_EQ(tk::toWhole(-v), std::numeric_limits<int>::min());
    EXPECT_EQ(tk::toWhole(tk::toNumber("99999999999")), std::numeric_limits<int>::max());
    EXPECT_EQ(tk::toWhole(tk::toNumber(std::string(100000, '#'))), 0);
    EXPECT_EQ(tk::toWhole(std::nan("")), 0);
    std::string longFraction = "0." + std::string(4000, '1');
    EXPECT_NEAR(tk::toNumber(longFraction), 1.0 / 9.0, 1e-12);
}

TEST(NumberReader, WholeNumbersCutTowardZero) {
    // Cutting differs from rounding down for negatives: -2.9 gives -2, not -3.
    EXPECT_EQ(tk::toWhole(2.9), 2);
    EXPECT_EQ(tk::toWhole(-2.9), -2);
    EXPECT_EQ(tk::toWhole(tk::toNumber("17.99")), 17);
}

TEST(NumberDisplay, GeneralForm) {
    EXPECT_EQ(tk::formatG(2), "2");
    EXPECT_EQ(tk::formatG(-1), "-1");
    EXPECT_EQ(tk::formatG(0), "0");
    // Negative zero must not show its sign.
    EXPECT_EQ(tk::formatG(-0.0), "0");
    EXPECT_EQ(tk::formatG(2.5), "2.5");
    EXPECT_EQ(tk::formatG(123456), "123456");
    // Six significant digits are kept, so a seventh forces rounding and an exponent.
    EXPECT_EQ(tk::formatG(1234567), "1.23457e+06");
    EXPECT_EQ(tk::formatG(0.1 + 0.2), "0.3");
}

}  // namespace
