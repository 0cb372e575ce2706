// qelm: the character creator. It takes no options and ignores its arguments.

#include "qt/program.h"

int main(int argc, char** argv) { return qelm::qt::runQelm(argc > 0 ? argv[0] : nullptr); }
