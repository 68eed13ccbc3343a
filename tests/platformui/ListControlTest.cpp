#include "platform/ui/ListControl.h"

#include "tests/common/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTreeView>
#include <gtest/gtest.h>

using platform::ImageList;
using platform::ListControl;
using platform::ListViewStyle;

namespace {

struct Row {
    QString name;
    QString kind;
};

// A control over a few rows of texts, with a one-colour picture per image index.
class ListControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows = {{QStringLiteral("beta"), QStringLiteral("2")},
                {QStringLiteral("Alpha"), QStringLiteral("1")},
                {QStringLiteral("gamma"), QStringLiteral("1")},
                {QStringLiteral("alpha"), QStringLiteral("3")}};
        list.resize(240, 268);
        list.setTextProvider([this](quintptr data, int column) {
            ++requests;
            const Row& r = rows[std::size_t(data)];
            return column == 0 ? r.name : column == 1 ? r.kind : QString();
        });
        list.insertColumn(0, QStringLiteral("Name"), 120);
        list.insertColumn(1, QStringLiteral("Kind"), 60);
        for (std::size_t i = 0; i < rows.size(); ++i)
            list.insertItem(int(i), quintptr(i));
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    static ImageList strip(int width, int count, QRgb colour)
    {
        QImage image(width * count, width, QImage::Format_RGB32);
        image.fill(colour);
        return ImageList::fromStrip(image, width);
    }

    void sortByName()
    {
        list.sortItems([this](quintptr a, quintptr b) {
            return QString::compare(rows[std::size_t(a)].name, rows[std::size_t(b)].name,
                                    Qt::CaseInsensitive);
        });
    }

    QStringList shownNames() const
    {
        QStringList names;
        for (int r = 0; r < list.itemCount(); ++r)
            names << list.itemText(r, 0);
        return names;
    }

    std::vector<Row> rows;
    int requests = 0;
    ListControl list;
};

TEST_F(ListControlTest, EachStyleShowsItsViewAndPictureSize)
{
    list.setImageLists(strip(48, 4, qRgb(255, 0, 0)), strip(16, 4, qRgb(0, 0, 255)));
    struct Case {
        ListViewStyle style;
        bool report;
        int pictureWidth;
    };
    for (const Case& c : {Case{ListViewStyle::LargeIcon, false, 48}, Case{ListViewStyle::Report, true, 16},
                          Case{ListViewStyle::SmallIcon, false, 16}, Case{ListViewStyle::List, false, 16}}) {
        list.setStyle(c.style);
        QAbstractItemView* view = list.currentView();
        EXPECT_EQ(qobject_cast<QTreeView*>(view) != nullptr, c.report) << int(c.style);
        EXPECT_TRUE(view->isVisible());
        const QPixmap picture = view->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
        EXPECT_EQ(picture.width(), c.pictureWidth) << int(c.style);
    }
    auto* icons = qobject_cast<QListView*>(list.currentView());
    list.setStyle(ListViewStyle::LargeIcon);
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->viewMode(), QListView::IconMode);
    list.setStyle(ListViewStyle::List);
    EXPECT_EQ(icons->viewMode(), QListView::ListMode);
    EXPECT_EQ(icons->flow(), QListView::TopToBottom);
}

TEST_F(ListControlTest, AnImageIndexWithoutAPictureShowsNone)
{
    list.setImageLists(strip(48, 2, qRgb(255, 0, 0)), strip(16, 2, qRgb(0, 0, 255)));
    const QModelIndex third = list.currentView()->model()->index(2, 0);
    EXPECT_FALSE(third.data(Qt::DecorationRole).isValid());
    EXPECT_TRUE(list.currentView()->model()->index(1, 0).data(Qt::DecorationRole).isValid());
}

TEST_F(ListControlTest, TextsAreAskedForAndCutToTheBuffer)
{
    rows[0].name = QString(400, QLatin1Char('x'));
    requests = 0;
    EXPECT_EQ(list.itemText(0, 0).size(), ListControl::TextCapacity);
    EXPECT_GT(requests, 0);
    // A changed text shows on the next request, without touching the items.
    rows[1].name = QStringLiteral("changed");
    EXPECT_EQ(list.itemText(1, 0), QStringLiteral("changed"));
}

