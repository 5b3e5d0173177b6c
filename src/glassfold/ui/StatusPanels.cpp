#include "glassfold/ui/StatusPanels.h"

#include <QHBoxLayout>
#include <QLabel>

#include "controls/PlainText.h"

StatusPanels::StatusPanels(const QStringList &texts, const QString &name, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *panel = new QLabel(texts[i], this);
        panel->setObjectName(name + QString::number(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as its text while there is room; narrower windows cut the texts.
        panel->setMinimumWidth(1);
        row->addWidget(panel);
        m_panels.append(panel);
    }
    row->addStretch(1);
}

QString StatusPanels::panelText(int panel) const
{
    return panel >= 1 && panel <= panelCount() ? m_panels[panel - 1]->text() : QString();
}

void StatusPanels::setPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= panelCount()) {
        m_panels[panel - 1]->setText(text);
        // A narrow panel cuts its text; the tooltip shows all of it.
        m_panels[panel - 1]->setToolTip(text.trimmed().isEmpty() ? QString() : PlainText::toolTip(text));
    }
}

void StatusPanels::setPanelTexts(const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        setPanelText(int(i + 1), texts[i]);
}
