#include "glassfold/ui/StatusPanels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>

#include "controls/PlainText.h"

namespace {

// A panel asks for the width of its whole text; given less, it shows the text cut with an
// ellipsis, never a text cut off mid-word without a sign.
class ElidingPanel : public QLabel
{
public:
    ElidingPanel(const QString &text, QWidget *parent) : QLabel(parent) { setWholeText(text); }

    QString wholeText() const { return m_whole; }
    void setWholeText(const QString &text)
    {
        m_whole = text;
        updateGeometry();
        fit();
    }

    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(m_whole) + 2 * frameWidth() + m.left() + m.right() + overhead(),
                QLabel::sizeHint().height()};
    }
    // Room for the ellipsis at least, so that a squeezed panel never looks empty.
    QSize minimumSizeHint() const override
    {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(QChar(0x2026)) + 2 * frameWidth() + m.left() + m.right() + overhead(),
                QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QLabel::resizeEvent(e);
        fit();
    }
    void changeEvent(QEvent *e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            fit();
    }

private:
    // Margins and the indent QLabel puts before a text in a frame.
    int overhead() const
    {
        const int indent = QLabel::indent() >= 0 ? QLabel::indent()
                           : frameWidth() > 0    ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                                 : 0;
        return 2 * margin() + indent;
    }

    void fit()
    {
        const int room = contentsRect().width() - overhead();
        QLabel::setText(fontMetrics().elidedText(m_whole, Qt::ElideRight, std::max(room, 0)));
    }

    QString m_whole;
};

ElidingPanel *panelAt(const QList<QLabel *> &panels, int panel)
{
    return static_cast<ElidingPanel *>(panels[panel - 1]);
}

}  // namespace

StatusPanels::StatusPanels(const QStringList &texts, const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *panel = new ElidingPanel(texts[i], this);
        panel->setObjectName(name + QString::number(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as its text while there is room; narrower windows elide the texts.
        row->addWidget(panel);
        m_panels.append(panel);
    }
    row->addStretch(1);
}

QString StatusPanels::panelText(int panel) const
{
    return panel >= 1 && panel <= panelCount() ? panelAt(m_panels, panel)->wholeText() : QString();
}

void StatusPanels::setPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= panelCount()) {
        panelAt(m_panels, panel)->setWholeText(text);
        // A narrow panel elides its text; the tooltip shows all of it.
        m_panels[panel - 1]->setToolTip(text.trimmed().isEmpty() ? QString() : PlainText::toolTip(text));
    }
}

void StatusPanels::setPanelTexts(const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        setPanelText(int(i + 1), texts[i]);
}
