// A template header of the character layer reaching up into the front end: the layer check must refuse it.
#include "qt/widgets.h"
