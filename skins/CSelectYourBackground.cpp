#include "skins/CSelectYourBackground.h"

#include "skins/ProgramDialog.h"

#include <QPainter>
#include <algorithm>

using platform::Notify;

namespace {

constexpr int kMargin = 10;

} // namespace

int CSelectYourBackground::positionOf(const std::vector<int>& numbers, int number)
{
    const auto it = std::find(numbers.begin(), numbers.end(), number);
    return it == numbers.end() ? 0 : int(it - numbers.begin());
}

CSelectYourBackground::CSelectYourBackground()
    : PropertyPage(ProgramDialogTemplate(kDialogId))
{
    setObjectName(QStringLiteral("backgroundPage"));
}

const platform::MessageMap* CSelectYourBackground::GetMessageMap() const
{
    static const platform::MessageMap map(
        nullptr, {
                     platform::onNotify(Notify::Clicked, kNextButton, &CSelectYourBackground::OnNext),
                     platform::onNotify(Notify::Clicked, kPreviousButton, &CSelectYourBackground::OnPrevious),
                     platform::onNotify(Notify::Clicked, kUseButton, &CSelectYourBackground::OnUseImage),
                 });
    return &map;
}

bool CSelectYourBackground::OnInitDialog()
{
    PropertyPage::OnInitDialog();
    if (m_numbers.empty())
        m_numbers = defaultNumbers();
    m_position = std::clamp(m_position, 0, int(m_numbers.size()) - 1);
    // The entry's own picture first, even when it is not one of the offered numbers.
    showPicture(m_chosenNumber);
    OnSize(clientArea()->width(), clientArea()->height());
    return true;
}

void CSelectYourBackground::showPicture(int number)
{
    m_image = BackgroundImage();
    LoadBackground(m_image, number, m_skinPath);
    m_shownNumber = number;
    clientArea()->repaint();
}

void CSelectYourBackground::OnNext()
{
    m_position = m_position + 1 >= int(m_numbers.size()) ? 0 : m_position + 1;
    showPicture(m_numbers[std::size_t(m_position)]);
}

void CSelectYourBackground::OnPrevious()
{
    m_position = m_position <= 0 ? int(m_numbers.size()) - 1 : m_position - 1;
    showPicture(m_numbers[std::size_t(m_position)]);
}

void CSelectYourBackground::OnUseImage()
{
    // Only this button changes what the page hands back; browsing alone does not.
    m_chosenNumber = m_numbers[std::size_t(m_position)];
}

void CSelectYourBackground::OnPaint(QPainter& painter)
{
    PaintForm(painter, *this, m_image);
}

void CSelectYourBackground::OnSize(int cx, int cy)
{
    if (QWidget* next = item(kNextButton))
        next->move(cx - kMargin - next->width(), cy - kMargin - next->height());
    if (QWidget* previous = item(kPreviousButton))
        previous->move(kMargin, cy - kMargin - previous->height());
    if (QWidget* use = item(kUseButton))
        use->move(cx - kMargin - use->width(), kMargin);
}
