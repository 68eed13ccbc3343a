#include "calculators/KdigoRiskGrid.h"

#include "formulas/CkdEpi2021.h"

#include <QPainter>

namespace {

const char* const kGNames[6] = {"G1", "G2", "G3a", "G3b", "G4", "G5"};
const char* const kANames[3] = {"A1", "A2", "A3"};

// The heat map's colours, dark enough for black text on every one of them.
QColor riskColour(KdigoRisk risk)
{
    switch (risk) {
    case KdigoRisk::Low:
        return QColor(0x4c, 0xaf, 0x50);
    case KdigoRisk::Moderate:
        return QColor(0xff, 0xe0, 0x33);
    case KdigoRisk::High:
        return QColor(0xff, 0x98, 0x00);
    case KdigoRisk::VeryHigh:
        break;
    }
    return QColor(0xe5, 0x39, 0x35);
}

} // namespace

KdigoRiskGrid::KdigoRiskGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("kdigoRiskGrid"));
    setAccessibleName(tr("KDIGO risk grid"));
}

void KdigoRiskGrid::setPatient(std::optional<GfrStage> g, std::optional<AlbuminuriaStage> a)
{
    m_g = g;
    m_a = g ? a : std::nullopt;
    QString where;
    if (m_g && m_a)
        where = tr("Marked: %1 %2, %3")
                    .arg(QLatin1String(kGNames[static_cast<int>(*m_g)]),
                         QLatin1String(kANames[static_cast<int>(*m_a)]),
                         KdigoRiskCategory(KdigoRiskOf(*m_g, *m_a)).text);
    else if (m_g)
        where =
            tr("Marked: column %1, no albuminuria given").arg(QLatin1String(kGNames[static_cast<int>(*m_g)]));
    setAccessibleDescription(where);
    update();
}

void KdigoRiskGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont font = p.font();
    font.setPixelSize(qMax(7, height() / 5));
    font.setBold(true);
    p.setFont(font);

    // One label column and a header row, then 6 columns by 3 rows of cells.
    const int labelWidth = width() / 9;
    const int headerHeight = height() / 4;
    const double cellWidth = double(width() - labelWidth - 1) / 6.0;
    const double cellHeight = double(height() - headerHeight - 1) / 3.0;
    const auto cell = [&](int g, int a) {
        return QRectF(labelWidth + g * cellWidth, headerHeight + a * cellHeight, cellWidth, cellHeight);
    };

    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    for (int g = 0; g < 6; ++g)
        p.drawText(QRectF(labelWidth + g * cellWidth, 0, cellWidth, headerHeight), Qt::AlignCenter,
                   QLatin1String(kGNames[g]));
    for (int a = 0; a < 3; ++a) {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, headerHeight + a * cellHeight, labelWidth, cellHeight), Qt::AlignCenter,
                   QLatin1String(kANames[a]));
        for (int g = 0; g < 6; ++g) {
            const QRectF r = cell(g, a);
            p.fillRect(r,
                       riskColour(KdigoRiskOf(static_cast<GfrStage>(g), static_cast<AlbuminuriaStage>(a))));
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(r);
        }
    }

    if (!m_g)
        return;
    const int g = static_cast<int>(*m_g);
    QRectF mark = m_a ? cell(g, static_cast<int>(*m_a)) : cell(g, 0).united(cell(g, 2));
    mark.adjust(1.5, 1.5, -1.5, -1.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(mark);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(mark);
    if (m_a) {
        // A dot in the patient's cell, so the mark reads without colour too.
        const double d = qMin(mark.width(), mark.height()) / 3.0;
        p.setBrush(Qt::black);
        p.drawEllipse(mark.center(), d / 2.0, d / 2.0);
    }
}
