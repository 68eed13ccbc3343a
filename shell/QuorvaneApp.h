// shell/: the program itself. The catalogue document, the calculator list, the main window, the
// application's start-up and the commands that open forms and dialogs for an entry.
#pragma once

#include <QString>
#include <memory>

class CMainFrame;
class CQuorvaneDoc;
class CQuorvaneView;

namespace platform {
class SingleInstance;
}

class CQuorvaneApp {
public:
    struct Options {
        // Off in tests that start the program several times inside one process.
        bool singleInstance = true;
        // Shows the main window at the end of start-up.
        bool showWindow = true;
    };

    CQuorvaneApp();
    explicit CQuorvaneApp(Options options);
    ~CQuorvaneApp();
    CQuorvaneApp(const CQuorvaneApp&) = delete;
    CQuorvaneApp& operator=(const CQuorvaneApp&) = delete;

    // Start-up; false when the program must end now: another instance was raised, or the document,
    // frame, view or menu bar could not be made.
    bool InitInstance();
    // True when InitInstance ended because a running instance took over.
    bool raisedRunningInstance() const { return m_raisedOther; }

    CQuorvaneDoc* document() const { return m_document.get(); }
    CMainFrame* mainFrame() const { return m_frame.get(); }
    CQuorvaneView* view() const;

private:
    Options m_options;
    std::unique_ptr<platform::SingleInstance> m_instance;
    std::unique_ptr<CQuorvaneDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_raisedOther = false;
};
