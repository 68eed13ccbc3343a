// Menu > Help...: what the program is, its version and licence, how a calculation goes and where
// each calculator's references are, in the interpretation viewer's window.
#pragma once

#include "interpretation/CHtmlViewDlg.h"

class CAboutBox : public CHtmlViewDlg {
    Q_OBJECT
public:
    explicit CAboutBox(QWidget* parent = nullptr);

    // The page the box shows.
    static QString PageText();

protected:
    bool OnInitDialog() override;
};
