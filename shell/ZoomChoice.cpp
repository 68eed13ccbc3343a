#include "shell/ZoomChoice.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Dialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A phone's screen is about 14 cm tall; a form drawn about that tall reads like the app it stands for.
constexpr qreal kPhoneHeightInches = 5.5;
// Room left for the window manager's title bar and frame.
constexpr int kDecoration = 48;
constexpr qreal kStep = 0.25;
constexpr qreal kLeast = 0.5;
constexpr qreal kMost = 8;
// The hint strip: two lines of the dialog font and a little air.
constexpr int kHintStrip = 32;

} // namespace

QSize FormSizeAtOne()
{
    return {platform::Dialog::kClientWidth,
            platform::Dialog::kClientHeight + kHintStrip + platform::CommandBar::kHeight};
}

ZoomChoice ChooseZoom(const ScreenFacts& screen, const ScaleRequest& request, QSize formAtOne)
{
    ZoomChoice choice;
    if (!request.programZoom.isEmpty()) {
        bool ok = false;
        const qreal asked = request.programZoom.trimmed().toDouble(&ok);
        if (ok && std::isfinite(asked) && asked >= kLeast && asked <= kMost) {
            choice.zoom = asked;
            return choice;
        }
        choice.refusal = QStringLiteral("QUORVANE_ZOOM=%1 is not a zoom from %2 to %3; choosing one for "
                                        "the screen.")
                             .arg(request.programZoom)
                             .arg(kLeast)
                             .arg(kMost);
    }
    if (request.userScaleFactor || formAtOne.isEmpty())
        return choice;
    const qreal wanted = kPhoneHeightInches * screen.logicalDpi / formAtOne.height();
    qreal fits = wanted;
    if (!screen.available.isEmpty())
        fits = std::min(qreal(screen.available.height() - kDecoration) / formAtOne.height(),
                        qreal(screen.available.width()) / formAtOne.width());
    const qreal zoom = std::floor(std::min(wanted, fits) / kStep) * kStep;
    choice.zoom = std::max<qreal>(1, zoom);
    return choice;
}

void ApplyProgramZoom()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const ScreenFacts facts{screen->logicalDotsPerInchY(), screen->availableGeometry().size()};
    const ScaleRequest request{qEnvironmentVariable("QUORVANE_ZOOM"),
                               qEnvironmentVariableIsSet("QT_SCALE_FACTOR")};
    const ZoomChoice choice = ChooseZoom(facts, request, FormSizeAtOne());
    if (!choice.refusal.isEmpty())
        std::fprintf(stderr, "quorvane: %s\n", qPrintable(choice.refusal));
    if (choice.zoom == 1)
        return;
    // Qt's own factor (QT_SCALE_FACTOR, 1 when unset) times ours: the program's zoom is on top of
    // the user's scale, and the desktop's device pixel ratio multiplies both.
    const qreal userFactor =
        request.userScaleFactor ? std::max(0.1, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) : 1.0;
    QHighDpiScaling::setGlobalFactor(userFactor * choice.zoom);
}
