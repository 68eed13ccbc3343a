// The main window: the find line (hidden until wanted) and the calculator list above the menu bar
// of menu 128.
#pragma once

#include <QMainWindow>
#include <functional>

class CQuorvaneDoc;
class CQuorvaneView;
class FindLine;
class HistoryWindow;

namespace platform {
class CommandBar;
}

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The device's client area (above the menu bar).
    static constexpr int kClientWidth = 240;
    static constexpr int kClientHeight = 268;

    explicit CMainFrame(CQuorvaneDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Makes the view (which reads the settings) and the menu bar; false when the bar cannot be made.
    bool Create();

    CQuorvaneView* view() const { return m_view; }
    FindLine* findLine() const { return m_findLine; }
    platform::CommandBar* commandBar() const { return m_commandBar; }

    // Routes a menu command to the view, then brings the check marks up to date.
    void OnCommand(int command);
    void UpdateCheckMarks();

    // Asks before New Patient forgets what is held; the program asks with a message box, tests
    // answer themselves.
    std::function<bool(const QString& question)> confirm;
    // Forgets the patient's values (after asking, if any are held); false when the user said no.
    bool NewPatient();
    // History...: shows the session's results (the window is made on first use).
    void ShowHistory();
    HistoryWindow* historyWindow() const { return m_history; }

signals:
    // The window has closed, its forms with it: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+Q in a modal dialog, which blocks the Exit action's shortcut: the dialog closes as
    // cancelled (its opener copies back what it copies back however it closes), then the program.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CQuorvaneDoc& m_document;
    CQuorvaneView* m_view = nullptr;
    FindLine* m_findLine = nullptr;
    platform::CommandBar* m_commandBar = nullptr;
    HistoryWindow* m_history = nullptr;
};
