#include "shell/MainFrm.h"

#include "forms/CalculatorForm.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "platform/ui/CommandBar.h"
#include "resources/Resources.h"
#include "shell/AboutBox.h"
#include "shell/FindLine.h"
#include "shell/HistoryWindow.h"
#include "shell/QuorvaneView.h"
#include "shell/RecordPrint.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

CMainFrame::CMainFrame(CQuorvaneDoc& document, QWidget* parent)
    : QMainWindow(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("mainFrame"));
    const QString title = LoadResourceString(res::AppTitleString);
    setWindowTitle(title.isEmpty() ? QStringLiteral("Quorvane") : title);
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
    };
    // Print... of the forms and of History goes through the system's print dialog.
    CalculatorForm::recordPrinter() = [](QWidget* owner, const std::vector<ResultRecord>& records) {
        PrintRecordsWithDialog(owner, records);
    };
}

CMainFrame::~CMainFrame()
{
    // While the window is whole: a form's close gives the list the focus back.
    if (m_view)
        m_view->CloseForms();
    // The patient's values and results end with the program.
    SessionPatient().clear();
    SessionHistory().clear();
}

bool CMainFrame::Create()
{
    // The list fills the window above the menu bar.
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_view = new CQuorvaneView(m_document, client);
    m_findLine = new FindLine(*m_view, client);
    column->addWidget(m_findLine);
    column->addWidget(m_view, 1);
    setFocusProxy(m_view);
    setCentralWidget(client);

    const platform::MenuTemplate* menu = FindMenuTemplate(res::MainMenu);
    if (!menu || menu->items.empty())
        return false;
    m_commandBar = new platform::CommandBar(client);
    m_commandBar->setObjectName(QStringLiteral("mainMenuBar"));
    m_commandBar->loadMenu(*menu);
    m_commandBar->setExclusive({cmd::LargeIcon, cmd::SmallIcon, cmd::List, cmd::DetailedList});
    column->addWidget(m_commandBar);
    connect(m_commandBar, &platform::CommandBar::commandChosen, this, &CMainFrame::OnCommand);
    for (int button = 0; button < 2; ++button)
        if (QMenu* popup = m_commandBar->popup(button))
            connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCheckMarks);
    UpdateCheckMarks();

    auto* find = new QAction(tr("Find"), this);
    find->setObjectName(QStringLiteral("findAction"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, m_findLine, [this] { m_findLine->open(); });
    addAction(find);
    // The menu shows the key beside "Exit"; the window holds the action too, so that the key works
    // while the menu is closed, and in every window of the program: a form's too.
    if (QAction* exit = m_commandBar->commandAction(cmd::AppExit)) {
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        exit->setShortcutContext(Qt::ApplicationShortcut);
        addAction(exit);
    }
    for (const auto& [command, key] :
         {std::pair{cmd::NewPatient, Qt::Key_N}, std::pair{cmd::History, Qt::Key_H}})
        if (QAction* action = m_commandBar->commandAction(command)) {
            action->setShortcut(QKeySequence(Qt::CTRL | key));
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }

    qApp->installEventFilter(this);

    resize(kClientWidth, kClientHeight + platform::CommandBar::kHeight);
    // The view's first update sizes its columns from its width, before the window is ever shown.
    if (layout())
        layout()->activate();
    column->activate();
    return true;
}

void CMainFrame::OnCommand(int command)
{
    // Settings are written as they change and the catalogue after each form: nothing is left to save.
    if (command == cmd::AppExit) {
        close();
        return;
    }
    if (command == cmd::History) {
        ShowHistory();
        return;
    }
    if (command == cmd::NewPatient || command == cmd::New) {
        NewPatient();
        return;
    }
    if (command == cmd::SharePatient) {
        SessionPatient().sharing = !SessionPatient().sharing;
        UpdateCheckMarks();
        return;
    }
    if (command == cmd::AppAbout) {
        CAboutBox about(this);
        about.DoModal();
        return;
    }
    if (m_view)
        m_view->OnCommand(command);
    UpdateCheckMarks();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Each open form closes as its Exit does, saving its units; then the program ends, whatever
    // other window (history, working) is still open.
    if (m_view)
        m_view->CloseForms();
    if (m_history)
        m_history->close();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && key->key() == Qt::Key_Q &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            // Once the dialog's own loop has ended and its opener has done what follows it.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateCheckMarks()
{
    if (m_view && m_commandBar)
        m_view->UpdateCommandBar(*m_commandBar);
    if (m_commandBar)
        m_commandBar->setChecked(cmd::SharePatient, SessionPatient().sharing);
}

bool CMainFrame::NewPatient()
{
    PatientSet& patient = SessionPatient();
    if ((!patient.isEmpty() || !SessionHistory().isEmpty()) &&
        !(confirm && confirm(tr("Forget this patient's values and results and start a new patient?"))))
        return false;
    patient.clear();
    SessionHistory().clear();
    if (m_history)
        m_history->refresh();
    return true;
}

void CMainFrame::ShowHistory()
{
    const bool first = !m_history;
    if (first)
        m_history = new HistoryWindow(this);
    m_history->refresh();
    m_history->show();
    // Once shown, so that its frame is part of the size that has to fit.
    if (first && m_view)
        m_view->placeWindow(*m_history);
    m_history->raise();
    m_history->activateWindow();
}
