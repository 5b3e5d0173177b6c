/*
 * Holds the decisions behind saving a picture under another name and type, without showing a
 * dialog itself. The type table drives the rest: its order gives the filters and their numbers,
 * and a type's extension and format feed the target name and the conversion. The folder and the
 * JPEG values come from the settings store, with fallbacks when they are absent. The questions and
 * errors are returned as filled BoxMessage values for the caller to show.
 */
#include "raderuzado/core/SaveAs.h"

#include <QFileInfo>
#include <algorithm>

#include "common/core/NumberText.h"
#include "platform/PlainFileName.h"
#include "platform/SettingsStore.h"

namespace SaveAs {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

const QList<Type> &types()
{
    // Each index must equal the entry's position plus 1: type() subtracts 1 to find an entry and
    // typeOfFilter() adds 1 to a position. The list is static, so the pointers type() hands out
    // stay valid.
    static const QList<Type> all = {
        {1, QStringLiteral("Bitmap"), QStringLiteral("*.bmp"), QStringLiteral("bmp"), "bmp"},
        {2, QStringLiteral("JEPG"), QStringLiteral("*.jpg"), QStringLiteral("jpg"), "jpeg"},
        {3, QStringLiteral("GIF"), QStringLiteral("*.gif"), QStringLiteral("gif"), "gif"},
        {4, QStringLiteral("PNG"), QStringLiteral("*.png"), QStringLiteral("png"), "png"},
        {5, QStringLiteral("HEIF"), QStringLiteral("*.heif"), QStringLiteral("heif"), "heif"},
        {6, QStringLiteral("DNG"), QStringLiteral("*.dng"), QStringLiteral("dng"), "dng"},
        {7, QStringLiteral("ARW"), QStringLiteral("*.arw"), QStringLiteral("arw"), "arw"},
    };
    return all;
}

const Type *type(int index)
{
    return index >= 1 && index <= types().size() ? &types()[index - 1] : nullptr;
}

QStringList nameFilters()
{
    QStringList filters;
    for (const Type &t : types())
        filters.append(t.description + QStringLiteral(" (") + t.pattern + u')');
    return filters;
}

int typeOfFilter(const QString &filter)
{
    // The filter must match a text built by nameFilters() apart from surrounding blanks; indexOf
    // gives -1 for a stranger, which becomes 0.
    const int i = int(nameFilters().indexOf(filter.trimmed()));
    return i < 0 ? 0 : i + 1;
}

QString targetName(const QString &chosen, const QString &extension)
{
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole text as the name and left(0)
    // later adds no folder.
    const qsizetype slash = chosen.lastIndexOf(u'/');
    const QString name = chosen.mid(slash + 1);
    if (!isListableFileName(name))
        return {};
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot names a hidden file; it is no extension.
    const QString base = dot > 0 ? name.left(dot) : name;
    return chosen.left(slash + 1) + base + u'.' + extension;
}

QString startFolder(const SettingsStore &settings, const QString &pictureFolder)
{
    const QString stored = settings.value(FolderKey, QString());
    // A stored empty text counts like an absent one.
    return stored.isEmpty() ? pictureFolder : stored;
}

QString chosenFolder(const QString &chosen)
{
    const qsizetype slash = chosen.lastIndexOf(u'/');
    return slash < 0 ? QString() : chosen.left(slash + 1);
}

bool targetExists(const QString &target)
{
    const QFileInfo f(target);
    return f.exists() || f.isSymLink();
}

BoxMessage overwriteQuestion(const QString &target)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Soll die vorhandene Datei überschrieben werden?") + kCrLf + kCrLf + target;
    m.style = MsgButtons::YesNo | MsgIcon::Question;
    // No is preselected, so confirming without choosing leaves the existing file alone.
    m.defaultButton = MsgDefault::No;
    m.title = QStringLiteral("Sicherheitsabfrage");
    m.seconds = 1;
    return m;
}

BoxMessage conversionError(const QString &text)
{
    BoxMessage m;
    m.prompt = QStringLiteral("Fehler!") + kCrLf + text;
    m.style = MsgIcon::Stop;
    m.defaultButton = MsgDefault::Ok;
    m.title = QStringLiteral("Titel");
    m.seconds = 1;
    m.back = 0xC0C0FF;
    return m;
}

JpegValues JpegValues::read(const SettingsStore &settings)
{
    JpegValues v;
    v.width = settings.value(WidthKey, QStringLiteral("1920"));
    v.height = settings.value(HeightKey, QStringLiteral("1080"));
    const QString q = settings.value(QualityKey, QStringLiteral("100"));
    // The lenient parse of the whole text is tried first, and its leading number serves only when
    // that fails. The result is rounded and held to 0..100, so a stored "250" gives 100. Width and
    // height stay as texts and are interpreted in size().
    v.quality = std::clamp(NumberText::whole(NumberText::parseLenient(q).value_or(NumberText::leadingNumber(q))), 0, 100);
    return v;
}

// Writes the same three keys read() takes, then syncs so that the values reach the storage at
// once.
void JpegValues::store(SettingsStore &settings) const
{
    settings.setValue(WidthKey, width);
    settings.setValue(HeightKey, height);
    settings.setValue(QualityKey, QString::number(quality));
    settings.sync();
}

QSize JpegValues::size() const
{
    const auto side = [](const QString &text) {
        // A negative side becomes 0, as does a text without a leading number; "-5" gives 0.
        return std::max(0, NumberText::whole(NumberText::leadingNumber(text)));
    };
    return QSize(side(width), side(height));
}

Conversion conversionFor(const Type &type, const JpegValues &jpeg)
{
    Conversion c;
    c.format = type.format;
    c.size = QSize(0, 0);
    // Index 2 is the jpg entry of types(). The others keep 0 x 0 and the quality of -1 that
    // Conversion starts with, so the JPEG values have no effect on them.
    if (type.index == 2) {
        c.size = jpeg.size();
        c.quality = jpeg.quality;
    }
    return c;
}

}  // namespace SaveAs
