// Prints the folder in which the program, run from where this program lies, looks for the
// main window's picture.

#include <iostream>

#include "app/construction.h"

int main() {
    std::cout << qelm::pictureFolder().string() << "\n";
    return 0;
}
