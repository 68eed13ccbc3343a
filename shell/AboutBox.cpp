#include "shell/AboutBox.h"

namespace {
constexpr int kViewerTemplate = 233; // the interpretation viewer's: the same window, the same size

// The LICENSE file as the build read it.
constexpr const char* kLicence =
#include "AboutLicence.inc"
    ;
} // namespace

CAboutBox::CAboutBox(QWidget* parent)
    : CHtmlViewDlg(kViewerTemplate, parent)
{
    setWindowTitle(tr("About Quorvane"));
}

QString CAboutBox::PageText()
{
    const QString version = QStringLiteral(QUORVANE_VERSION);
    return QStringLiteral(
               "<h3>Quorvane %1</h3>"
               "<p>A pocket clinical calculator of bedside formulas.</p>"
               "<p><b>Help.</b> Choose a calculator in the list to open its form. Type each value, pick "
               "its unit in the list beside it, and choose Calculate. Picking a unit never converts what "
               "was typed: the next Calculate reads the value in the unit shown. Tap and hold a "
               "calculator, or right-click it, for Open, Interpretation and Properties.</p>"
               "<p><b>References.</b> Each calculator's interpretation page (Menu, Interpretation..., or "
               "Options, Interpretation... in its form) says how to read the result and names the "
               "sources of its formula and reference ranges.</p>"
               "<p>quorvane-cli runs the same forms from scripts; the manual pages quorvane(1) and "
               "quorvane-cli(1) describe both.</p>"
               "<p><b>Licence.</b> Released under the MIT licence:</p><pre>%2</pre>")
        .arg(version.toHtmlEscaped(), QString::fromUtf8(kLicence).toHtmlEscaped());
}

bool CAboutBox::OnInitDialog()
{
    CHtmlViewDlg::OnInitDialog();
    htmlControl->clearSource();
    htmlControl->addText(PageText());
    htmlControl->endOfSource();
    return true;
}
