#include "platform/ui/ListControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace platform {

// The items and columns behind both views. Texts come from the owner's provider on every request.
class ListModel : public QAbstractTableModel {
public:
    struct Item {
        int image = -1;
        quintptr data = 0;
    };
    struct Column {
        QString heading;
        int width = 0;
        Qt::Alignment alignment;
    };

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_items.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(1, int(m_columns.size()));
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const Item& item = m_items[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return text(index.row(), index.column());
        case Qt::ToolTipRole:
            return m_toolTips ? m_toolTips(item.data) : text(index.row(), index.column());
        case Qt::DecorationRole: {
            if (index.column() != 0)
                return {};
            const QPixmap picture = (m_largeIcons ? m_large : m_small).pixmap(item.image);
            if (picture.isNull())
                return {};
            return picture;
        }
        case Qt::TextAlignmentRole:
            // Labels hang under their icons, so that one-line and two-line labels start level.
            if (m_largeIcons)
                return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignTop);
            if (index.column() >= int(m_columns.size()))
                return {};
            return QVariant::fromValue(m_columns[std::size_t(index.column())].alignment | Qt::AlignVCenter);
        case Qt::SizeHintRole:
            // Every item fills its grid cell: icons line up whatever their labels, and a long text is
            // cut at the cell's edge instead of running into the next item.
            if (m_cellHint.isValid())
                return m_cellHint;
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return m_columns[std::size_t(section)].heading;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(m_columns[std::size_t(section)].alignment | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QString text(int row, int column) const
    {
        if (!m_provider)
            return {};
        return m_provider(m_items[std::size_t(row)].data, column).left(ListControl::TextCapacity);
    }

    int append(const Item& item)
    {
        const int row = int(m_items.size());
        beginInsertRows({}, row, row);
        m_items.push_back(item);
        endInsertRows();
        return row;
    }

    void clear()
    {
        beginResetModel();
        m_items.clear();
        endResetModel();
    }

    int addColumn(int column, Column c)
    {
        column = std::clamp(column, 0, int(m_columns.size()));
        // The model always has one column for the icon views; the first real one takes its place.
        if (m_columns.empty()) {
            m_columns.push_back(std::move(c));
            emit headerDataChanged(Qt::Horizontal, 0, 0);
            return 0;
        }
        beginInsertColumns({}, column, column);
        m_columns.insert(m_columns.begin() + column, std::move(c));
        endInsertColumns();
        return column;
    }

    void sortBy(const ListControl::Comparator& compare)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> order(m_items.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compare(m_items[std::size_t(a)].data, m_items[std::size_t(b)].data) < 0;
        });
        std::vector<Item> sorted;
        std::vector<int> newRowOf(m_items.size());
        sorted.reserve(m_items.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            sorted.push_back(m_items[std::size_t(order[i])]);
            newRowOf[std::size_t(order[i])] = int(i);
        }
        m_items = std::move(sorted);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& old : before)
            after.push_back(index(newRowOf[std::size_t(old.row())], old.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    void setLargeIcons(bool large)
    {
        m_largeIcons = large;
        refreshPictures();
    }

    void refreshPictures()
    {
        if (!m_items.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0),
                             {Qt::DecorationRole, Qt::TextAlignmentRole, Qt::SizeHintRole});
    }

    std::vector<Item> m_items;
    std::vector<Column> m_columns;
    ListControl::TextProvider m_provider;
    ListControl::ToolTipProvider m_toolTips;
    ImageList m_large;
    ImageList m_small;
    bool m_largeIcons = true;
    QSize m_cellHint; // the size of every item in the icon and list styles; invalid in the report
};

