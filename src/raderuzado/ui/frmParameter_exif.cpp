// The frame "Programminterne Exif-Korrektur": the record's text boxes, their fonts and
// phrase lists, and the boxes as one record.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "common/ui/DialogColors.h"
#include "common/ui/DialogFont.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "raderuzado/ui/PhraseListSource.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/frmParameter.h"

// Builds the frame with the record's text boxes and moves whole records in and out of the editor.
// buildExifFrame creates the boxes and must run before the other methods, which use the box
// pointers without a check. applyFonts and setPhraseLists then give the boxes their font and
// phrase files, while setBoxes and boxes() are the two directions between the controls and a
// ParameterRecord::Boxes. Some of the controls touched here, such as txtBildname and the lists,
// are not created in this frame.
QFrame *frmParameter::buildExifFrame()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraExif"));
    frame->setFrameShape(QFrame::StyledPanel);
    // The Window colour set below is painted only because the frame fills its own background; a
    // plain child widget would let its parent show through.
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, DialogColors::Back);
    p.setColor(QPalette::WindowText, DialogColors::Text);
    frame->setPalette(p);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto *title = new QLabel(QStringLiteral("Programminterne Exif-Korrektur"), frame);
    title->setTextFormat(Qt::PlainText);
    QFont bold = dialogFont(9);
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 6);

    // The next free grid row; row 0 holds the title. The call that places the last box of a line
    // advances it, so the order of the calls below is the order on screen.
    int row = 1;
    // Creates a box without placing it. The object name repeats the member's name, with the index
    // appended for the txtWWW array, and an empty tip leaves the tooltip unset.
    const auto box = [frame](const char *name, const QString &caption, const QString &tip = QString()) {
        auto *b = new CaptionTextBox(caption, frame);
        b->setObjectName(QString::fromLatin1(name));
        if (!tip.isEmpty())
            b->setToolTip(tip);
        return b;
    };
    // Both layout helpers capture by reference, so they advance the one shared row counter. The
    // grid has six columns: a full box spans all six, and three boxes take two each.
    const auto full = [&](CaptionTextBox *b) { grid->addWidget(b, row++, 0, 1, 6); };
    const auto three = [&](CaptionTextBox *a, CaptionTextBox *b, CaptionTextBox *c) {
        grid->addWidget(a, row, 0, 1, 2);
        grid->addWidget(b, row, 2, 1, 2);
        // Only the third box advances the row; doing it earlier would push the rest onto the next
        // line.
        grid->addWidget(c, row++, 4, 1, 2);
    };
    txtHersteller = box("txtHersteller", QStringLiteral("Hersteller:"));
    full(txtHersteller);
    txtKamera = box("txtKamera", QStringLiteral("Kamera:"));
    full(txtKamera);
    txtObjektiv = box("txtObjektiv", QStringLiteral("Objektiv:"));
    full(txtObjektiv);
    txtISO = box("txtISO", QStringLiteral("ISO:"));
    txtBrennweite = box("txtBrennweite", QStringLiteral("Brennweite:"));
    txtBlende = box("txtBlende", QStringLiteral("Blende f/"));
    three(txtISO, txtBrennweite, txtBlende);
    txtVerschlusszeit = box("txtVerschlusszeit", QStringLiteral("Verschluss:"), QStringLiteral("x/1 bei über 1. Sek."));
    txtWeissabgleich = box("txtWeissabgleich", QStringLiteral("Weißabglei."));
    txtHyperDistanz = box("txtHyperDistanz", QStringLiteral("Hyp. Distanz"));
    three(txtVerschlusszeit, txtWeissabgleich, txtHyperDistanz);
    txtFocusfeld = box("txtFocusfeld", QStringLiteral("Focusfeld:"));
    txtFocusmodus = box("txtFocusmodus", QStringLiteral("Focusmod.:"));
    txtMessmodus = box("txtMessmodus", QStringLiteral("Messmodus:"));
    three(txtFocusfeld, txtFocusmodus, txtMessmodus);
    txtProgramm = box("txtProgramm", QStringLiteral("BelichtPro:"));
    txtBeliMod = box("txtBeliMod", QStringLiteral("BelichtMod:"));
    txtBelichtung = box("txtBelichtung", QStringLiteral("Belicht. EV:"));
    three(txtProgramm, txtBeliMod, txtBelichtung);
    txtDatum = box("txtDatum", QStringLiteral("Datum:"), QStringLiteral("yyyy:mm:dd hh:mm:ss"));
    txtGeoBreit = box("txtGeoBreit", QStringLiteral("Breite:"));
    txtGeoLang = box("txtGeoLang", QStringLiteral("Länge:"));
    txtHoch = box("txtHoch", QString(), QStringLiteral(" GPS Höhe "));
    // This line holds four boxes, so the helpers do not fit: the spans are 2 + 2 + 1 + 1 = 6
    // columns, and the last call advances the row.
    grid->addWidget(txtDatum, row, 0, 1, 2);
    grid->addWidget(txtGeoBreit, row, 2, 1, 2);
    grid->addWidget(txtGeoLang, row, 4);
    grid->addWidget(txtHoch, row++, 5);
    picOrt = new CommandButton(QString(), frame);
    picOrt->setObjectName(QStringLiteral("picOrt"));
    picOrt->setToolTip(QStringLiteral(" Neuen Ort sofort eintragen  "));
    picOrt->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    txtOrt = box("txtOrt", QStringLiteral("Ort:"));
    txtBhf = box("txtBhf", QStringLiteral("Bhf:"));
    // The button takes column 0, the place box columns 1 to 3 and the Bhf box columns 4 and 5.
    grid->addWidget(picOrt, row, 0);
    grid->addWidget(txtOrt, row, 1, 1, 3);
    grid->addWidget(txtBhf, row++, 4, 1, 2);
    txtKBS = box("txtKBS", QStringLiteral("KBS:"));
    full(txtKBS);
    txtFotograf = box("txtFotograf", QStringLiteral("Fotograf:"), QStringLiteral("Name des Fotografen"));
    full(txtFotograf);
    txtWWW[0] = box("txtWWW0", QStringLiteral("Foto:"), QStringLiteral("Weltkugel öffnet Browser"));
    full(txtWWW[0]);
    picWebsite = new CommandButton(QString(), frame);
    picWebsite->setObjectName(QStringLiteral("picWebsite"));
    picWebsite->setToolTip(QStringLiteral(" Textfeld aktualisieren "));
    picWebsite->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    txtWWW[1] = box("txtWWW1", QStringLiteral("Web:"));
    grid->addWidget(picWebsite, row, 0);
    grid->addWidget(txtWWW[1], row++, 1, 1, 5);
    txtGUID = box("txtGUID", QStringLiteral("GUID:"));
    // The GUID is not for typing: Form_Activate fills the box when it is empty.
    txtGUID->setLocked(true);
    full(txtGUID);
    // By now row is one past the last line used. Giving this empty row the stretch lets it take
    // the spare height, so the boxes stay together at the top.
    grid->setRowStretch(row, 1);
    // Boxes whose values have a known widest form are at least that wide.
    const std::pair<CaptionTextBox *, const char *> samples[] = {
        {txtDatum, "0000:00:00 00:00:00"}, {txtGeoBreit, "-00.000000"}, {txtGeoLang, "-000.000000"},
        {txtHoch, "0000.0 m"},           {txtBrennweite, "000.0 mm"},   {txtWeissabgleich, "Automatisch"},
        {txtISO, "00000"},               {txtVerschlusszeit, "1/8000"},
    };
    for (const auto &[b, sample] : samples)
        b->setValueSample(QString::fromLatin1(sample));

    // The place box marks that a place may have been typed.
    connect(txtOrt, &CaptionTextBox::gotFocus, this, [this] { m_memory.OrtGeaendert = true; });
    return frame;
}

