#include "interpretation/CHtmlViewDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CommandBar.h"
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
    // The handheld closes the viewer from its title bar; here a soft key does it, as in the other
    // dialogs (and Escape).
    auto* bar = new platform::CommandBar;
    platform::MenuTemplate menu;
    menu.items.push_back(platform::MenuCommand(tr("Close"), kResultCancel));
    bar->loadMenu(menu);
    setCommandBar(bar);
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
