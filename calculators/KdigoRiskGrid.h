// The KDIGO heat map of CKD prognosis as a small picture: GFR categories across, albuminuria
// categories down, each cell in its risk colour, the patient's cell marked.
#pragma once

#include "formulas/Category.h"

#include <QWidget>
#include <optional>

class KdigoRiskGrid : public QWidget {
    Q_OBJECT
public:
    explicit KdigoRiskGrid(QWidget* parent = nullptr);

    // The patient's place: both stages mark one cell, a G stage alone marks its column, nothing
    // marks nothing.
    void setPatient(std::optional<GfrStage> g, std::optional<AlbuminuriaStage> a);
    std::optional<GfrStage> gfrStage() const { return m_g; }
    std::optional<AlbuminuriaStage> albuminuriaStage() const { return m_a; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GfrStage> m_g;
    std::optional<AlbuminuriaStage> m_a;
};
