#include "platform/ui/Shell.h"

#include <QApplication>
#include <QFontInfo>

namespace platform {

std::optional<InputPanelInfo>& InputPanel::overridden()
{
    static std::optional<InputPanelInfo> info;
    return info;
}

InputPanelInfo InputPanel::query(QSize clientSize)
{
    if (overridden())
        return *overridden();
    InputPanelInfo info;
    info.flags = kSipDocked;
    info.panel = {0, clientSize.height() - kHeight, clientSize.width(), clientSize.height()};
    info.visibleDesktop = {0, 0, clientSize.width(), clientSize.height()};
    return info;
}

void InputPanel::setInfo(const InputPanelInfo& info)
{
    overridden() = info;
}

void InputPanel::reset()
{
    overridden().reset();
}

int ShellFontPixels()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 12;
    const int pixels = QFontInfo(QApplication::font()).pixelSize();
    return pixels > 0 ? pixels : 12;
}

} // namespace platform