namespace {

// Cells at least this wide share the width evenly. Large-icon labels get two lines.
constexpr int kMinimumIconCellWidth = 70;
constexpr int kIconCellHeight = 90;
constexpr int kPictureCellHeight = 60; // large icons without texts
constexpr int kMinimumSmallCellWidth = 110;
constexpr int kSmallCellHeight = 22;

// Both views report taps after they have handled the press and release themselves, so a handler
// that opens a modal window sees the selection the tap made.
template <class Base> class ReportingView : public Base {
public:
    using Base::Base;

    // How long a finger rests on the list before it asks for the context menu.
    static constexpr int kHoldMs = 600;

    std::function<void(const QPoint& viewportPoint)> onTap;
    std::function<void()> onReturn;
    std::function<void(const QPoint& globalPoint)> onContextMenu;
    ListControl::KeyFilter keyFilter;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        Base::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            startHold(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        Base::mouseMoveEvent(event);
        if ((event->position().toPoint() - m_holdPoint).manhattanLength() > QApplication::startDragDistance())
            stopHold();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        stopHold();
        if (m_held && event->button() == Qt::LeftButton) {
            // The release that ends a tap-and-hold is not a tap as well.
            m_held = false;
            event->accept();
            return;
        }
        Base::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onTap)
            onTap(event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // A quick second tap is a tap like the first, not something else.
        Base::mousePressEvent(event);
        startHold(event->position().toPoint());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (keyFilter && keyFilter(event)) {
            event->accept();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onReturn) {
            event->accept();
            onReturn();
            return;
        }
        Base::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        event->accept();
        if (onContextMenu)
            onContextMenu(event->globalPos());
    }
    // Qt repaints the whole view (scroll bars too) when it gains or loses the focus and when its
    // window goes active or inactive, which both happen each time a form's window opens over the
    // list and closes. Where the active and inactive colours are the same and no style sheet can
    // style the focus, only the current item's focus frame differs, so only it is painted again.
    void focusInEvent(QFocusEvent* event) override
    {
        focusChange([&] { Base::focusInEvent(event); });
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        focusChange([&] { Base::focusOutEvent(event); });
    }
    bool viewportEvent(QEvent* event) override
    {
        const bool activation =
            event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
        if (!activation || !looksTheSameInactive())
            return Base::viewportEvent(event);
        bool handled = false;
        withoutRepaints([&] { handled = Base::viewportEvent(event); });
        return handled;
    }

private:
    bool looksTheSameInactive() const
    {
        return this->updatesEnabled() && this->viewport()->updatesEnabled() &&
               this->palette().isEqual(QPalette::Active, QPalette::Inactive) &&
               qApp->styleSheet().isEmpty() && this->styleSheet().isEmpty();
    }
    // The attribute, not setUpdatesEnabled(): turning updates back on would repaint everything.
    template <class Handler> void withoutRepaints(const Handler& handler)
    {
        QWidget* viewport = this->viewport();
        this->setAttribute(Qt::WA_UpdatesDisabled, true);
        viewport->setAttribute(Qt::WA_UpdatesDisabled, true);
        handler();
        viewport->setAttribute(Qt::WA_UpdatesDisabled, false);
        this->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    template <class Handler> void focusChange(const Handler& handler)
    {
        if (!looksTheSameInactive()) {
            handler();
            return;
        }
        const QRect before = currentItemRect();
        withoutRepaints(handler);
        this->viewport()->update(before.united(currentItemRect()));
    }
    // The current item's cell; a report view's whole row, which its focus frame spans.
    QRect currentItemRect() const
    {
        const QModelIndex current = this->currentIndex();
        if (!current.isValid())
            return {};
        QRect cell = this->visualRect(current);
        if constexpr (std::is_base_of_v<QTreeView, Base>)
            cell = QRect(0, cell.top(), this->viewport()->width(), cell.height());
        return cell;
    }

    void startHold(const QPoint& viewportPoint)
    {
        m_held = false;
        m_holdPoint = viewportPoint;
        if (!m_holdTimer) {
            m_holdTimer = new QTimer(this);
            m_holdTimer->setSingleShot(true);
            QObject::connect(m_holdTimer, &QTimer::timeout, this, [this] {
                m_held = true;
                if (onContextMenu)
                    onContextMenu(this->viewport()->mapToGlobal(m_holdPoint));
            });
        }
        m_holdTimer->start(kHoldMs);
    }
    void stopHold()
    {
        if (m_holdTimer)
            m_holdTimer->stop();
    }

    QTimer* m_holdTimer = nullptr;
    QPoint m_holdPoint;
    bool m_held = false;
};

// Labels take at most two lines, the second cut with an ellipsis: under the icon in the large-icon
// style, as the device's list shows them, and beside it in the small-icon and list styles.
class IconLabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    enum class Labels { Plain, Under, Beside };
    Labels labels = Labels::Under;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (labels == Labels::Plain) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.features &= ~QStyleOptionViewItem::HasDisplay; // the style draws the icon alone
        // The focus frame belongs around the label drawn below, not around the empty text.
        const bool focused = opt.state.testFlag(QStyle::State_HasFocus);
        opt.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget); // icon and its highlight

