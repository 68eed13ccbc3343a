// Property sheets: a modal dialog holding pages, each a dialog of its own template, chosen by tabs
// along the bottom as on the handheld. A page's controls are created when it is first shown.
#pragma once

#include "platform/ui/Dialog.h"

#include <vector>

class QTabWidget;

namespace platform {

class PropertySheet;

class PropertyPage : public Dialog {
    Q_OBJECT
public:
    explicit PropertyPage(const DialogTemplate& dialogTemplate);
    ~PropertyPage() override;

    // The tab text: the template's caption.
    QString title() const { return dialogTemplate().caption; }

protected:
    friend class PropertySheet;
    // The sheet was confirmed; pages that keep their state up to date override it with nothing.
    virtual void OnPageOK() {}

private:
    PropertySheet* m_sheet = nullptr;
};

class PropertySheet : public Dialog {
    Q_OBJECT
public:
    static constexpr int kOkCommand = kResultOk;

    // `startPage` is the page shown first.
    PropertySheet(const QString& caption, QWidget* parent = nullptr, int startPage = 0);
    ~PropertySheet() override;

    // Adds a page. The sheet does not own it: pages are usually members of the sheet's class, and a
    // page that goes first takes itself out of the sheet.
    void AddPage(PropertyPage* page);
    int pageCount() const { return int(m_pages.size()); }
    PropertyPage* page(int index) const;

    // Shows page `index`, creating its controls the first time.
    void SetActivePage(int index);
    int activePageIndex() const;
    QTabWidget* tabs() const { return m_tabs; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnSize(int cx, int cy) override;

private:
    friend class PropertyPage;
    void activate(int index);
    // A page is going away: it leaves the tabs without activating another on its way out.
    void forgetPage(PropertyPage* page);

    std::vector<PropertyPage*> m_pages;
    QTabWidget* m_tabs = nullptr;
    int m_startPage = 0;
};

} // namespace platform
