#include "qt/convert.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace qelm::qt::convert {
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

// Whether the machine has a family, by its name without the foundry ("Z003 [URW]").
bool installed(const QString& family) {
    static const QStringList families = [] {
        QStringList names = QFontDatabase::families();
        for (QString& name : names) name = name.section(QStringLiteral(" ["), 0, 0);
        return names;
    }();
    return families.contains(family, Qt::CaseInsensitive);
}

// The family a face is drawn in: the face itself where the machine has it, else the first of
// its nearest faces that the machine has; a face with neither is left to the platform. Asking
// for that family at once spares the font matcher its search through every face for a
// family the machine lacks, which it would run for each size and style before it tries the
// substitutes.
QString lookUpFamily(const QString& face) {
    if (installed(face)) return face;
    for (const Substitute& s : kSubstitutes) {
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) != 0) continue;
        for (const char* nearest : s.nearest)
            if (nearest && installed(QString::fromLatin1(nearest))) return QString::fromLatin1(nearest);
    }
    return face;
}

// Each face's family is looked up once: a window asks for the same few faces hundreds of times.
const QString& installedFamily(const QString& face) {
    static QHash<QString, QString> families;
    auto found = families.constFind(face);
    if (found == families.constEnd()) found = families.insert(face, lookUpFamily(face));
    return *found;
}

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
    QFont q(installedFamily(qstr(font.face)));
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    return withAttributes(q, font.attributes);
}

QFont deviceFont(const tk::Font& font) {
    QFont q(installedFamily(qstr(font.face)));
    q.setPointSize(std::max(1, font.points));
    return withAttributes(q, font.attributes);
}

}  // namespace qelm::qt::convert