TEST_F(ListControlTest, SortIsStableIgnoresCaseAndCarriesTheSelectionMark)
{
    list.selectItem(0); // "beta"
    ASSERT_EQ(list.selectionMark(), 0);
    sortByName();
    EXPECT_EQ(shownNames(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"),
                                         QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(list.selectionMark(), 2);
    EXPECT_EQ(list.selectedRows(), QList<int>{2});
    // Switching the style keeps order and selection.
    list.setStyle(ListViewStyle::Report);
    EXPECT_EQ(shownNames().front(), QStringLiteral("Alpha"));
    EXPECT_EQ(list.selectionMark(), 2);
}

TEST_F(ListControlTest, DeletingTheItemsClearsTheSelectionMark)
{
    list.selectItem(1);
    list.deleteAllItems();
    EXPECT_EQ(list.itemCount(), 0);
    EXPECT_EQ(list.selectionMark(), -1);
}

class ListControlStyles : public ListControlTest, public ::testing::WithParamInterface<ListViewStyle> {};

TEST_P(ListControlStyles, ATapOnAnItemHitsItAndEmptySpaceHitsNothing)
{
    list.setStyle(GetParam());
    QApplication::processEvents();
    QSignalSpy taps(&list, &ListControl::tapped);
    const QRect item = list.itemRect(3);
    ASSERT_FALSE(item.isEmpty());
    QWidget* viewport = list.currentView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&list, item.center()));
    ASSERT_EQ(taps.count(), 1);
    EXPECT_EQ(list.hitTest(taps.front().front().toPoint()), 3);
    EXPECT_EQ(list.selectionMark(), 3);
    EXPECT_EQ(list.hitTest(QPoint(list.width() - 3, list.height() - 3)), -1);
    EXPECT_EQ(list.hitTest(QPoint(-5, 10)), -1);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListControlStyles,
                         ::testing::Values(ListViewStyle::LargeIcon, ListViewStyle::Report,
                                           ListViewStyle::SmallIcon, ListViewStyle::List),
                         [](const auto& info) {
                             switch (info.param) {
                             case ListViewStyle::LargeIcon:
                                 return std::string("LargeIcon");
                             case ListViewStyle::Report:
                                 return std::string("Report");
                             case ListViewStyle::SmallIcon:
                                 return std::string("SmallIcon");
                             case ListViewStyle::List:
                                 return std::string("List");
                             }
                             return std::string("Unknown");
                         });

TEST_F(ListControlTest, EnterAndTheContextMenuAreReported)
{
    QSignalSpy enter(&list, &ListControl::returnPressed);
    QSignalSpy menu(&list, &ListControl::contextMenuRequested);
    QTest::keyClick(list.currentView(), Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    QWidget* viewport = list.currentView()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.front().front().toPoint(), viewport->mapToGlobal(QPoint(5, 5)));
}

// On a touch screen the context menu comes from resting a finger on an item; the release that
// ends the hold opens nothing.
TEST_F(ListControlTest, TapAndHoldAsksForTheContextMenuInsteadOfATap)
{
    QSignalSpy menu(&list, &ListControl::contextMenuRequested);
    QSignalSpy taps(&list, &ListControl::tapped);
    QWidget* viewport = list.currentView()->viewport();
    const QPoint point = viewport->mapFrom(&list, list.itemRect(2).center());
    QTest::mousePress(viewport, Qt::LeftButton, {}, point);
    ASSERT_TRUE(menu.wait(3000));
    EXPECT_EQ(menu.front().front().toPoint(), viewport->mapToGlobal(point));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
    EXPECT_EQ(taps.count(), 0);

    // A short tap afterwards is a tap again, and asks for no menu.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    EXPECT_EQ(taps.count(), 1);
    QTest::qWait(800);
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(ListControlTest, ColumnsHaveTheirHeadingsAndWidths)
{
    ASSERT_EQ(list.columnCount(), 2);
    EXPECT_EQ(list.columnHeading(1), QStringLiteral("Kind"));
    EXPECT_EQ(list.columnWidth(0), 120);
    EXPECT_EQ(list.columnWidth(1), 60);
    QSignalSpy clicks(&list, &ListControl::columnClicked);
    list.setStyle(ListViewStyle::Report);
    auto* report = qobject_cast<QTreeView*>(list.currentView());
    ASSERT_TRUE(report);
    QApplication::processEvents();
    QHeaderView* header = report->header();
    EXPECT_EQ(header->sectionSize(0), 120) << "the widths given before the report view was made";
    EXPECT_EQ(list.columnWidth(1), 60);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, 5));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.front().front().toInt(), 1);
}

