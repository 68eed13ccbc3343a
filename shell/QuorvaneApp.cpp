#include "shell/QuorvaneApp.h"

#include "catalogue/QuorvaneDoc.h"
#include "forms/CalculatorForm.h"
#include "forms/FormPainting.h"
#include "interpretation/CHTML.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/FirstFrame.h"
#include "platform/ui/HighContrast.h"
#include "platform/ui/SingleInstance.h"
#include "resources/Resources.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"
#include "shell/Settings.h"

#include <QCoreApplication>

CQuorvaneApp::CQuorvaneApp()
    : CQuorvaneApp(Options{})
{
}

CQuorvaneApp::CQuorvaneApp(Options options)
    : m_options(options)
{
}

CQuorvaneApp::~CQuorvaneApp()
{
    // The look goes with the program that chose it.
    platform::SetHighContrast(false);
    platform::SetDarkPalette(false);
    // The window goes before the document it shows.
    m_frame.reset();
    m_document.reset();
}

CQuorvaneView* CQuorvaneApp::view() const
{
    return m_frame ? m_frame->view() : nullptr;
}

bool CQuorvaneApp::InitInstance()
{
    if (m_options.singleInstance) {
        m_instance = std::make_unique<platform::SingleInstance>();
        if (m_instance->start() == platform::SingleInstance::Outcome::RaisedOther) {
            m_raisedOther = true;
            return false;
        }
    }

    const QString title = LoadResourceString(res::AppTitleString);
    platform::SettingsStore::setVendor(settings::vendor());
    platform::SettingsStore::setApplicationName(title.isEmpty() ? QStringLiteral("Quorvane") : title);

    // Forms show their pages with the same viewer as the list.
    CalculatorForm::setInterpretationViewer(&CHTML::View);

    // The document template's order: document, frame with its view, menu bar, defaults, first update.
    m_document = std::make_unique<CQuorvaneDoc>();
    m_frame = std::make_unique<CMainFrame>(*m_document);
    if (!m_frame->Create())
        return false;
    if (!m_document->OnNewDocument())
        return false;
    m_frame->view()->OnInitialUpdate();
    // Another instance that did not answer (stopped, or started from another copy of the program)
    // still holds the catalogue: a second window would write its choices over the other's.
    if (const QString held = m_frame->view()->catalogueHeldElsewhere(); !held.isEmpty()) {
        platform::Document::Report(
            QCoreApplication::translate("Message",
                                        "%1 Quorvane does not open it a second time; close the other "
                                        "window, or end that process, and start again.")
                .arg(held));
        return false;
    }
    m_frame->UpdateCheckMarks();

    if (m_instance)
        m_instance->setWindow(m_frame.get());
    if (m_options.showWindow) {
        // The first form's fonts are loaded once the list is on the screen, not at the first tap.
        QWidget* window = m_frame.get();
        platform::afterFirstFrame(window, [window] { WarmFormFonts(window->devicePixelRatioF()); });
        m_frame->show();
    }
    return true;
}
