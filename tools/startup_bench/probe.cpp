// qelm as the player starts it, ending as soon as its main window is shown.

#include "first_expose.h"
#include "qt/program.h"

int main(int argc, char** argv) { return qelm::qt::runQelm(argc > 0 ? argv[0] : nullptr, bench::exitOnFirstExpose); }
