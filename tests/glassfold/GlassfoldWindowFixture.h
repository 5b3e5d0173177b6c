#pragma once
// The main window with its own pictures folder, settings in memory and a thumbnail cache
// under a temporary folder; shared by the window tests.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"

class GlassfoldWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override { makeFolders(QStringLiteral("Bilder")); }

    // The program folder and the pictures folder `folderName` in the temporary folder.
    void makeFolders(const QString &folderName)
    {
        MemorySettingsStore::clearAll();
        state.ProgrammPfad = dir.path() + QStringLiteral("/program/");
        pictures = dir.path() + u'/' + folderName + u'/';
        QDir().mkpath(pictures);
    }

    // A one-coloured PNG in the pictures folder.
    void picture(const QString &name, QSize size = {40, 30}, QColor colour = Qt::darkCyan)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(pictures + name, "PNG"));
    }

    // The window loaded and shown; nothing opened yet.
    std::unique_ptr<frmGlassfold1> newWindow()
    {
        auto w = std::make_unique<frmGlassfold1>(state, settings);
        w->Form_Load({});
        w->pages().thumbnailCacheRoot = dir.path() + QStringLiteral("/cache/thumbnails");
        w->show();
        return w;
    }

    // Until the page and the single picture have been loaded.
    static bool filled(frmGlassfold1 &w)
    {
        return QTest::qWaitFor([&] { return !w.pages().SeiteLaedt() && !w.pages().EinzelbildLaedt(); }, 30000);
    }

    // Opens `file` of the pictures folder through the open dialog and waits for it.
    void openPicture(frmGlassfold1 &w, const QString &file)
    {
        w.folders().openDialog = [this, file](const QString &) { return GlassfoldFolderCommands::OpenChoice{pictures + file, 1}; };
        w.folders().mnuLaden_Click();
        EXPECT_TRUE(filled(w));
    }

    // Cell i of the thumbnail page.
    static QLabel *cell(frmGlassfold1 &w, int i) { return w.findChild<QLabel *>(QStringLiteral("Image1_%1").arg(i)); }

    QTemporaryDir dir;
    QString pictures;  // ends in "/"
    GlassfoldState state;
    MemorySettingsStore settings{QStringLiteral("Glassfold")};
};