// Labels are laid out once and kept by text, font and width: a list painted from kept lines has the
// pixels of a new list laying them out for the first time, after its names changed too.
TEST(ListControlLabels, APaintFromTheKeptLinesHasTheSamePixels)
{
    const QStringList before{QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
                             QStringLiteral("Body Mass Index"), QStringLiteral("QTc"),
                             QStringLiteral("Corrected Sodium (Glucose)")};
    const QStringList after{QStringLiteral("Corrected Sodium (Glucose)"), QStringLiteral("Body Mass Index"),
                            QStringLiteral("Fractional Excretion of Sodium"), QStringLiteral("QTc")};
    const auto makeList = [](ListControl& list, const QStringList* const& names, ListViewStyle style) {
        list.resize(240, 268);
        list.setTextProvider([&names](quintptr data, int) { return (*names)[qsizetype(data)]; });
        for (qsizetype i = 0; i < names->size(); ++i)
            list.insertItem(-1, quintptr(i));
        list.setStyle(style);
        // A list that has been painted shows its scroll bar as it settles; that is not what is compared.
        list.currentView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.currentView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.selectItem(1);
    };
    for (const ListViewStyle style :
         {ListViewStyle::LargeIcon, ListViewStyle::SmallIcon, ListViewStyle::List}) {
        SCOPED_TRACE(int(style));
        const QStringList* shown = &before;
        ListControl kept;
        makeList(kept, shown, style);
        const QImage first = kept.grab().toImage();
        EXPECT_EQ(kept.grab().toImage(), first) << "painted again from the kept lines";
        // As the owner does when its names change: the items are put in again.
        shown = &after;
        kept.deleteAllItems();
        for (qsizetype i = 0; i < after.size(); ++i)
            kept.insertItem(-1, quintptr(i));
        kept.selectItem(1);
        const QStringList* const fixed = &after;
        ListControl fresh;
        makeList(fresh, fixed, style);
        EXPECT_EQ(kept.grab().toImage(), fresh.grab().toImage());
    }
}

// A window opening over the list takes its focus and makes it inactive; as it closes both come
// back. The list repaints only the item whose focus frame comes and goes, so what is on the screen
// (the window's backing store) must be what painting the whole list gives, and the frame must show.
TEST_F(ListControlTest, LosingAndRegainingTheFocusShowsWhatAWholePaintShows)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "reads the window's backing store through the offscreen screen";
    const auto onScreen = [this] { return list.screen()->grabWindow(list.winId()).toImage(); };
    const auto wholePaint = [this] { return list.grab().toImage(); };
    for (const ListViewStyle style :
         {ListViewStyle::LargeIcon, ListViewStyle::SmallIcon, ListViewStyle::List, ListViewStyle::Report}) {
        SCOPED_TRACE(int(style));
        list.setStyle(style);
        list.selectItem(2);
        list.activateWindow();
        list.currentView()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        QCoreApplication::processEvents();
        const QImage focused = onScreen();
        EXPECT_EQ(focused, wholePaint());

        QWidget over;
        over.resize(100, 100);
        over.show();
        over.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
        ASSERT_FALSE(list.currentView()->hasFocus());
        QCoreApplication::processEvents();
        const QImage unfocused = onScreen();
        EXPECT_EQ(unfocused, wholePaint());
        if (style != ListViewStyle::Report) { // the style draws no focus frame in a report's rows
            EXPECT_NE(unfocused, focused) << "the focus frame went";
        }

        over.close();
        list.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        ASSERT_TRUE(list.currentView()->hasFocus());
        QCoreApplication::processEvents();
        EXPECT_EQ(onScreen(), wholePaint());
        EXPECT_EQ(onScreen(), focused) << "the focus frame came back";
    }
}

// The report view is made when that style is first chosen: it takes over the selection, the key
// filter and the signals of the icon view.
TEST_F(ListControlTest, TheReportViewMadeLaterSharesTheSelectionKeysAndSignals)
{
    int filtered = 0;
    list.setKeyFilter([&filtered](QKeyEvent* event) {
        filtered += event->key() == Qt::Key_F5;
        return event->key() == Qt::Key_F5;
    });
    list.selectItem(2);
    list.setStyle(ListViewStyle::Report);
    ASSERT_TRUE(qobject_cast<QTreeView*>(list.currentView()));
    EXPECT_EQ(list.selectedRows(), QList<int>{2});
    ASSERT_TRUE(list.currentView()->selectionModel());
    EXPECT_TRUE(list.currentView()->selectionModel()->isRowSelected(2, {})) << "shown selected";
    EXPECT_EQ(list.selectionMark(), 2);
    QSignalSpy enter(&list, &ListControl::returnPressed);
    QTest::keyClick(list.currentView(), Qt::Key_F5);
    QTest::keyClick(list.currentView(), Qt::Key_Return);
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(enter.count(), 1);
    list.selectItem(1);
    list.setStyle(ListViewStyle::LargeIcon);
    EXPECT_EQ(list.selectedRows(), QList<int>{1});
    EXPECT_EQ(list.selectionMark(), 1);
}

// The small styles show every name whole: on one line where it fits, else on two, never cut.
class ListControlWholeNames : public ::testing::TestWithParam<ListViewStyle> {};

