// A rules file that reaches up into the shell through an include in angle brackets: the layer
// check must refuse it, and must let the system headers beside it pass.
#include <shell/catalogue.h>
#include <sys/stat.h>
#include <string>