// Gives the program font to the text boxes and lists. RegistryLesen calls it before fitToContents,
// because the size the boxes ask for depends on their font.
void frmParameter::applyFonts(const QFont &font)
{
    // Each entry is dereferenced, so all of these widgets must exist by now. A new box that should
    // follow the program font has to be added here.
    const QList<QWidget *> boxes = {
        txtBildname, txtParameter, txtInfo, txtRegistersuche, txtDatum, txtGeoBreit, txtGeoLang, txtOrt,
        lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR, lvwExifTool, txtBreitengrad, txtLaengengrad, txtHersteller,
        txtKamera, txtObjektiv, txtISO, txtBrennweite, txtBlende, txtFocusfeld, txtVerschlusszeit, txtProgramm,
        txtBeliMod, txtBelichtung, txtBhf, txtKBS, txtFotograf, txtWWW[0], txtWWW[1], txtGUID, txtWeissabgleich,
        txtHyperDistanz, txtFocusmodus, txtMessmodus, txtHoch,
    };
    for (QWidget *w : boxes) {
        // Starts from the widget's own font and replaces only family and size, so its other
        // attributes, such as weight, are kept.
        QFont f = w->font();
        f.setFamily(font.family());
        f.setPointSizeF(font.pointSizeF());
        w->setFont(f);
    }
}

