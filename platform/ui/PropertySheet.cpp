#include "platform/ui/PropertySheet.h"

#include "platform/ui/CommandBar.h"

#include <algorithm>

#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace platform {

namespace {

DialogTemplate sheetTemplate(const QString& caption)
{
    DialogTemplate t;
    t.caption = caption;
    t.cx = 156;
    t.cy = 177;
    t.fontFace = QStringLiteral("MS Shell Dlg");
    return t;
}

} // namespace

PropertyPage::PropertyPage(const DialogTemplate& dialogTemplate)
    : Dialog(dialogTemplate)
{
    // A page lives inside its sheet, never as a window of its own.
    setWindowFlags(Qt::Widget);
}

PropertyPage::~PropertyPage()
{
    if (m_sheet)
        m_sheet->forgetPage(this);
}

PropertySheet::PropertySheet(const QString& caption, QWidget* parent, int startPage)
    : Dialog(sheetTemplate(caption), parent)
    , m_startPage(startPage)
{
    setObjectName(QStringLiteral("propertySheet"));
    // The handheld confirms a sheet from the menu bar.
    auto* bar = new CommandBar;
    MenuTemplate menu;
    menu.items.push_back(MenuCommand(tr("OK"), kOkCommand));
    bar->loadMenu(menu);
    setCommandBar(bar);
}

PropertySheet::~PropertySheet()
{
    // Pages that outlive the sheet are not its to delete.
    for (PropertyPage* p : m_pages) {
        p->m_sheet = nullptr;
        p->setParent(nullptr);
    }
}

void PropertySheet::forgetPage(PropertyPage* page)
{
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
    if (m_tabs) {
        const QSignalBlocker quiet(m_tabs);
        const int index = m_tabs->indexOf(page);
        if (index >= 0)
            m_tabs->removeTab(index);
    }
    page->setParent(nullptr);
}

void PropertySheet::AddPage(PropertyPage* page)
{
    page->m_sheet = this;
    m_pages.push_back(page);
    if (m_tabs)
        m_tabs->addTab(page, page->title());
}

PropertyPage* PropertySheet::page(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[std::size_t(index)] : nullptr;
}

bool PropertySheet::OnInitDialog()
{
    m_tabs = new QTabWidget(clientArea());
    m_tabs->setObjectName(QStringLiteral("propertyTabs"));
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    m_tabs->tabBar()->setExpanding(false);
    for (PropertyPage* p : m_pages)
        m_tabs->addTab(p, p->title());
    m_tabs->setGeometry(clientArea()->rect());
    m_tabs->show();
    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::activate);
    SetActivePage(m_startPage >= 0 && m_startPage < pageCount() ? m_startPage : 0);
    return true;
}

void PropertySheet::SetActivePage(int index)
{
    if (!m_tabs || index < 0 || index >= pageCount())
        return;
    if (m_tabs->currentIndex() == index)
        activate(index);
    else
        m_tabs->setCurrentIndex(index); // activates through currentChanged
}

int PropertySheet::activePageIndex() const
{
    return m_tabs ? m_tabs->currentIndex() : -1;
}

void PropertySheet::activate(int index)
{
    if (PropertyPage* p = page(index)) {
        p->create();
        p->show();
    }
}

void PropertySheet::OnOK()
{
    for (PropertyPage* p : m_pages)
        if (p->isCreated())
            p->OnPageOK();
    Dialog::OnOK();
}

void PropertySheet::OnSize(int cx, int cy)
{
    if (m_tabs)
        m_tabs->setGeometry(0, 0, cx, cy);
}

} // namespace platform
