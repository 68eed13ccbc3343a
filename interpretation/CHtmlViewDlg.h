// interpretation/: the viewer of the calculators' interpretation pages. CHtmlViewDlg owns an HTML
// control that fills its client area and answers the control's notifications; CHTML loads a page
// file into it.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/HtmlControl.h"

class QLabel;

class CHtmlViewDlg : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kHtmlControlId = 12321;

    explicit CHtmlViewDlg(int templateId, QWidget* parent = nullptr);

    // A tapped link: a message box captioned "Link is clicked" with the link target.
    virtual void OnLinkClicked(const QString& target);
    // Creates `htmlControl` over the whole client area.
    virtual void CreateHtmlControl();

    platform::HtmlControl* htmlControl = nullptr;
    QLabel* englishOnlyNote = nullptr; // above the page when the window speaks another language

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;
    void layOut(int cx, int cy);
};
