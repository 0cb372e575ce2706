#pragma once
// What a PDF file that the program printed holds, read back with pdftotext (poppler-utils):
// its text, and where each row of text stands on its sheet.

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace qelm::qt_test {

// A row of text on a printed sheet, as pdftotext finds it, in points from the sheet's
// top-left corner.
struct Row {
    int sheet = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

struct Printout {
    QString text;  // the whole text, in reading order
    std::vector<Row> rows;
    double sheetWidth = 0, sheetHeight = 0;
    int sheets = 0;
};

inline QString unescaped(QString s) {
    return s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Reads a PDF file back: its text, and each row of text with its place on its sheet.
inline Printout readPdf(const QString& file) {
    Printout out;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-nopgbrk"), file, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(30000)) << "pdftotext (poppler-utils, tools/packages.sh) must be installed";
    out.text = QString::fromUtf8(text.readAllStandardOutput());

    QProcess boxes;
    boxes.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(boxes.waitForFinished(30000));
    const QString xml = QString::fromUtf8(boxes.readAllStandardOutput());
    static const QRegularExpression tag(QString::fromLatin1(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">|<word [^>]*>([^<]*)</word>)re"));
    for (const auto& m : tag.globalMatch(xml)) {
        if (m.capturedLength(1) > 0) {
            ++out.sheets;
            out.sheetWidth = m.captured(1).toDouble();
            out.sheetHeight = m.captured(2).toDouble();
        } else if (m.capturedLength(3) > 0) {
            out.rows.push_back({out.sheets,
                                m.captured(3).toDouble(),
                                m.captured(4).toDouble(),
                                m.captured(5).toDouble(),
                                m.captured(6).toDouble(),
                                {}});
        } else if (!out.rows.empty()) {
            Row& row = out.rows.back();
            row.text += (row.text.isEmpty() ? QString() : QStringLiteral(" ")) + unescaped(m.captured(7));
        }
    }
    return out;
}

}  // namespace qelm::qt_test
