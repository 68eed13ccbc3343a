#include "interpretation/CHTML.h"

#include "platform/core/DeviceFs.h"
#include "platform/core/FileIo.h"

#include <QFile>

namespace {
constexpr int kViewerTemplate = 233;

// The folder that holds the page's own folder: links may lead anywhere inside it.
QString programFolderOf(const QString& pagePath)
{
    QString path = pagePath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (int up = 0; up < 2; ++up) {
        const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
        if (cut < 0)
            return QString();
        path.truncate(cut);
    }
    return path;
}
} // namespace

const platform::RuntimeClass CHTML::classCHTML{"CHTML", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const platform::RuntimeClassRegistration registerCHTML(&CHTML::classCHTML);
}

CHTML::CHTML(QWidget* parent)
    : CHtmlViewDlg(kViewerTemplate, parent)
{
}

const platform::RuntimeClass* CHTML::GetRuntimeClass() const
{
    return &classCHTML;
}

void CHTML::SetPagePath(const QString& path)
{
    pagePath = path;
}

bool CHTML::OnInitDialog()
{
    CHtmlViewDlg::OnInitDialog();
    // Device paths only: whatever cannot be resolved inside the device's folders does not open.
    // Only a regular file, and only so much of it: a FIFO or a huge file would hold the window.
    const QString hostPath = platform::DeviceFs::resolveForReading(pagePath);
    const platform::FileRead file = platform::ReadRegularFile(hostPath, platform::kPageSizeLimit);
    if (file.ok()) {
        rawBuffer = file.bytes;
        pageText = platform::HtmlControl::decodePage(rawBuffer);
    } else if (hostPath.isEmpty() || file.status == platform::FileRead::Status::Missing) {
        pageText = QStringLiteral("Unable to read file");
    } else {
        pageText = QStringLiteral("Unable to read file: %1").arg(file.reason.toHtmlEscaped());
    }
    htmlControl->clearSource();
    htmlControl->setPageLocation(pagePath);
    htmlControl->setNavigationRoot(programFolderOf(pagePath));
    htmlControl->addText(pageText);
    htmlControl->endOfSource();
    return true;
}

QString CHTML::TitleFor(const QString& name)
{
    const QString interpretation = tr("Interpretation");
    return name.trimmed().isEmpty() ? interpretation
                                    : QStringLiteral("%1 \u2013 %2").arg(name.trimmed(), interpretation);
}

void CHTML::View(const QString& pagePath, const QString& name, QWidget* owner)
{
    // Over the window it is about, and modal to that window only.
    CHTML viewer(owner ? owner->window() : nullptr);
    if (owner)
        viewer.setGeometry(owner->window()->geometry());
    viewer.setWindowTitle(TitleFor(name));
    viewer.SetPagePath(pagePath);
    viewer.DoModal();
}
