// The interpretation viewer on dialog 233: reads one page file at initialisation and shows it.
#pragma once

#include "interpretation/CHtmlViewDlg.h"

#include <QByteArray>
#include <QString>

class CHTML : public CHtmlViewDlg {
    Q_OBJECT
public:
    explicit CHTML(QWidget* parent = nullptr);

    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCHTML;

    // The page's device path: the program folder, the entry's name as folder, the name + ".htm".
    void SetPagePath(const QString& path);

    // The whole opening sequence: construct, set the path, run modally, destroy. The window is
    // titled "<name> – Interpretation".
    static void View(const QString& pagePath, const QString& name = QString(), QWidget* owner = nullptr);
    static QString TitleFor(const QString& name);

    QString pagePath;
    QString pageText; // the page as shown, or "Unable to read file"
    QByteArray rawBuffer;

protected:
    bool OnInitDialog() override;
};
