// Dialogs built from templates: one Qt widget per control at its place, items addressed by id,
// commands and notifications routed through the class's message map, modal runs through a
// replaceable runner so that tests and the command-line tool can drive a form step by step.
#pragma once

#include "platform/core/RuntimeClass.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QScrollArea;

namespace platform {

// The font of a dialog made from `t`: its client area's, and so its controls'.
QFont dialogFont(const DialogTemplate& t);

class CommandBar;
class DialogClient;

// Custom controls that send notifications implement this, so that Dialog can route them.
class NotifyingControl {
public:
    virtual ~NotifyingControl() = default;
    // Calls `handler` whenever the control sends `code`; false when it never sends that code.
    virtual bool connectNotification(Notify code, QObject* context, std::function<void()> handler) = 0;
};

// Window classes of custom controls, by name. A dialog whose template names an unregistered class
// gets an empty placeholder for that control.
using ControlFactory = std::function<QWidget*(const ControlTemplate&, QWidget* parent)>;
// Registers a class; false (and nothing changes) when the name is already registered.
bool registerControlClass(const QString& className, ControlFactory factory);
bool isControlClassRegistered(const QString& className);

// A label's text as a name: without the large-font mark, the colon and mnemonic marks.
QString LabelAsName(QString text);

class Dialog : public QDialog, public CObject {
    Q_OBJECT
public:
    static constexpr int kResultOk = 1;
    static constexpr int kResultCancel = 2;
    // Every device dialog fills the screen between the top bar and the menu bar.
    static constexpr int kClientWidth = 240;
    static constexpr int kClientHeight = 268;

    explicit Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    const RuntimeClass* GetRuntimeClass() const override;
    static const RuntimeClass classDialog;

    const DialogTemplate& dialogTemplate() const { return m_template; }

    // Creates the controls and runs the dialog initialisation, once. DoModal() does it when needed;
    // tests and the command-line tool call it to use a form without running it.
    void create();
    bool isCreated() const { return m_created; }

    // Runs the dialog modally through the current runner and returns its result.
    int DoModal();
    // Shows the dialog as a window of its own and returns at once; `finished` says when it closes.
    // An installed runner drives it to its end before this returns, as it does a modal run.
    void ShowModeless();
    void EndDialog(int result);
    // True once EndDialog has closed the current run.
    bool hasEnded() const { return m_ended; }
    // Asks the dialog to close as cancelled once the current event has been handled.
    void PostCloseRequest();

    // The area the controls live in: the window less its command bar.
    QWidget* clientArea() const;
    // While OnPaint runs, the part of the client area being repainted (client pixels); empty at
    // other times.
    QRect paintArea() const { return m_paintArea; }

    // One entry per template control, in resource order. Labels have no widget; their text and
    // rectangle (client pixels) are kept here for the form's painting.
    struct Control {
        const ControlTemplate* tpl = nullptr;
        // Guarded: a control bound to a member of a derived dialog is gone before this base is.
        QPointer<QWidget> widget;
        QRect rect;
        QString text; // labels only
    };
    const std::vector<Control>& controls() const { return m_controls; }

    // The widget of a control, or null (no such id, a label, or not created yet).
    QWidget* item(int id) const;
    template <class T> T* item(int id) const { return dynamic_cast<T*>(item(id)); }

    // Text of any control: a label's, an edit box's, a combo box's text part, a button's caption.
    QString itemText(int id) const;
    void setItemText(int id, const QString& text);

    // Sends a command (menu item or button id) through OnCommand; false when nothing handles it.
    bool sendCommand(int command);
    // Delivers a notification of control `id` as if the control had sent it.
    void notify(Notify code, int id);
    // A user's pick of entry `index` of combo box or list box `id`: selects it, then notifies.
    bool pickListEntry(int id, int index);

    CommandBar* commandBar() const { return m_commandBar; }
    // Puts a command bar under the client area (the dialog takes it); its commands come here.
    void setCommandBar(CommandBar* bar);

    // A strip of `height` pixels between the client area and the command bar (the dialog takes it);
    // the window grows by it, so the client area keeps its size and nothing in it is covered.
    void setFooter(QWidget* footer, int height);
    QWidget* footer() const { return m_footer; }

    // The controls need `pixels` of height (a form laid out from a table): while the window is lower,
    // the client area scrolls, and a control that takes the focus is scrolled into view.
    void setScrolledHeight(int pixels);
    // Scrolls a control of a scrolled client area into view with room for its focus frame, as its
    // taking the focus does; nothing without a scrolled area.
    void scrollIntoView(QWidget* control);
    int scrolledHeight() const { return m_scrolledHeight; }

    // A window made larger than the template's screen (maximised, resized) keeps the client area and
    // the footer at their own size, centred in it, instead of stretching the client area; a window
    // lower than that screen (turned) still gives the client area its whole width.
    void setCentredContent(bool centred);

    // Uses `object` as the widget of control `id` when the controls are created (the dialog takes it).
    void bindControl(int id, QWidget* object);

    virtual const MessageMap* GetMessageMap() const;

signals:
    // Every command on its way to the message map, whoever sent it (a soft key, a key, the program).
    void commandSent(int command);

public:
protected:
    // Routes one command through the message map (then OK and Cancel); a derived dialog may wrap
    // the routing of a command in steps of its own.
    virtual bool OnCommand(int command);
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The client area changed size.
    virtual void OnSize(int cx, int cy);
    virtual void OnPaint(QPainter& painter);
    // Makes the widget of one template control; null leaves the control out.
    virtual QWidget* createControl(const ControlTemplate& control, QWidget* parent);

    // A handler added at run time, consulted after the message map.
    void addNotificationHandler(Notify code, int id, std::function<void()> handler);

    void accept() override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DialogClient;

    void wireControl(QWidget* widget, const ControlTemplate& control);
    void focusFirstControl();
    QString accessibleNameFor(std::size_t index) const;
    void layoutChildren();

    DialogTemplate m_template;
    DialogClient* m_client = nullptr;
    QScrollArea* m_scroll = nullptr; // holds the client area of a scrolled dialog
    int m_scrolledHeight = 0;
    CommandBar* m_commandBar = nullptr;
    QWidget* m_footer = nullptr;
    QRect m_paintArea;
    int m_footerHeight = 0;
    bool m_centred = false;
    bool m_created = false;
    bool m_ended = false;
    bool m_styled = false;
    std::vector<Control> m_controls;
    QHash<int, QWidget*> m_items;
    QHash<int, QWidget*> m_bound;
    QHash<QObject*, int> m_focusWatched; // widget -> control id
    struct DynamicRow {
        Notify code;
        int id;
        std::function<void()> handler;
    };
    std::vector<DynamicRow> m_dynamicRows;
};

// How DoModal and ShowModeless run a dialog. The default shows it, and for DoModal runs its event
// loop (QDialog::exec).
using ModalRunner = std::function<int(Dialog&)>;
// Installs a runner (an empty one means the default) and returns the previous one.
ModalRunner setModalRunner(ModalRunner runner);

// Installs a runner for its lifetime.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
    ModalRunner m_previous;
};

// A runner's usual body: optionally shows the dialog, runs `steps`, lets posted close requests
// arrive, and closes the dialog as cancelled if it is still open. Returns the dialog's result.
int runSteps(Dialog& dialog, const std::function<void(Dialog&)>& steps, bool show = true);

} // namespace platform
