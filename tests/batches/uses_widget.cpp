// Uses the type's members with only its forward declaration: it compiles after shows_widget.cpp
// in a batch, and alone it does not.
#include "widget_fwd.h"

int sizeOf(const Widget& widget) { return widget.size; }
