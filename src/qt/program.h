#pragma once
// The whole program on Qt, from the start of the process to its exit code.

#include <functional>

class QApplication;

namespace qelm::qt {

// Makes the Qt application, the program with the Qt platform and front end in the current
// folder, and runs it; returns the exit code. The program reads no options, so Qt is given
// none either. `prepare`, when given, runs once the Qt application exists, before start-up.
int runQelm(char* programName, const std::function<void(QApplication&)>& prepare = {});

}  // namespace qelm::qt