TEST_P(ListControlWholeNames, EveryNameFitsItsCellInTwoLines)
{
    const QStringList names = {
        QStringLiteral("QTc"), QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
        QStringLiteral("Corrected Sodium (Protein)"), QStringLiteral("GFR (Levey 6 Variable Equation)")};
    ListControl list;
    list.resize(240, 268);
    list.setTextProvider([&names](quintptr data, int) { return names[qsizetype(data)]; });
    list.setStyle(GetParam());
    for (qsizetype i = 0; i < names.size(); ++i)
        list.insertItem(0, quintptr(i));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();

    const QFont font = list.currentView()->font();
    const QFontMetrics metrics(font);
    for (int row = 0; row < list.itemCount(); ++row) {
        const QRect cell = list.itemRect(row);
        ASSERT_FALSE(cell.isEmpty()) << row;
        // What is left of the cell beside a 16-pixel picture and its margins.
        const int textWidth = cell.width() - 16 - 14;
        QTextLayout layout(names[row], font);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            ++lines;
        }
        layout.endLayout();
        EXPECT_LE(lines, 2) << names[row].toStdString() << " in " << textWidth << " pixels";
        EXPECT_GE(cell.height(), lines * metrics.height()) << names[row].toStdString();
    }
}

// Under large icons a long name is cut on its second line, but never in what tells it from its
// neighbours: the closing "(...)" stays whole.
TEST_F(ListControlTest, LargeIconNamesKeepWhatTellsThemApart)
{
    const QStringList names = {
        QStringLiteral("Corrected Sodium (Protein)"), QStringLiteral("Corrected Sodium (Lipids)"),
        QStringLiteral("Corrected Sodium (Glucose)"), QStringLiteral("Creatinine Clearance (Measured)"),
        QStringLiteral("Estimated Clearance of Creatinine (Cockroft)")};
    ListControl list;
    list.resize(240, 268);
    list.setTextProvider([&names](quintptr data, int) { return names[qsizetype(data)]; });
    list.setStyle(ListViewStyle::LargeIcon);
    for (qsizetype i = 0; i < names.size(); ++i)
        list.insertItem(int(i), quintptr(i));
    list.show();
    QApplication::processEvents();
    const QFont font = list.currentView()->font();
    const QFontMetrics metrics(font);
    QStringList shown;
    for (int row = 0; row < list.itemCount(); ++row) {
        const int width = list.itemRect(row).width() - 6;
        const QStringList lines = ListControl::labelLines(names[row], font, width);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_LE(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
        const QString tail = names[row].mid(names[row].lastIndexOf(QLatin1Char('(')));
        EXPECT_TRUE(lines.last().endsWith(tail)) << lines.join(QLatin1Char('|')).toStdString();
        shown << lines.join(QLatin1Char('|'));
    }
    shown.removeDuplicates();
    EXPECT_EQ(shown.size(), names.size()) << shown.join(QStringLiteral(", ")).toStdString();
}

// The report's name and system columns are as wide as their longest text.
TEST_F(ListControlTest, ReportColumnsSizedToTheirTexts)
{
    const QStringList names = {QStringLiteral("QTc"),
                               QStringLiteral("Estimated Clearance of Creatinine (Cockroft)")};
    ListControl list;
    list.resize(240, 268);
    list.setTextProvider([&names](quintptr data, int column) {
        return column == 0   ? names[qsizetype(data)]
               : column == 1 ? QStringLiteral("Calcium metabolism")
                             : QString();
    });
    list.insertColumn(0, QStringLiteral("Formula"), 40);
    list.insertColumn(1, QStringLiteral("System"), 30);
    list.insertColumn(2, QStringLiteral("Comment"), 30);
    list.setColumnsSizedToContents(2);
    for (qsizetype i = 0; i < names.size(); ++i)
        list.insertItem(0, quintptr(i));
    list.setStyle(ListViewStyle::Report);
    list.show();
    QApplication::processEvents();
    const QFontMetrics metrics(list.currentView()->font());
    EXPECT_GE(list.columnWidth(0), metrics.horizontalAdvance(names[1]));
    EXPECT_GE(list.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("Calcium metabolism")));
    EXPECT_EQ(list.columnWidth(2), 30);
}

INSTANTIATE_TEST_SUITE_P(SmallStyles, ListControlWholeNames,
                         ::testing::Values(ListViewStyle::SmallIcon, ListViewStyle::List),
                         [](const auto& info) {
                             return std::string(info.param == ListViewStyle::SmallIcon ? "SmallIcon"
                                                                                       : "List");
                         });

TEST_F(ListControlTest, TooltipsComeFromTheOwnerWhenItGivesThem)
{
    const QModelIndex first = list.currentView()->model()->index(0, 0);
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), QStringLiteral("beta"));
    list.setToolTipProvider(
        [this](quintptr data) { return rows[std::size_t(data)].name + QStringLiteral(" tip"); });
    EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), QStringLiteral("beta tip"));
}

} // namespace
