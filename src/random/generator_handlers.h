#pragma once
// The handlers of the Random Character Generator window.

#include <span>

#include "app/layout.h"

namespace qelm {

struct App;

// "Logic" and "Use Specified Class" lists: record the chosen row (the class list also the
// chosen class).
void List889_onChange(App& app);
void List891_onChange(App& app);
// "Generate!": builds a whole level-1 character into the character state.
void PushButton887_onClick(App& app);
// "Random Pause Adjust:" list: records the chosen row for the next Generate!.
void List1022_onChange(App& app);
// "Character Preview": completes the generated character and shows it in the preview.
void PushButton888_onClick(App& app);
// "Exit": closes the generator window.
void PushButton886_onClick(App& app);

// The six bindings, in the window's registration order.
std::span<const HandlerBinding> generatorHandlers();

}  // namespace qelm
