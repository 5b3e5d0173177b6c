#include "raderuzado/ui/PanelBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "controls/ElidedLabel.h"
#include "controls/PlainText.h"

PanelBar::PanelBar(int panels, QWidget *parent) : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
    for (int i = 0; i < panels; ++i) {
        // Names, infos and ExifTool values as written; a long one ends in "…".
        auto *label = new ElidedLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // A long text is shortened at the panel's edge instead of widening the window.
        label->setMinimumWidth(8);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(label, 1);
        m_panels.append(label);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // As high as the designed 390 twips at the usual font, also while the panels are empty.
    setMinimumHeight(fontMetrics().height() + 10);
    // A status bar's face, whatever the window's own colour.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

QLabel *PanelBar::panel(int panel) const
{
    return panel >= 1 && panel <= panelCount() ? m_panels[panel - 1] : nullptr;
}

QString PanelBar::panelText(int panel) const
{
    const QLabel *p = this->panel(panel);
    return p ? p->text() : QString();
}

void PanelBar::setPanelText(int panel, const QString &text)
{
    if (QLabel *p = this->panel(panel))
        p->setText(text);
}

void PanelBar::setPanelToolTip(int panel, const QString &text)
{
    if (QLabel *p = this->panel(panel))
        p->setToolTip(PlainText::toolTip(text));
}

void PanelBar::setPanelMinimumWidth(int panel, int pixels)
{
    if (QLabel *p = this->panel(panel))
        p->setMinimumWidth(pixels);
}

void PanelBar::setPanelStretch(int panel, int stretch)
{
    if (QLabel *p = this->panel(panel)) {
        static_cast<QHBoxLayout *>(layout())->setStretchFactor(p, stretch);
        p->setSizePolicy(stretch > 0 ? QSizePolicy::Ignored : QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
}
