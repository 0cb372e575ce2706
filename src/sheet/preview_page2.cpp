// The Character Preview Page 2 window: layout and handlers.

#include "shell/app.h"
#include "shell/modules.h"

namespace qelm {

WindowModule previewPage2Module() { return {}; }

}  // namespace qelm
