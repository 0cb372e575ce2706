#pragma once
// Step Five: the Character Preview filled with the finished character.

namespace qelm {

struct App;

namespace step_five {
// Opens the Character Preview (it may be open already) and writes every field of it.
void fillCharacterPreview(App& app);

// "Step Five" on the main window: derives the final statistics and shows the preview.
void beginStepFive(App& app);
}  // namespace step_five
using step_five::fillCharacterPreview, step_five::beginStepFive;

}  // namespace qelm