        if (text.isEmpty())
            return; // a picture alone, as on the icon page
        const QRect icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
        const QFontMetrics metrics(opt.font);
        const bool under = labels == Labels::Under;
        const QRect area =
            under ? QRect(opt.rect.left(), icon.bottom() + 3, opt.rect.width(), opt.rect.height())
                  : QRect(icon.right() + kLabelGap, opt.rect.top(),
                          opt.rect.right() - icon.right() - kLabelGap, opt.rect.height());
        const int width = std::max(8, area.width() - 6);
        const LaidOutLabel& laidOut = laidOutLabel(text, opt.font, width);
        const QStringList& lines = laidOut.lines;
        if (lines.isEmpty())
            return;
        const int widest = laidOut.widest;
        const int height = int(lines.size()) * metrics.height() + 2;
        const QRect label = under ? QRect(area.center().x() - widest / 2 - 2, area.top(), widest + 4, height)
                                  : QRect(area.left(), area.center().y() - height / 2, widest + 4, height);
        painter->save();
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        const QPalette::ColorGroup group =
            opt.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        if (selected)
            painter->fillRect(label, opt.palette.brush(group, QPalette::Highlight));
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int top = label.top() + 1 + int(i) * metrics.height();
            if (under)
                painter->drawText(QRect(opt.rect.left(), top, opt.rect.width(), metrics.height()),
                                  Qt::AlignHCenter | Qt::AlignTop, lines[i]);
            else
                painter->drawText(QRect(label.left() + 2, top, area.width(), metrics.height()),
                                  Qt::AlignLeft | Qt::AlignTop, lines[i]);
        }
        if (focused && selected) {
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(opt);
            frame.rect = label;
            frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            frame.backgroundColor = opt.palette.color(group, QPalette::Highlight);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
        }
        painter->restore();
    }

    // The gap between a small icon and its label.
    static constexpr int kLabelGap = 4;

    struct LaidOutLabel {
        QStringList lines;
        int widest = 0;
    };

    // A label's lines as laid out the last time, by text, font and width: a repaint of the list (a
    // form closing uncovers it) lays out no text again.
    const LaidOutLabel& laidOutLabel(const QString& text, const QFont& font, int width) const
    {
        LabelKey key{text, font, width};
        if (const auto found = m_laidOut.constFind(key); found != m_laidOut.constEnd())
            return *found;
        // Names and widths are few; a list fed ever new texts starts afresh now and then.
        if (m_laidOut.size() >= 1024)
            m_laidOut.clear();
        LaidOutLabel made{labelLines(text, font, width), 0};
        const QFontMetrics metrics(font);
        for (const QString& line : made.lines)
            made.widest = std::max(made.widest, metrics.horizontalAdvance(line));
        return *m_laidOut.insert(std::move(key), std::move(made));
    }

    static QStringList labelLines(const QString& text, const QFont& font, int width)
    {
        const QFontMetrics metrics(font);
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        if (first.isValid())
            first.setLineWidth(width);
        layout.endLayout();
        if (!first.isValid())
            return {};
        const QString head = text.left(first.textLength()).trimmed();
        const QString rest = text.mid(first.textLength()).trimmed();
        QStringList lines{metrics.elidedText(head, Qt::ElideRight, width)};
        if (!rest.isEmpty())
            lines << secondLine(rest, metrics, width);
        return lines;
    }

    // The second line, cut where it must be before a closing "(...)": names that differ only
    // there ("Corrected Sodium (Protein)", "(Lipids)", "(Glucose)") stay apart.
    static QString secondLine(const QString& rest, const QFontMetrics& metrics, int width)
    {
        if (metrics.horizontalAdvance(rest) <= width)
            return rest;
        const qsizetype open = rest.lastIndexOf(QLatin1Char('('));
        if (open > 0 && rest.endsWith(QLatin1Char(')'))) {
            const QString tail = rest.mid(open);
            const int room = width - metrics.horizontalAdvance(QLatin1Char(' ') + tail);
            const QString before = metrics.elidedText(rest.left(open).trimmed(), Qt::ElideRight, room);
            if (!before.isEmpty() && room > 0)
                return before + QLatin1Char(' ') + tail;
            if (metrics.horizontalAdvance(QChar(0x2026) + tail) <= width)
                return QChar(0x2026) + tail;
        }
        return metrics.elidedText(rest, Qt::ElideRight, width);
    }

    // True when `text` wraps into at most two lines of `width` without anything cut.
    static bool fitsTwoLines(const QString& text, const QFont& font, int width)
    {
        const QStringList lines = labelLines(text, font, width);
        return lines.join(QLatin1Char(' ')) == text.simplified();
    }

