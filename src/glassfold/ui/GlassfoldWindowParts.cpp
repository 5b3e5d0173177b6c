/*
 * Holds the references and pointers the window's features share, creates the desktop shell on
 * demand and ties menu entries to commands.
 */
#include "glassfold/ui/GlassfoldWindowParts.h"

#include <QAction>
#include <QMainWindow>

#include "platform/Shell.h"

GlassfoldWindowParts::GlassfoldWindowParts(QMainWindow &w, GlassfoldState &s, SettingsStore &store)
    : window(w)
    , state(s)
    , settings(store)
{
}

GlassfoldWindowParts::~GlassfoldWindowParts() = default;

Shell &GlassfoldWindowParts::shell()
{
    // Created at the first call and owned here, so later calls return the same object.
    if (!ownShell)
        ownShell = Shell::create();
    return *ownShell;
}

void GlassfoldWindowParts::connect(QAction *a, std::function<void()> command)
{
    a->setEnabled(true);
    // The window is the context object, so the connection ends with it.
    QObject::connect(a, &QAction::triggered, &window, [a, command = std::move(command)](bool checked) {
        // `checked` is the mark after Qt's toggle; setting its opposite restores the one from
        // before the click, which the commands rely on.
        if (a->isCheckable())
            a->setChecked(!checked);
        command();
    });
}
