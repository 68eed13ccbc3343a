#include "skins/CSelectYourIcon.h"

#include "platform/ui/ListControl.h"
#include "skins/ProgramDialog.h"

#include <QPainter>

using platform::Notify;

namespace {

constexpr int kMargin = 10;
constexpr int kPreviewGap = 5;

} // namespace

CSelectYourIcon::CSelectYourIcon()
    : PropertyPage(ProgramDialogTemplate(kDialogId))
    , m_list(new platform::ListControl)
{
    setObjectName(QStringLiteral("iconPage"));
    bindControl(kIconList, m_list);
}

const platform::MessageMap* CSelectYourIcon::GetMessageMap() const
{
    static const platform::MessageMap map(
        nullptr, {
                     platform::onNotify(Notify::Clicked, kSelectButton, &CSelectYourIcon::OnSelect),
                 });
    return &map;
}

bool CSelectYourIcon::OnInitDialog()
{
    PropertyPage::OnInitDialog();
    m_list->setStyle(platform::ListViewStyle::LargeIcon);
    m_list->setImageLists(m_images, platform::ImageList());
    m_list->insertColumn(0, QString(), m_list->width());
    for (int image = 0; image < kOfferedIcons; ++image)
        m_list->insertItem(image, quintptr(image));
    m_list->setSelectionMark(m_chosenIndex);
    m_list->selectItem(m_chosenIndex);
    m_list->ensureVisible(m_chosenIndex);
    OnSize(clientArea()->width(), clientArea()->height());
    return true;
}

QRect CSelectYourIcon::usingTextRect() const
{
    if (const QWidget* text = item(kUsingText))
        return text->geometry();
    return {};
}

void CSelectYourIcon::placePreview()
{
    // Beside the "Using this Icon:" text, near the top; kept inside the page so a 48-pixel picture is
    // never cut at the right edge.
    const QRect text = usingTextRect();
    const int widest = clientArea()->width() - m_images.imageWidth() - 1;
    m_previewPoint = QPoint(std::max(0, std::min(text.right() + 1 + kPreviewGap, widest)), kPreviewGap);
}

void CSelectYourIcon::OnPaint(QPainter& painter)
{
    m_images.draw(painter, m_chosenIndex, m_previewPoint);
}

void CSelectYourIcon::OnSelect()
{
    const int mark = m_list->selectionMark();
    // Without a marked item there is nothing to choose; the entry keeps its picture.
    if (mark < 0)
        return;
    m_chosenIndex = int(m_list->itemData(mark));
    clientArea()->update();
}

void CSelectYourIcon::OnSize(int cx, int cy)
{
    if (!isCreated())
        return;
    const QRect text = usingTextRect();
    m_list->setGeometry(0, 0, std::max(0, text.left() - 3), cy);
    m_list->show();
    if (QWidget* button = item(kSelectButton))
        button->move(cx - kMargin - button->width(), cy - kMargin - button->height());
    placePreview();
    clientArea()->update();
}
