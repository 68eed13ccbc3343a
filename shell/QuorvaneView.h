// The main window's client: the calculator list, its view settings and the commands on its entries.
#pragma once

#include "platform/core/FileHold.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListControl.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class CalculatorForm;
class CQuorvaneDoc;
class dlgPref;

namespace platform {
class CommandBar;
}

class CQuorvaneView : public platform::ListControl {
    Q_OBJECT
public:
    // Reads every setting; the view does nothing else until OnInitialUpdate.
    explicit CQuorvaneView(CQuorvaneDoc& document, QWidget* parent = nullptr);
    ~CQuorvaneView() override;

    // Icon skin, view style, columns, the data file (or the defaults), the list.
    void OnInitialUpdate();

    // Handles a command; false for commands that are not the view's.
    bool OnCommand(int command);
    // The check mark a command shows in the menu.
    bool IsCommandChecked(int command) const;
    // Sets the check marks of every checkable command on the bar.
    void UpdateCommandBar(platform::CommandBar& bar) const;

    // Rebuilds the items: the catalogue's calculators, the favourites when only those are shown,
    // those the find text names when there is one.
    void FillList();
    // Filters the list to the calculators that `text` names and selects the best of them; an empty
    // text lists them all again, the selection kept.
    void setFindText(const QString& text);
    const QString& findText() const { return m_findText; }
    // Opens the selection-mark item's calculator, as Enter does.
    void OpenSelected();
    void LoadIconSkin(const QString& path);
    void SaveSettings();
    // Opens calculator `id` in a window of its own beside the list, or raises its window when it is
    // open already: each calculator is open at most once.
    void OpenCalculator(int id);
    // The open form of calculator `id`, or null.
    CalculatorForm* openForm(int id) const;
    // Every open form, by catalogue id.
    std::vector<CalculatorForm*> openForms() const;
    // Closes every open form as its Exit does: units copied back, the catalogue saved.
    void CloseForms();
    // Where a new window of the program goes (a form, the history): beside the list where no other
    // window is, else a step down and right for each form open.
    void placeWindow(QWidget& window) const;
    void EditProperties(dlgPref& entry);
    void ShowInterpretation(const dlgPref& entry);
    void SelectSkins();
    // The high-contrast look while the HighContrast skin is chosen or the desktop asks for it; the
    // dark palette on a dark desktop.
    void ApplyLook();
    // The background skin forms are opened with: none when high contrast is on over another skin.
    QString formBackgroundSkin() const;
    // Sorts the items by a column's text (0 name, 1 system, 2 comment), ignoring case.
    void SortByColumn(int column);

    // The entry shown in row `row`, or null.
    dlgPref* entryAt(int row) const;
    dlgPref* selectionMarkEntry() const;

    int viewStyle() const { return m_viewStyle; }
    bool favoritesOnly() const { return m_favoritesOnly; }
    bool numberPadEnabled() const { return m_numberPadEnabled; }
    const QString& iconPath() const { return m_iconPath; }
    const QString& backgroundPath() const { return m_backgroundPath; }
    const QString& programPath() const { return m_programPath; }
    // Device path of the data file: the program folder + "data.ves".
    const QString& dataFilePath() const { return m_dataFilePath; }
    QString interpretationPath(const dlgPref& entry) const;

    CQuorvaneDoc& document() const { return m_document; }
    // After OnInitialUpdate: why the catalogue was not opened (another program holds it); empty
    // when it was.
    const QString& catalogueHeldElsewhere() const { return m_heldElsewhere; }

signals:
    // A form or dialog opened from the list has closed and the list has the focus again.
    void focusReturned();
    // A form has opened, or was raised, in its own window: the query that found it is done.
    void formOpened(int id);

private:
    // After a form or dialog: the list has the keyboard focus again, in an active window.
    void takeFocusBack();
    // A form has closed: its units go back into its entry, the catalogue is saved.
    void formClosed(int id);
    void applyViewStyle();
    void setViewStyle(int style);
    void onTapped(const QPoint& point);
    void onReturnPressed();
    void onContextMenu(const QPoint& globalPoint);
    // The data file over the defaults, at start.
    void loadCatalogue();
    void saveCatalogue();
    // Names a skin that cannot give the pictures `ids` (any, when none are given), once while the
    // cause stays the same (`last`).
    void reportSkinProblem(const QString& kind, const QString& path, std::initializer_list<int> ids,
                           const QString& consequence, QString* last);
    void checkBackgroundSkin();
    // Holds the catalogue at `target`; false (m_heldElsewhere says why) when another holds it.
    bool holdCatalogue(const QString& target);

    CQuorvaneDoc& m_document;
    int m_viewStyle = 0;
    bool m_favoritesOnly = false;
    bool m_numberPadEnabled = true;
    QString m_iconPath;
    QString m_backgroundPath;
    QString m_programPath;
    QString m_dataFilePath;
    QString m_findText;
    QStringList m_startNotes;    // said when the view first shows
    QString m_skinProblem;       // the last one said, of the icon skin
    QString m_backgroundProblem; // and of the background skin
    QString m_heldElsewhere;
    platform::FileHold m_hold;
    int m_outsideChangesSeen = 0;
    platform::ImageList m_largeImages;
    platform::ImageList m_smallImages;
    std::map<int, std::unique_ptr<CalculatorForm>> m_forms; // open, by catalogue id
    std::optional<platform::DesktopLook> m_desktopLook;
};