private:
    struct LabelKey {
        QString text;
        QFont font;
        int width = 0;
        bool operator==(const LabelKey&) const = default;
        friend size_t qHash(const LabelKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.width);
        }
    };
    mutable QHash<LabelKey, LaidOutLabel> m_laidOut;
};

using TapListView = ReportingView<QListView>;
using TapTreeView = ReportingView<QTreeView>;

} // namespace

namespace {

// The model as the icon and list styles show it: the first column alone.
class FirstColumn : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return sourceModel() && !parent.isValid() ? std::min(1, sourceModel()->columnCount()) : 0;
    }
};

} // namespace

ListControl::ListControl(QWidget* parent)
    : QWidget(parent)
    , m_model(new ListModel)
{
    m_model->setParent(this);

    auto* listView = new TapListView(this);
    m_listView = listView;
    // The icon and list styles show one column: a screen reader counts one item per calculator,
    // not one per column of the report.
    m_listModel = new FirstColumn(this);
    m_listModel->setSourceModel(m_model);
    m_listView->setModel(m_listModel);
    m_iconLabels = new IconLabelDelegate(m_listView);
    m_listView->setItemDelegate(m_iconLabels);
    m_listView->installEventFilter(this);
    // One selection for every style, so switching styles keeps it: over the whole model, taken by
    // the report view when it is first shown, and followed both ways by the list view's own.
    m_selection = new QItemSelectionModel(m_model, this);
    QItemSelectionModel* list = m_listView->selectionModel();
    const auto follow = [this](QItemSelectionModel* from, QItemSelectionModel* to, auto mapRow) {
        connect(from, &QItemSelectionModel::currentChanged, this, [this, to, mapRow](const QModelIndex& now) {
            if (m_followingSelection)
                return;
            const QScopedValueRollback<bool> guard(m_followingSelection, true);
            to->setCurrentIndex(mapRow(now.isValid() ? now.row() : -1), QItemSelectionModel::NoUpdate);
        });
        connect(from, &QItemSelectionModel::selectionChanged, this, [this, from, to, mapRow] {
            if (m_followingSelection)
                return;
            const QScopedValueRollback<bool> guard(m_followingSelection, true);
            QItemSelection rows;
            for (const QModelIndex& index : from->selectedRows())
                rows.select(mapRow(index.row()), mapRow(index.row()));
            to->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        });
    };
    follow(m_selection, list, [this](int row) { return m_listModel->index(row, 0); });
    follow(list, m_selection, [this](int row) { return m_model->index(row, 0); });
    configureView(listView);
    connect(m_selection, &QItemSelectionModel::selectionChanged, this, &ListControl::trackSelectionMark);
    // The icon styles size their cells to the names they show.
    const auto refit = [this] {
        if (m_style != ListViewStyle::Report)
            fitCells();
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, refit);
    connect(m_model, &QAbstractItemModel::modelReset, this, refit);

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_listView);
    setFocusProxy(m_listView);
    setStyle(ListViewStyle::LargeIcon);
}

template <class View> void ListControl::configureView(View* view)
{
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->onTap = [this, view](const QPoint& viewportPoint) {
        emit tapped(view->viewport()->mapTo(this, viewportPoint));
    };
    view->onReturn = [this] { emit returnPressed(); };
    view->onContextMenu = [this](const QPoint& global) { emit contextMenuRequested(global); };
    view->keyFilter = m_keyFilter;
}

