// Includes the whole type: a source batched after this one sees its members too.
#include "widget.h"

namespace shows_widget {
int twice(const Widget& widget) { return 2 * widget.size; }
}  // namespace shows_widget
