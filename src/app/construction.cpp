/*
 * Turns a window catalogue into toolkit windows and wires up their handlers, in two passes that
 * must run in that order. buildWindows creates windows and controls from layout rows, and
 * registerHandlers then finds them by name. The registered handlers hold a reference to the App,
 * so it must outlive them.
 */
#include "app/construction.h"

#include <stdexcept>
#include <string>

#include "app/app.h"
#include "files/files.h"

#ifndef QELM_PICTURE_FOLDER
#define QELM_PICTURE_FOLDER "QELM Working"
#endif
#ifndef QELM_INSTALLED_PICTURE_FOLDER
#define QELM_INSTALLED_PICTURE_FOLDER "../share/qelm/QELM Working"
#endif

namespace qelm::construction {

std::filesystem::path pictureFolder(const std::filesystem::path& programFolder) {
    if (!programFolder.empty()) {
        std::error_code error;
        auto installed = programFolder / QELM_INSTALLED_PICTURE_FOLDER;
        // With an error code a failed check counts as "not there" instead of throwing. For a
        // program in /usr/bin the normalised result is /usr/share/qelm/QELM Working.
        if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
    }
    return std::filesystem::path(QELM_PICTURE_FOLDER);
}

std::filesystem::path pictureFolder() { return pictureFolder(tk::programFolder()); }

namespace {

constexpr std::uint32_t kNoCloseStyle =
    tk::style::WS_THICKFRAME | tk::style::WS_SYSMENU | tk::style::WS_MINIMIZEBOX | tk::style::WS_MAXIMIZEBOX;

void buildControl(App& app, tk::Id window, const ControlLayout& c) {
    tk::Toolkit& ui = app.ui;
    // A named parent is looked up while its child is being built, so the parent's row must come
    // earlier in creation order.
    tk::Id parent = c.parent.empty() ? window : ui.id(c.parent);
    tk::Id id = ui.createEx(c.kind, c.caption, parent, c.x, c.y, c.w, c.h, c.style, 0, c.name);
    if (c.textLimit > 0) ui.setTextLimit(id, c.textLimit);
    if (c.background != kNoColour) ui.setBackColours(id, c.background);
    if (!c.font.face.empty()) ui.setFont(id, c.font.face, c.font.points, c.font.attributes);
    if (!c.bitmap.empty()) {
        std::error_code error;
        auto picture = pictureFolder() / c.bitmap;
        // A missing picture is only reported; the control stays without it and building goes on.
        if (std::filesystem::is_regular_file(picture, error)) ui.setBitmap(id, picture.string());
        else ui.messageBox("The picture \"" + picture.string() + "\" could not be loaded.", "Picture Missing");
    }
    if (c.flags & initially::Checked) ui.setCheck(id, true);
    if (c.flags & initially::Disabled) ui.setEnable(id, false);
}

}  // namespace

void buildWindows(App& app, std::span<const CatalogueEntry> catalogue) {
    tk::Toolkit& ui = app.ui;
    for (const CatalogueEntry& entry : catalogue) {
        const WindowLayout& w = entry.window;
        // The class style is set on the toolkit, not on one window, so it is put back to 0 after
        // the creation; otherwise later windows would be made with it too.
        if (w.noCloseBox) ui.setClassStyle(tk::style::CS_NOCLOSE);
        tk::Id window = ui.createEx(tk::Kind::Window, w.caption, 0, w.x, w.y, w.w, w.h, w.noCloseBox ? kNoCloseStyle : 0,
                                    w.noCloseBox ? tk::style::WS_EX_DLGMODALFRAME : 0, w.name);
        if (w.noCloseBox) ui.setClassStyle(0);
        ui.setBackColours(window, w.background);

        for (auto module : entry.modules)
            for (const ControlLayout& c : module().controls) buildControl(app, window, c);
        // A window's hints and up-down buddies come after its last control, in creation order.
        for (auto module : entry.modules)
            for (const ControlLayout& c : module().controls) {
                // Both calls go by name, so a row with a hint or a buddy needs a name of its own.
                // Waiting for this second loop lets a row name a buddy created after it.
                if (!c.hint.empty()) ui.setHint(c.name, c.hint);
                if (!c.buddy.empty()) ui.setBuddy(c.name, c.buddy);
            }
    }
}

void registerHandlers(App& app, std::span<const CatalogueEntry> catalogue) {
    tk::Toolkit& ui = app.ui;
    // These pointers lead to the rows behind each module's span, not into the temporary
    // WindowModule, so the tables must outlive this function.
    std::vector<const HandlerBinding*> bindings;
    for (const CatalogueEntry& entry : catalogue)
        for (auto module : entry.modules)
            for (const HandlerBinding& b : module().handlers) bindings.push_back(&b);

    for (const CatalogueEntry& entry : catalogue) {
        // Each window's start states come just before its handlers, so that they run none of them.
        for (auto module : entry.modules)
            if (auto setup = module().setup) setup(app);
        tk::Id window = ui.id(entry.window.name);
        for (const HandlerBinding* b : bindings) {
            if (ui.control(b->control).window != window) continue;
            std::string name = std::string(b->control) + std::string(tk::eventSuffix(b->event));
            // The name joins control and event, so a second binding of the same pair stops
            // start-up here instead of reaching defineHandler.
            if (ui.hasHandler(name)) throw std::logic_error("handler bound twice: " + name);
            // The function pointer is copied because `bindings` is gone by the time an event runs
            // the handler.
            ui.defineHandler(name, [&app, fn = b->handler] { fn(app); });
            ui.registerHandler(b->control, b->event, name);
        }
    }
}

}  // namespace qelm::construction
