// For reference: a bare Qt program that shows one empty window of the main window's size.

#include <QWidget>

#include "first_expose.h"

int main(int, char** argv) {
    int argc = 1;
    QApplication app(argc, argv);
    bench::exitOnFirstExpose(app);
    QWidget window;
    window.resize(633, 498);
    window.show();
    return QApplication::exec();
}
