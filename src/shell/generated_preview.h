#pragma once
// "Character Preview" of the Random Character Generator: the generator completes the
// character, the Character Preview shows it. The two are window modules of their own, so the
// button that joins them is bound here.

#include "app/layout.h"

namespace qelm {

struct App;

namespace generated_preview {
// Completes the generated character, shows it in the Character Preview and closes the generator.
void previewGeneratedCharacter(App& app);

// Binds the generator's "Character Preview" button.
WindowModule generatedPreviewModule();
}  // namespace generated_preview
using generated_preview::previewGeneratedCharacter, generated_preview::generatedPreviewModule;

}  // namespace qelm
