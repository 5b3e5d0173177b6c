// The wallpaper dialogs as a user sees them. With RADERUZADO_SCREENSHOTS naming a folder,
// the pictures are also written there (PNG) for a person to look at.
#include <QApplication>
#include <QPixmap>

#include "raderuzado/ui/frmFotoSkalierung.h"
#include "raderuzado/ui/frmJPEGkompression.h"
#include "raderuzado/ui/frmVollbild.h"
#include "WallpaperUiFixture.h"

namespace {

// An empty grab fails here, and the return leaves only this helper, so the test goes on to its
// next dialog.
void keep(const QPixmap &shot, const QString &name)
{
    ASSERT_FALSE(shot.isNull());
    // Without the variable the folder is empty and nothing is written, yet the dialogs are still
    // built, shown and grabbed.
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + u'/' + name + QStringLiteral(".png")));
    }
}

}  // namespace

class WallpaperScreenshot : public WallpaperUiFixture
{
};

TEST_F(WallpaperScreenshot, Dialogs)
{
    store().setValue(QStringLiteral("maxBildhohe"), QStringLiteral("1080"));
    store().setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    frmFotoSkalierung size(store(), program, &window);
    size.show();
    // Lets the pending show and layout events run, so that the grab finds the dialog in its shown
    // state.
    QApplication::processEvents();
    keep(size.grab(), QStringLiteral("frmFotoSkalierung"));

    picture(QStringLiteral("IMG_1.jpg"), {4000, 3000});
    frmJPEGkompression jpeg(store(), program, pictures + QStringLiteral("IMG_1.jpg"), &window);
    jpeg.show();
    QApplication::processEvents();
    keep(jpeg.grab(), QStringLiteral("frmJPEGkompression"));

    const QDir data(qEnvironmentVariable("SUITE_DATA"));
    const QStringList samples = data.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    // The view below needs at least one picture, so an empty data folder ends the test here.
    ASSERT_FALSE(samples.isEmpty());
    frmVollbild view(samples, data.path() + u'/', 1, 1, &window);
    // Cleared before the resize, so that the view takes 960 x 600 and not the size of the screen.
    view.setWindowState(Qt::WindowNoState);
    view.resize(960, 600);
    view.show();
    QApplication::processEvents();
    keep(view.grab(), QStringLiteral("frmVollbild"));
    view.close();
}
