// A rules file that reaches up into the shell through an include in angle brackets: the layer
// check must refuse it, and must let the system headers beside it pass.
// clang-format off
#include <sys/stat.h>
#include <string>
#include <shell/catalogue.h>
