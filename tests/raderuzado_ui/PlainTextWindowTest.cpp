// Names, infos, settings and ExifTool values that look like markup are shown as they are
// written: no label, status panel or tooltip of the main window takes them for HTML.
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "collection/PictureListFile.h"
#include "controls/CommandButton.h"
#include "ExifFakeRunner.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "WindowFixture.h"
#include "WindowManagerFixture.h"

using TestSupport::writeBytes;

namespace {

const QString Hostile = QStringLiteral("<h1>x</h1><img src=\"/dev/zero\">");
// Group names and program paths are plain names (no "/"); markup without a slash.
const QString HostileName = QStringLiteral("<h1>x<img src=zero>");

// What a user sees of a label's text.
bool showsAsWritten(const QLabel *label)
{
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// What a user sees of a tooltip: Qt takes it for rich text when it looks like markup.
QString toolTipShown(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument doc;
    doc.setHtml(tip);
    return doc.toPlainText();
}

}  // namespace

class PlainTextWindow : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        PictureList l;
        PictureEntry e;
        e.Wallpaper = QStringLiteral("Eins.jpg");
        e.Info = Hostile;
        e.Hersteller = Hostile;
        e.Kamera = Hostile;
        e.Objektiv = Hostile;
        e.Bhf = Hostile;
        e.Datum = Hostile;
        e.Video = Hostile;
        e.Internet = Hostile;
        e.checked = true;
        l.entries.append(e);
        l.Gruppenname = HostileName;
        l.AktuelleBildNr = 1;
        l.loadedCompletely = true;
        writeBytes(listFile(), PictureListFile::encode(l));
        ASSERT_TRUE(QFile::copy(QStringLiteral(RADERUZADO_SAMPLES) + QStringLiteral("/Winterfeld.jpg"), pictures + e.Wallpaper));
        setting(QStringLiteral("Bildbearbeitung 1"), HostileName);
        runner.report = [](const QString &) -> QByteArray {
            return QByteArray("---- IFD0 ----\r\nGerätehersteller                : ") + Hostile.toUtf8() +
                   "\r\nSoftware                        : " + Hostile.toUtf8() + "\r\n";
        };
    }

    ExifFakeRunner runner;
};

TEST_F(PlainTextWindow, MarkupFromTheListTheSettingsAndExifToolShowsAsWritten)
{
    makeWindow();
    window->exif().setProcessRunner(&runner);
    ASSERT_TRUE(window->Form_Load());
    window->showWindow();
    window->surface().cmdButton_MouseEnter(ToolButtonRow::SlotButtons[0]);

    // Where the values go: the info line, the group panel, ExifTool's software panel, the
    // camera label and a slot button's tooltip.
    EXPECT_EQ(staInfo()->panelText(1), Hostile);
    EXPECT_EQ(staBar()->panelText(9), HostileName);
    EXPECT_EQ(staExif()->panelText(2), Hostile);
    EXPECT_TRUE(fraKamera()->lblExif[5]->text().contains(Hostile));
    EXPECT_EQ(toolTipShown(cmdButton(ToolButtonRow::SlotButtons[0])->toolTip()), HostileName);

    int labels = 0;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->text().contains(QLatin1String("<h1>")))
            continue;
        ++labels;
        EXPECT_TRUE(showsAsWritten(label)) << label->text().toStdString();
    }
    EXPECT_GE(labels, 6);
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QString tip = w->toolTip();
        if (tip.contains(QLatin1String("<h1>")) || tip.contains(QLatin1String("&lt;h1&gt;"))) {
            EXPECT_TRUE(toolTipShown(tip) == Hostile || toolTipShown(tip) == HostileName) << tip.toStdString();
        }
    }
}

// On a real X server with a window manager the window still answers: a SIGTERM ends it
// with its Exit path, which writes the list back unchanged.
TEST_F(WindowUnderWindowManager, MarkupInTheListAndTheExifTextLeavesTheWindowAnswering)
{
    PictureList l;
    PictureEntry e;
    e.Wallpaper = QStringLiteral("Eins.jpg");
    e.Info = Hostile;
    e.Hersteller = Hostile;
    e.Video = Hostile;
    e.checked = true;
    l.entries.append(e);
    l.Gruppenname = HostileName;
    l.AktuelleBildNr = 1;
    l.loadedCompletely = true;
    const QByteArray list = PictureListFile::encode(l);
    writeBytes(home.listFile(), list);
    ASSERT_TRUE(QFile::copy(QStringLiteral(RADERUZADO_SAMPLES) + QStringLiteral("/Winterfeld.jpg"), home.pictures() + e.Wallpaper));
    // ExifTool's text file beside the picture, as an earlier run left it.
    writeBytes(home.pictures() + QStringLiteral("Eins.txt"),
               QStringLiteral("---- IFD0 ----\r\nGerätehersteller                : %1\r\n"
                              "Software                        : %1\r\n")
                   .arg(Hostile)
                   .toUtf8());
    ASSERT_TRUE(startAndEnd());
    EXPECT_EQ(TestSupport::readBytes(home.listFile()), list);
}
