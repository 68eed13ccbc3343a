#include "skins/CSkinsSelection.h"

#include "platform/core/DeviceFs.h"
#include "platform/ui/CommandBar.h"
#include "resources/pictures/ProgramBitmap.h"
#include "skins/ProgramDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using platform::Dialog;
using platform::Notify;

namespace {

constexpr int kLogoBitmap = 160;
constexpr int kMargin = 10;

// Everything after the last "\": the file name of a device path, or a bare name as it is.
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace

CSkinsSelection::CSkinsSelection(QWidget* parent)
    : Dialog(ProgramDialogTemplate(kDialogId), parent)
{
    // The handheld closes the dialog from its title bar; here a soft button does it.
    auto* bar = new platform::CommandBar;
    platform::MenuTemplate menu;
    menu.items.push_back(platform::MenuCommand(tr("OK"), kResultOk));
    bar->loadMenu(menu);
    setCommandBar(bar);
}

const platform::MessageMap* CSkinsSelection::GetMessageMap() const
{
    static const platform::MessageMap map(
        nullptr,
        {
            platform::onNotify(Notify::SelChange, kResourcesList, &CSkinsSelection::OnSelchangeResources),
            platform::onNotify(Notify::Clicked, kSelectButton, &CSkinsSelection::OnSelect),
        });
    return &map;
}

bool CSkinsSelection::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (const Control& control : controls()) {
        if (control.tpl->kind == platform::ControlKind::Picture && control.tpl->resourceId == kLogoBitmap) {
            if (auto* picture = qobject_cast<QLabel*>(control.widget)) {
                picture->setAccessibleName(tr("Quorvane"));
                const QImage logo = ProgramBitmap(kLogoBitmap);
                if (!logo.isNull())
                    picture->setPixmap(QPixmap::fromImage(
                        logo.scaled(control.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            }
        }
    }
    if (auto* category = item<QComboBox>(kResourcesList)) {
        category->clear();
        category->addItem(tr("Icons"));
        category->addItem(tr("Backgrounds"));
        category->setCurrentIndex(0);
    }
    // The template gives the file list no label of its own: it holds the skins of the kind chosen.
    if (QWidget* files = item(kFileList))
        files->setAccessibleName(tr("Skin files"));
    if (QWidget* category = item(kResourcesList))
        category->setAccessibleName(tr("Resources"));
    if (QWidget* current = item(kCurrentText))
        current->setAccessibleName(tr("Currently using"));
    refresh();
    OnSize(clientArea()->width(), clientArea()->height());
    return true;
}

bool CSkinsSelection::showsIcons() const
{
    const auto* category = item<QComboBox>(kResourcesList);
    return !category || category->currentIndex() != 1;
}

void CSkinsSelection::OnSelchangeResources()
{
    refresh();
}

void CSkinsSelection::refresh()
{
    const bool icons = showsIcons();
    // Always the install folder: skins lie beside the program, whatever folder holds the data file.
    const QString pattern =
        platform::DeviceFs::programFolder() + (icons ? QStringLiteral("*.vmi") : QStringLiteral("*.vmb"));
    setItemText(kCurrentText, fileNameOf(icons ? m_iconPath : m_backgroundPath));
    if (auto* files = item<QListWidget>(kFileList)) {
        files->clear();
        // findFiles sorts ignoring letter case, as the device's list box does; Qt's own sort would not.
        files->setSortingEnabled(false);
        files->addItems(platform::DeviceFs::findFiles(pattern));
    }
}

void CSkinsSelection::OnSelect()
{
    const auto* files = item<QListWidget>(kFileList);
    const QListWidgetItem* chosen = files ? files->currentItem() : nullptr;
    if (!chosen || !chosen->isSelected())
        return;
    // A bare name: the skin is looked up in the program's own folder.
    const QString name = chosen->text();
    if (showsIcons())
        m_iconPath = name;
    else
        m_backgroundPath = name;
    setItemText(kCurrentText, name);
}

void CSkinsSelection::OnSize(int cx, int cy)
{
    if (QWidget* button = item(kSelectButton))
        button->move(cx - kMargin - button->width(), cy - kMargin - button->height());
}
