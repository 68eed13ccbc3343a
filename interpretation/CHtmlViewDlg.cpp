#include "interpretation/CHtmlViewDlg.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/CommandBar.h"
#include "resources/Resources.h"

#include <QLabel>
#include <QLocale>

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
    // The pages are written in English only; a reader of another language is told so above them.
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C) {
        englishOnlyNote = new QLabel(tr("This page is available in English only."), client);
        englishOnlyNote->setObjectName(QStringLiteral("englishOnlyNote"));
        englishOnlyNote->setWordWrap(true);
        englishOnlyNote->setContentsMargins(4, 2, 4, 2);
        englishOnlyNote->show();
    }
    layOut(client->width(), client->height());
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
    layOut(cx, cy);
}

void CHtmlViewDlg::layOut(int cx, int cy)
{
    const int noteHeight = englishOnlyNote ? englishOnlyNote->heightForWidth(cx) : 0;
    if (englishOnlyNote)
        englishOnlyNote->setGeometry(0, 0, cx, noteHeight);
    if (htmlControl)
        htmlControl->setGeometry(0, noteHeight, cx, cy - noteHeight);
}
