// A list control with four view styles over one model: large icons, small icons, a list, and a report
// with columns. Items hold an image index and a value of the owner's; their texts are asked for when
// shown, so the owner's data is the only copy.
#pragma once

#include "platform/ui/ImageList.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractItemView;
class QItemSelectionModel;
class QKeyEvent;
class QAbstractProxyModel;
class QListView;
class QStackedLayout;
class QStyledItemDelegate;
class QTreeView;

namespace platform {

// The style codes are the values the settings keep.
enum class ListViewStyle { LargeIcon = 0, Report = 1, SmallIcon = 2, List = 3 };

class ListModel;

class ListControl : public QWidget {
    Q_OBJECT
public:
    // Texts longer than this are cut when shown, as the control's text buffer holds no more.
    static constexpr int TextCapacity = 259;
    // The lines a label is drawn in under a large icon or beside a small one, `width` pixels wide:
    // at most two, the second cut where it must be, keeping a closing "(...)" whole.
    static QStringList labelLines(const QString& text, const QFont& font, int width);

    using TextProvider = std::function<QString(quintptr data, int column)>;
    // The tooltip of an item; without one an item's tooltip is its text.
    using ToolTipProvider = std::function<QString(quintptr data)>;
    // Offered each key pressed in the list before the list handles it; true takes the key.
    using KeyFilter = std::function<bool(QKeyEvent* event)>;
    // Negative when a sorts before b.
    using Comparator = std::function<int(quintptr a, quintptr b)>;

    explicit ListControl(QWidget* parent = nullptr);
    ~ListControl() override;

    void setStyle(ListViewStyle style);
    ListViewStyle style() const { return m_style; }

    // The large list serves the large-icon style, the small list every other style. A list is copied.
    void setImageLists(const ImageList& large, const ImageList& small);
    const ImageList& largeImageList() const;
    const ImageList& smallImageList() const;

    void setTextProvider(TextProvider provider);
    void setToolTipProvider(ToolTipProvider provider);
    void setKeyFilter(KeyFilter filter);

    // Report columns; shown only in the report style.
    int insertColumn(int column, const QString& heading, int width, Qt::Alignment alignment = Qt::AlignLeft);
    // The first `count` report columns are as wide as their widest text (and heading), whatever
    // width they were inserted with.
    void setColumnsSizedToContents(int count);
    int columnCount() const;
    int columnWidth(int column) const;
    QString columnHeading(int column) const;

    // Appends an item; returns its row.
    int insertItem(int image, quintptr itemData);
    void deleteAllItems();
    int itemCount() const;
    quintptr itemData(int row) const;
    int itemImage(int row) const;
    // The text the provider gives for the item, cut to TextCapacity.
    QString itemText(int row, int column) const;

    // Sorts the items with the comparison (stable); selection and selection mark move with them.
    void sortItems(const Comparator& compare);

    // The row of the item at `point` (this widget's coordinates), or -1.
    int hitTest(const QPoint& point) const;
    // Where row `row` is shown, in this widget's coordinates (empty when not shown).
    QRect itemRect(int row) const;

    // The item most recently selected, or -1.
    int selectionMark() const;
    void setSelectionMark(int row);
    void selectItem(int row);
    QList<int> selectedRows() const;
    void ensureVisible(int row);

    // The view on show (a QListView or a QTreeView).
    QAbstractItemView* currentView() const;

signals:
    // A tap (left button released) at a point of this widget.
    void tapped(const QPoint& point);
    // Enter or Return in the list.
    void returnPressed();
    // A context menu asked for at a global point (right button, menu key, or tap and hold).
    void contextMenuRequested(const QPoint& globalPoint);
    void columnClicked(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeListView();
    void fitCells();
    // The narrowest text width that shows every item's name in at most two lines, up to `limit`.
    int twoLineTextWidth(int limit);
    void trackSelectionMark();
    template <class View> void configureView(View* view);
    QTreeView* reportView();
    // The index of `row` in the model `view` shows.
    QModelIndex viewIndex(const QAbstractItemView* view, int row) const;

    ListModel* m_model = nullptr;
    QAbstractProxyModel* m_listModel = nullptr; // the first column, for the list view
    bool m_followingSelection = false;
    QListView* m_listView = nullptr;
    QTreeView* m_reportView = nullptr;
    QStackedLayout* m_stack = nullptr;
    QStyledItemDelegate* m_iconLabels = nullptr;
    QItemSelectionModel* m_selection = nullptr; // shared by both views
    KeyFilter m_keyFilter;
    ListViewStyle m_style = ListViewStyle::LargeIcon;
    QPersistentModelIndex m_selectionMark;
    QHash<QString, int> m_twoLineWidths; // by text, in the list's font
    int m_sizedColumns = 0;
    // A name's closing "(...)" after an ellipsis, with the label's margins; 0 without one.
    QHash<QString, int> m_closingWidths; // by text, in the list's font
    int closingPartWidth(const QString& name);
    void sizeReportColumns();
};

} // namespace platform
