// Three window modules that include each other round a circle: the layer check must refuse it.
#include "levelup/window_b.h"
