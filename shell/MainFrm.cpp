#include "shell/MainFrm.h"

#include "platform/ui/CommandBar.h"
#include "resources/Resources.h"
#include "shell/QuorvaneView.h"

#include <QLayout>
#include <QMenu>

CMainFrame::CMainFrame(CQuorvaneDoc& document, QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("mainFrame"));
    const QString title = LoadResourceString(res::AppTitleString);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Quorvane") : title);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::Create()
{
    m_view = new CQuorvaneView(m_document, this);
    setCentralWidget(m_view);

    const platform::MenuTemplate* menu = FindMenuTemplate(res::MainMenu);
    if (!menu || menu->items.empty())
        return false;
    m_commandBar = new platform::CommandBar(this);
    m_commandBar->setObjectName(QStringLiteral("mainMenuBar"));
    m_commandBar->loadMenu(*menu);
    m_commandBar->setMovable(false);
    m_commandBar->setFloatable(false);
    m_commandBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::BottomToolBarArea, m_commandBar);
    // "New" has no handler: choosing it does nothing.
    connect(m_commandBar, &platform::CommandBar::commandChosen, this, &CMainFrame::OnCommand);
    for (int button = 0; button < 2; ++button)
        if (QMenu* popup = m_commandBar->popup(button))
            connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCheckMarks);
    UpdateCheckMarks();

    resize(kClientWidth, kClientHeight + platform::CommandBar::kHeight);
    // The view's first update sizes its columns from its width, before the window is ever shown.
    if (layout())
        layout()->activate();
    return true;
}

void CMainFrame::OnCommand(int command)
{
    if (m_view)
        m_view->OnCommand(command);
    UpdateCheckMarks();
}

void CMainFrame::UpdateCheckMarks()
{
    if (m_view && m_commandBar)
        m_view->UpdateCommandBar(*m_commandBar);
}
