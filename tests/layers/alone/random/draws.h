// Generate! reading a step window's header: the layer check must refuse it.
#include "steps/feat_window.h"
