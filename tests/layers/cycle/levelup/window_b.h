#include "sheet/window_c.h"
