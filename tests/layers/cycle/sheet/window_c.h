#include "steps/window_a.h"
