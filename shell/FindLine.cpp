#include "shell/FindLine.h"

#include "shell/QuorvaneView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

// Text a key types into a find line: printable, with no command modifier held.
bool typesText(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

} // namespace

FindLine::FindLine(CQuorvaneView& view, QWidget* parent)
    : QLineEdit(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("findLine"));
    setAccessibleName(tr("Find calculator"));
    setAccessibleDescription(
        tr("Name, system, comment or abbreviation; Enter opens the selected calculator"));
    setPlaceholderText(tr("Find: name, system or abbreviation"));
    hide();
    connect(this, &QLineEdit::textChanged, &m_view, &CQuorvaneView::setFindText);
    m_view.setKeyFilter([this](QKeyEvent* event) { return takeListKey(event); });
    // Back in the list from a form or dialog, or once a form is open beside it, the next query
    // starts afresh.
    const auto done = [this] {
        if (isVisible() || !text().isEmpty())
            dismiss();
    };
    connect(&m_view, &CQuorvaneView::focusReturned, this, done);
    connect(&m_view, &CQuorvaneView::formOpened, this, done);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool toList = now && (now == &m_view || m_view.isAncestorOf(now));
        const bool fromElsewhere = !old || old->window() != m_view.window();
        if (toList && fromElsewhere && (isVisible() || !text().isEmpty()))
            dismiss();
    });
}

void FindLine::open(const QString& typed)
{
    // The clear button's picture comes from the icon theme, a lookup that reads the whole theme
    // index: made when the line is first used, not during start-up.
    setClearButtonEnabled(true);
    show();
    // Not a shortcut's focus reason: that would select the text, and the next key would replace it.
    setFocus(Qt::OtherFocusReason);
    // A key typed in the list begins a new query.
    if (typed.isEmpty())
        selectAll();
    else
        setText(typed);
}

void FindLine::dismiss()
{
    clear();
    hide();
    m_view.setFocus(Qt::OtherFocusReason);
}

bool FindLine::takeListKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isVisible()) {
        dismiss();
        return true;
    }
    if (!typesText(*event))
        return false;
    open(event->text());
    return true;
}

void FindLine::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        dismiss();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_view.OpenSelected();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Into the list, where the selected match is the current item; the key moves from there.
        m_view.setFocus(Qt::OtherFocusReason);
        if (QAbstractItemView* list = m_view.currentView())
            QApplication::sendEvent(list, event);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
