// The yardstick: a plain Qt program that shows one window of the main window's size with one
// line of text in the default face, so it sets up fonts and draws text as every program does.

#include <QLabel>

#include "first_expose.h"

int main(int, char** argv) {
    int argc = 1;
    QApplication app(argc, argv);
    bench::exitOnFirstExpose(app);
    QLabel window(QStringLiteral("A window with one line of text"));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.resize(633, 498);
    window.show();
    return QApplication::exec();
}