// The report view is made when the report style is first chosen: the default style is large icons,
// and a tree view with its header is a good part of the list's start-up.
QTreeView* ListControl::reportView()
{
    if (m_reportView)
        return m_reportView;
    auto* reportView = new TapTreeView(this);
    m_reportView = reportView;
    m_reportView->setModel(m_model);
    QItemSelectionModel* ownSelection = m_reportView->selectionModel();
    m_reportView->setSelectionModel(m_selection);
    delete ownSelection;
    m_reportView->setRootIsDecorated(false);
    m_reportView->setItemsExpandable(false);
    m_reportView->setUniformRowHeights(true);
    m_reportView->setAllColumnsShowFocus(true);
    m_reportView->setIconSize(QSize(16, 16));
    m_reportView->setTextElideMode(Qt::ElideRight);
    QHeaderView* header = m_reportView->header();
    header->setStretchLastSection(false);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    for (int c = 0; c < int(m_model->m_columns.size()); ++c)
        header->resizeSection(c, m_model->m_columns[std::size_t(c)].width);
    sizeReportColumns();
    connect(header, &QHeaderView::sectionClicked, this, &ListControl::columnClicked);
    configureView(reportView);
    m_reportView->setAccessibleName(m_listView->accessibleName());
    m_stack->addWidget(m_reportView);
    return m_reportView;
}

ListControl::~ListControl() = default;

void ListControl::setStyle(ListViewStyle style)
{
    const bool hadFocus = currentView()->hasFocus();
    m_style = style;
    m_model->setLargeIcons(style == ListViewStyle::LargeIcon);
    arrangeListView();
    QAbstractItemView* shown =
        style == ListViewStyle::Report ? static_cast<QAbstractItemView*>(reportView()) : m_listView;
    m_stack->setCurrentWidget(shown);
    setFocusProxy(shown);
    if (hadFocus)
        shown->setFocus();
    if (m_selectionMark.isValid())
        shown->scrollTo(viewIndex(shown, m_selectionMark.row()));
}

void ListControl::arrangeListView()
{
    // setViewMode resets flow, wrapping and movement, so it comes first.
    switch (m_style) {
    case ListViewStyle::LargeIcon:
        m_listView->setViewMode(QListView::IconMode);
        m_listView->setIconSize(QSize(48, 48));
        m_listView->setSpacing(0);
        m_listView->setWordWrap(true);
        m_listView->setFlow(QListView::LeftToRight);
        break;
    case ListViewStyle::SmallIcon:
        m_listView->setViewMode(QListView::ListMode);
        m_listView->setIconSize(QSize(16, 16));
        m_listView->setSpacing(0);
        m_listView->setWordWrap(false);
        m_listView->setFlow(QListView::LeftToRight);
        break;
    case ListViewStyle::List:
    case ListViewStyle::Report:
        m_listView->setViewMode(QListView::ListMode);
        m_listView->setIconSize(QSize(16, 16));
        m_listView->setSpacing(0);
        m_listView->setWordWrap(false);
        m_listView->setFlow(QListView::TopToBottom);
        break;
    }
    m_listView->setWrapping(true);
    m_listView->setMovement(QListView::Static);
    // Re-arranges the icons whenever the control changes size.
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setUniformItemSizes(m_style != ListViewStyle::LargeIcon);
    // Rows of a list are told apart by their shading, which the small icons' cells do not have.
    m_listView->setAlternatingRowColors(m_style == ListViewStyle::List);
    static_cast<IconLabelDelegate*>(m_iconLabels)->labels = m_style == ListViewStyle::LargeIcon
                                                                ? IconLabelDelegate::Labels::Under
                                                                : IconLabelDelegate::Labels::Beside;
    m_listView->setTextElideMode(Qt::ElideRight);
    fitCells();
    m_listView->doItemsLayout();
}