void frmParameter::setPhraseLists()
{
    // The file names are appended with nothing in between, so the folder text has to end with its
    // separator; the lookup lists build their paths in the same way.
    const QString folder = m_state.programFolder;
    const std::pair<CaptionTextBox *, const char *> lists[] = {
        {txtBhf, "Bhf.dat"},           {txtKBS, "KBS.dat"},           {txtBlende, "Blende.dat"},
        {txtKamera, "Kamera.dat"},     {txtObjektiv, "Objektiv.dat"}, {txtFotograf, "Fotograf.dat"},
        {txtBeliMod, "BeliMod.dat"},   {txtFocusfeld, "Focusfeld.dat"}, {txtHersteller, "Hersteller.dat"},
        {txtBelichtung, "Belichtung.dat"}, {txtProgramm, "Programm.dat"}, {txtWWW[1], "WebsiteName.dat"},
        {txtMessmodus, "Messmodus.dat"}, {txtFocusmodus, "Focusmodus.dat"},
        // These two keep the design's names; they lie in the program folder too.
        {txtWeissabgleich, "Focusmodus.dat"}, {txtHyperDistanz, "Messmodus.dat"},
    };
    // Each box gets its own source, even where two boxes name the same file, as txtFocusmodus and
    // txtWeissabgleich do.
    for (const auto &[box, name] : lists)
        box->setPhraseSource(PhraseListSource::file(folder + QString::fromLatin1(name)));
}

// Shows a record in the editor, overwriting what the boxes hold. txtWeissabgleich, txtHyperDistanz
// and txtHoch have no field in the record and stay as they are; ExiftoolDatenabgleich handles
// their texts.
void frmParameter::setBoxes(const ParameterRecord::Boxes &b)
{
    txtBildname->setText(b.Bildname);
    txtParameter->setText(b.Parameter);
    txtInfo->setText(b.Info);
    txtGeoLang->setText(b.GeoLang);
    txtGeoBreit->setText(b.GeoBreit);
    txtOrt->setText(b.Ort);
    txtFocusmodus->setText(b.Focusmodus);
    txtFocusfeld->setText(b.Focusfeld);
    txtDatum->setText(b.Datum);
    txtObjektiv->setText(b.Objektiv);
    txtHersteller->setText(b.Hersteller);
    txtKamera->setText(b.Kamera);
    txtBelichtung->setText(b.Belichtung);
    txtISO->setText(b.ISO);
    txtBlende->setText(b.Blende);
    txtVerschlusszeit->setText(b.Verschlusszeit);
    txtBrennweite->setText(b.Brennweite);
    txtMessmodus->setText(b.Messmodus);
    txtProgramm->setText(b.Programm);
    txtBeliMod->setText(b.BeliMod);
    txtBhf->setText(b.Bhf);
    txtKBS->setText(b.KBS);
    // The record has two separate fields where the editor has an array: WWW0 is the box captioned
    // "Foto:", WWW1 the one captioned "Web:".
    txtWWW[0]->setText(b.WWW0);
    txtWWW[1]->setText(b.WWW1);
    txtFotograf->setText(b.Fotograf);
    txtGUID->setText(b.GUID);
}

// Reads back the same fields that setBoxes writes. A field added to one must be added to the
// other, or it is shown and not returned, or returned and not shown. The texts are taken as they
// stand, except for the date, which goes through dateFromBox.
ParameterRecord::Boxes frmParameter::boxes() const
{
    ParameterRecord::Boxes b;
    b.Bildname = txtBildname->text();
    b.Parameter = txtParameter->text();
    b.Info = txtInfo->text();
    b.GeoLang = txtGeoLang->text();
    b.GeoBreit = txtGeoBreit->text();
    b.Ort = txtOrt->text();
    // The mask's blanks keep each part of a date in its place; text() would drop them.
    b.Datum = ParameterRecord::dateFromBox(txtDatum->lineEdit()->displayText());
    b.Objektiv = txtObjektiv->text();
    b.Belichtung = txtBelichtung->text();
    b.ISO = txtISO->text();
    b.Blende = txtBlende->text();
    b.Verschlusszeit = txtVerschlusszeit->text();
    b.Brennweite = txtBrennweite->text();
    b.Messmodus = txtMessmodus->text();
    b.Programm = txtProgramm->text();
    b.Hersteller = txtHersteller->text();
    b.Kamera = txtKamera->text();
    b.WWW0 = txtWWW[0]->text();
    b.WWW1 = txtWWW[1]->text();
    b.Fotograf = txtFotograf->text();
    b.GUID = txtGUID->text();
    b.Bhf = txtBhf->text();
    b.KBS = txtKBS->text();
    b.Focusmodus = txtFocusmodus->text();
    b.Focusfeld = txtFocusfeld->text();
    b.BeliMod = txtBeliMod->text();
    return b;
}
