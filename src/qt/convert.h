#pragma once
// Small conversions between the toolkit's values and Qt's.

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

#include "toolkit/kinds.h"

namespace qelm::qt {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

namespace convert {
// The screen font of a face, size in points and attribute bits. Sizes are laid out for a
// 96 dots-per-inch screen, as the windows' pixel geometry is, so the font is sized in pixels.
// A face the machine lacks is replaced by the platform's nearest face.
QFont screenFont(const tk::Font& font);

// Registers the nearest free faces for the program's faces that a machine seldom has; where
// none of them is installed either, the platform's own nearest face serves.
void installFaceSubstitutes();

// The same font for a printer or any other device: sized in points.
QFont deviceFont(const tk::Font& font);
}  // namespace convert
using convert::screenFont, convert::installFaceSubstitutes, convert::deviceFont;

inline QColor toQColor(tk::Colour c) { return QColor(tk::red(c), tk::green(c), tk::blue(c)); }

}  // namespace qelm::qt
