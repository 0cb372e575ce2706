#pragma once
// Text to number, and number to text, as the toolkit shows numbers in controls.

#include <string>
#include <string_view>

namespace tk {

namespace number {
// Reads a control's text as a number: a sign at either end; "#" hexadecimal (either case),
// "@" octal, "!" binary; "." starts a fraction; a trailing "%" divides by 100; one leading
// currency sign and a trailing cent sign are skipped; blanks, tabs and "_" are ignored; any
// other character makes the value 0. Never overflows: a huge number reads as a huge double.
double toNumber(std::string_view text);

// The value cut toward zero as a whole number, saturated to the int range.
int toWhole(double value);

// The general number form "%g": at most six significant digits, no plus sign.
std::string formatG(double value);
}  // namespace number
using number::toNumber, number::toWhole, number::formatG;

}  // namespace tk