void ListControl::fitCells()
{
    // The icon styles scroll up and down: their cells leave room for the scroll bar whether it shows
    // yet or not, so that showing it never pushes the last cell of a row onto the next.
    const int full = m_listView->width() - 2 * m_listView->frameWidth();
    const int scrollBar = m_listView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listView);
    // Qt wraps a row once it reaches the last pixel, hence the one taken off.
    const int width = (m_style == ListViewStyle::List ? full : full - scrollBar) - 1;
    QSize cell;
    switch (m_style) {
    case ListViewStyle::LargeIcon: {
        // Wide enough that a name's closing "(...)" shows whole on its second line.
        int least = kMinimumIconCellWidth;
        for (int row = 0; row < m_model->rowCount(); ++row)
            least = std::max(least, closingPartWidth(m_model->text(row, 0)));
        // Never fewer than two columns where two of the least width fit: a long "(...)" is cut.
        least = std::min(least, width >= 2 * kMinimumIconCellWidth ? width / 2 : std::max(1, width));
        const int columns = std::max(1, width / least);
        cell = QSize(std::max(least, width / columns),
                     m_model->m_provider ? kIconCellHeight : kPictureCellHeight);
        break;
    }
    case ListViewStyle::SmallIcon:
    case ListViewStyle::List: {
        // Names are shown whole: the cells are as wide as the longest name needs on two lines (as
        // far as the list is wide), and two lines tall when a name needs the second.
        const int besideIcon = 16 + 2 * IconLabelDelegate::kLabelGap + 8;
        const int text = twoLineTextWidth(std::max(8, width - besideIcon));
        const int needed = std::min(std::max(kMinimumSmallCellWidth, besideIcon + text), std::max(1, width));
        // A list is one column of rows; small icons stand side by side as far as the width goes.
        const int columns = m_style == ListViewStyle::List ? 1 : std::max(1, width / needed);
        const int cellWidth = std::max(needed, width / columns);
        const QFontMetrics metrics(m_listView->font());
        bool twoLines = false;
        for (int row = 0; row < m_model->rowCount() && !twoLines; ++row)
            twoLines = metrics.horizontalAdvance(m_model->text(row, 0)) > cellWidth - besideIcon;
        cell = QSize(cellWidth,
                     twoLines ? std::max(kSmallCellHeight, 2 * metrics.height() + 6) : kSmallCellHeight);
        break;
    }
    case ListViewStyle::Report:
        break;
    }
    const QSize hint = cell.isValid() ? cell - QSize(2, 2) : QSize();
    if (m_listView->gridSize() == cell && m_model->m_cellHint == hint)
        return;
    m_model->m_cellHint = hint;
    m_listView->setGridSize(cell);
    m_model->refreshPictures();
}

QStringList ListControl::labelLines(const QString& text, const QFont& font, int width)
{
    return IconLabelDelegate::labelLines(text, font, width);
}

int ListControl::closingPartWidth(const QString& name)
{
    auto known = m_closingWidths.constFind(name);
    if (known == m_closingWidths.constEnd()) {
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        const int width =
            open > 0 && name.endsWith(QLatin1Char(')'))
                ? QFontMetrics(m_listView->font()).horizontalAdvance(QChar(0x2026) + name.mid(open)) + 8
                : 0;
        known = m_closingWidths.insert(name, width);
    }
    return *known;
}

int ListControl::twoLineTextWidth(int limit)
{
    const QFont font = m_listView->font();
    int widest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString text = m_model->text(row, 0);
        auto known = m_twoLineWidths.constFind(text);
        if (known == m_twoLineWidths.constEnd()) {
            // From half the text's length upwards, until the second line takes the rest whole.
            const int full = QFontMetrics(font).horizontalAdvance(text) + 2;
            int w = std::max(8, full / 2);
            while (w < full && !IconLabelDelegate::fitsTwoLines(text, font, w))
                w += 4;
            known = m_twoLineWidths.insert(text, std::min(w, full));
        }
        widest = std::max(widest, known.value());
    }
    return std::min(widest, limit);
}

bool ListControl::eventFilter(QObject* watched, QEvent* event)
{
    // The icons are re-arranged to the new width; the cells widen or narrow with it.
    if (watched == m_listView && event->type() == QEvent::Resize && m_style != ListViewStyle::Report)
        fitCells();
    if (watched == m_listView && event->type() == QEvent::FontChange) {
        m_twoLineWidths.clear();
        m_closingWidths.clear();
        fitCells();
    }
    return QWidget::eventFilter(watched, event);
}

void ListControl::setImageLists(const ImageList& large, const ImageList& small)
{
    m_model->m_large = large;
    m_model->m_small = small;
    m_model->refreshPictures();
}

const ImageList& ListControl::largeImageList() const
{
    return m_model->m_large;
}

const ImageList& ListControl::smallImageList() const
{
    return m_model->m_small;
}

void ListControl::setTextProvider(TextProvider provider)
{
    m_model->m_provider = std::move(provider);
    m_twoLineWidths.clear();
    m_closingWidths.clear();
}

void ListControl::setToolTipProvider(ToolTipProvider provider)
{
    m_model->m_toolTips = std::move(provider);
}

