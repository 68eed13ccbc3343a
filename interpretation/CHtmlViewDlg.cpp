#include "interpretation/CHtmlViewDlg.h"

#include "platform/core/MessageBox.h"
#include "resources/Resources.h"

namespace {
const platform::DialogTemplate& templateOf(int id)
{
    static const platform::DialogTemplate missing;
    const platform::DialogTemplate* found = FindDialogTemplate(id);
    return found ? *found : missing;
}
} // namespace

CHtmlViewDlg::CHtmlViewDlg(int templateId, QWidget* parent)
    : platform::Dialog(templateOf(templateId), parent)
{
}

bool CHtmlViewDlg::OnInitDialog()
{
    platform::Dialog::OnInitDialog();
    CreateHtmlControl();
    return true;
}

void CHtmlViewDlg::CreateHtmlControl()
{
    QWidget* client = clientArea();
    htmlControl = new platform::HtmlControl(client);
    htmlControl->setObjectName(QStringLiteral("html_%1").arg(kHtmlControlId));
    htmlControl->setAccessibleName(tr("Interpretation page"));
    htmlControl->setGeometry(client->rect());
    htmlControl->show();
    htmlControl->setFocus();
    htmlControl->clearSource();
    connect(htmlControl, &platform::HtmlControl::linkTapped, this, &CHtmlViewDlg::OnLinkClicked);
    // The viewer supplies no pictures: every inline image is reported as missing.
    connect(htmlControl, &platform::HtmlControl::inlineImage, htmlControl,
            [control = htmlControl](const QString&, int cookie) { control->imageFailed(cookie); });
}

void CHtmlViewDlg::OnLinkClicked(const QString& target)
{
    platform::MessageBox(target, QStringLiteral("Link is clicked"));
}

void CHtmlViewDlg::OnSize(int cx, int cy)
{
    if (htmlControl)
        htmlControl->resize(cx, cy);
}
