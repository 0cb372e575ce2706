/*
 * Joins the Random Character Generator to the Character Preview: a click completes the character,
 * fills the preview with it and then closes the generator's window.
 */
#include "shell/generated_preview.h"

#include <array>

#include "app/app.h"
#include "random/generator_handlers.h"
#include "random/generator_window.h"
#include "sheet/step_five.h"

namespace qelm::generated_preview {

namespace {

constexpr std::array kHandlers = {
    HandlerBinding{generatorControls.previewButton, tk::Event::Click, previewGeneratedCharacter},
};

}  // namespace

void previewGeneratedCharacter(App& app) {
    // Must come first, since fillCharacterPreview shows stored values and works none out.
    completeGeneratedCharacter(app);
    fillCharacterPreview(app);
    app.ui.closeWindow(randomGeneratorWindow);
}

WindowModule generatedPreviewModule() { return {{}, nullptr, kHandlers}; }

}  // namespace qelm::generated_preview
