// The windows as a user sees them, on the sample collection. With RADERUZADO_SCREENSHOTS
// naming a folder, the pictures are also written there (PNG) for a person to look at.
#include <QApplication>
#include <QPixmap>

#include "raderuzado/ui/frmSpeicherpfad.h"
#include "WindowFixture.h"

namespace {

void keep(const QPixmap &shot, const QString &name)
{
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + u'/' + name + QStringLiteral(".png")));
    }
}

}  // namespace

class Screenshot : public WindowFixture
{
};

TEST_F(Screenshot, TheWindowShowsItsTabsAndTheSampleCollection)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    QApplication::processEvents();
    const QPixmap shot = window->grab();
    ASSERT_FALSE(shot.isNull());
    keep(shot, QStringLiteral("frmWallpapers"));

    frmSpeicherpfad dialog(*state, window.get());
    dialog.show();
    QApplication::processEvents();
    keep(dialog.grab(), QStringLiteral("frmSpeicherpfad"));
}
