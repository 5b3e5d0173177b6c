/*
 * Sets up the record the window's features share and gives them two ways to put a text before the
 * user. While somebody can reply, both open the message box and return its answer; once the
 * session ends or the run is unattended, the text goes to stderr and the answer is a null string.
 */
#include "raderuzado/ui/WallpapersParts.h"

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

#include "common/ui/DialogColors.h"
#include "common/ui/OuterPlacement.h"
#include "common/ui/modMsgKesp.h"
#include "common/core/BoxMessage.h"
#include "raderuzado/ui/SurfaceCommands.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/EditorCommands.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/GroupCommands.h"
#include "raderuzado/ui/HelpMenuCommands.h"
#include "raderuzado/ui/ImportCommands.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/OutsideProgramCommands.h"
#include "raderuzado/ui/PictureCommands.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"
#include "raderuzado/ui/WallpaperHandlers.h"

WallpapersParts::WallpapersParts(RaderuzadoState &state, QMainWindow *form) : state(state), form(form) {}

// Defaulted here because the header only declares the feature classes, and unique_ptr needs their
// full definitions to delete them.
WallpapersParts::~WallpapersParts() = default;

QString WallpapersParts::message(const QString &prompt, MsgStyle style, const QString &title, const QColor &back)
{
    if (sessionEnding || state.unattended) {
        // Line breaks become spaces, so a prompt broken by CR LF stays on one line.
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                     QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toLocal8Bit().constData());
        return QString();
    }
    modMsgKesp::MsgKesp(form, prompt, style, MsgDefault::Ok, title, 1, back, DialogColors::Text);
    return modMsgKesp::LetzteAntwort();
}

QString WallpapersParts::showBox(const BoxMessage &m)
{
    if (sessionEnding || state.unattended)
        return message(m.prompt, m.style, m.title, DialogColors::vbColor(m.back));  // to the error output
    // The box never waits under the hourglass.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Unlike message(), this passes on the box's own default button, seconds and text colour.
    modMsgKesp::MsgKesp(form, m.prompt, m.style, m.defaultButton, m.title, m.seconds, DialogColors::vbColor(m.back),
                        DialogColors::vbColor(m.fore));
    return modMsgKesp::LetzteAntwort();
}