void ListControl::setKeyFilter(KeyFilter filter)
{
    static_cast<TapListView*>(m_listView)->keyFilter = filter;
    if (m_reportView)
        static_cast<TapTreeView*>(m_reportView)->keyFilter = filter;
    m_keyFilter = std::move(filter);
}

int ListControl::insertColumn(int column, const QString& heading, int width, Qt::Alignment alignment)
{
    const int at = m_model->addColumn(column, {heading, width, alignment});
    if (m_reportView) {
        for (int c = 0; c < int(m_model->m_columns.size()); ++c)
            m_reportView->header()->resizeSection(c, m_model->m_columns[std::size_t(c)].width);
        sizeReportColumns();
    }
    return at;
}

void ListControl::setColumnsSizedToContents(int count)
{
    m_sizedColumns = std::max(0, count);
    if (m_reportView)
        sizeReportColumns();
}

void ListControl::sizeReportColumns()
{
    // The header measures every row's text of the column as it lays out: the names and systems
    // are never cut, and follow a changed catalogue.
    QHeaderView* header = m_reportView->header();
    for (int c = 0; c < std::min(m_sizedColumns, int(m_model->m_columns.size())); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

int ListControl::columnCount() const
{
    return int(m_model->m_columns.size());
}

int ListControl::columnWidth(int column) const
{
    if (!m_reportView)
        return column >= 0 && column < columnCount() ? m_model->m_columns[std::size_t(column)].width : 0;
    return m_reportView->header()->sectionSize(column);
}

QString ListControl::columnHeading(int column) const
{
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

int ListControl::insertItem(int image, quintptr itemData)
{
    return m_model->append({image, itemData});
}

void ListControl::deleteAllItems()
{
    m_model->clear();
    m_selectionMark = QPersistentModelIndex();
}

int ListControl::itemCount() const
{
    return m_model->rowCount();
}

quintptr ListControl::itemData(int row) const
{
    return row >= 0 && row < itemCount() ? m_model->m_items[std::size_t(row)].data : 0;
}

int ListControl::itemImage(int row) const
{
    return row >= 0 && row < itemCount() ? m_model->m_items[std::size_t(row)].image : -1;
}

QString ListControl::itemText(int row, int column) const
{
    return row >= 0 && row < itemCount() ? m_model->text(row, column) : QString();
}

void ListControl::sortItems(const Comparator& compare)
{
    m_model->sortBy(compare);
}

int ListControl::hitTest(const QPoint& point) const
{
    QAbstractItemView* view = currentView();
    const QPoint inViewport = view->viewport()->mapFrom(this, point);
    if (!view->viewport()->rect().contains(inViewport))
        return -1;
    const QModelIndex index = view->indexAt(inViewport);
    return index.isValid() ? index.row() : -1;
}

QRect ListControl::itemRect(int row) const
{
    if (row < 0 || row >= itemCount())
        return {};
    QAbstractItemView* view = currentView();
    const QRect r = view->visualRect(viewIndex(view, row));
    if (r.isEmpty())
        return {};
    return QRect(view->viewport()->mapTo(this, r.topLeft()), r.size());
}

int ListControl::selectionMark() const
{
    return m_selectionMark.isValid() ? m_selectionMark.row() : -1;
}

void ListControl::setSelectionMark(int row)
{
    m_selectionMark = row >= 0 && row < itemCount() ? QPersistentModelIndex(m_model->index(row, 0))
                                                    : QPersistentModelIndex();
}

void ListControl::selectItem(int row)
{
    if (row < 0 || row >= itemCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> ListControl::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_selection->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ListControl::ensureVisible(int row)
{
    if (row >= 0 && row < itemCount())
        currentView()->scrollTo(viewIndex(currentView(), row));
}

QModelIndex ListControl::viewIndex(const QAbstractItemView* view, int row) const
{
    return view == m_listView ? m_listModel->index(row, 0) : m_model->index(row, 0);
}

QAbstractItemView* ListControl::currentView() const
{
    return m_style == ListViewStyle::Report ? static_cast<QAbstractItemView*>(m_reportView) : m_listView;
}

void ListControl::trackSelectionMark()
{
    const QModelIndexList rows = m_selection->selectedRows();
    // The mark stays on the last item selected; clearing the selection leaves it where it was.
    if (!rows.isEmpty())
        m_selectionMark = QPersistentModelIndex(rows.back());
}

} // namespace platform
