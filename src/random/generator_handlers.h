#pragma once
// The handlers of the Random Character Generator window.

#include <span>

#include "app/layout.h"

namespace qelm {

struct App;
struct GeneratorPhase;

namespace generator_handlers {
// "Logic" and "Use Specified Class" lists: record the chosen row (the class list also the
// chosen class).
void chooseGeneratorLogic(App& app);
void chooseGeneratorClass(App& app);
// "Generate!": builds a whole level-1 character into the character state, through
// generatorPhases().
void generateCharacter(App& app);
// Generate! through `phases`, in their order: the button's handler runs the program's own, a
// test or a checking tool may run others in its place (one of them left out or changed).
void generateCharacterWith(App& app, std::span<const GeneratorPhase> phases);
// "Random Pause Adjust:" list: records the chosen row for the next Generate!.
void chooseGeneratorPause(App& app);
// "Exit": closes the generator window.
void closeGenerator(App& app);

// The bindings of the window's own handlers, in its registration order.
std::span<const HandlerBinding> generatorHandlers();
}  // namespace generator_handlers
using generator_handlers::chooseGeneratorLogic, generator_handlers::chooseGeneratorClass,
    generator_handlers::generateCharacter, generator_handlers::generateCharacterWith,
    generator_handlers::chooseGeneratorPause, generator_handlers::closeGenerator, generator_handlers::generatorHandlers;

// The generator's part of "Character Preview": completes the generated character's saves,
// statistics, class skills and lists. The button itself is bound where the Character Preview
// is reachable too (shell/generated_preview.h), which then shows the character.
void completeGeneratedCharacter(App& app);

}  // namespace qelm
