/*
 * Loads the German qtbase catalogue and installs it; without an application object it does
 * nothing.
 */
#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTexts {

void installGerman()
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    // Owned by the application, because installTranslator() does not take ownership.
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace QtTexts
