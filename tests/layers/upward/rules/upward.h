// A rules file that reaches up into the application layer: the layer check must refuse it.
#include "app/app.h"
