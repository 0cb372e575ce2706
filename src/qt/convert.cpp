#include "qt/convert.h"

#include <QStringList>

#include <cmath>

namespace qelm::qt {
namespace {

QFont withAttributes(QFont q, int attributes) {
    q.setBold((attributes & tk::attr::Bold) != 0);
    q.setItalic((attributes & tk::attr::Italic) != 0);
    q.setUnderline((attributes & tk::attr::Underline) != 0);
    q.setStrikeOut((attributes & tk::attr::StrikeOut) != 0);
    return q;
}

struct Substitute {
    const char* face;
    const char* nearest[5];
};

// The house face is a narrow chancery script: the free chancery faces come nearest in look and
// width. The default control face is a narrow sans serif whose captions fill their labels to
// the pixel: the platform's own nearest face (often a wide one) would wrap and cut them, so the
// faces of the same widths come first. The other faces are matched well enough by the platform.
constexpr Substitute kSubstitutes[] = {
    {"Cataneo BT", {"Z003", "URW Chancery L", "TeX Gyre Chorus"}},
    {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "Nimbus Sans", "Arial"}},
};

}  // namespace

void installFaceSubstitutes() {
    for (const Substitute& s : kSubstitutes) {
        QStringList nearest;
        for (const char* face : s.nearest)
            if (face) nearest << QString::fromLatin1(face);
        QFont::insertSubstitutions(QString::fromLatin1(s.face), nearest);
    }
}

QFont screenFont(const tk::Font& font) {
    QFont q(qstr(font.face));
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    return withAttributes(q, font.attributes);
}

QFont deviceFont(const tk::Font& font) {
    QFont q(qstr(font.face));
    q.setPointSize(std::max(1, font.points));
    return withAttributes(q, font.attributes);
}

}  // namespace qelm::qt
