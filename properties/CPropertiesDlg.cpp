#include "properties/CPropertiesDlg.h"

#include "skins/ProgramDialog.h"

using platform::CGridCellCombo;
using platform::Notify;

namespace {

constexpr int kNameRow = 1;
constexpr int kTypeRow = 2;
constexpr int kCommentRow = 3;
constexpr int kFavoriteRow = 4;
constexpr int kValueColumn = 1;

} // namespace

CPropertiesDlg::CPropertiesDlg()
    : PropertyPage(ProgramDialogTemplate(kDialogId))
    , grid(0, 0, 0, 0)
{
    setObjectName(QStringLiteral("propertiesPage"));
    grid.setObjectName(QStringLiteral("propertiesGrid"));
    bindControl(kGrid, &grid);
}

// The grid is a member: it leaves the page's children before the page goes.
CPropertiesDlg::~CPropertiesDlg() = default;

const platform::MessageMap* CPropertiesDlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        nullptr, {
                     platform::onNotify(Notify::EndEdit, kGrid, &CPropertiesDlg::OnEndEditGrid),
                 });
    return &map;
}

bool CPropertiesDlg::OnInitDialog()
{
    PropertyPage::OnInitDialog();
    grid.SetColumnCount(2);
    grid.SetFixedColumnCount(1);
    grid.SetRowCount(5);
    grid.SetFixedRowCount(1);

    const QString favorite = isFavorite ? tr("Yes") : tr("No");
    grid.SetCellType(kFavoriteRow, kValueColumn, &CGridCellCombo::classCGridCellCombo);
    if (auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(kFavoriteRow, kValueColumn))) {
        combo->SetOptions({tr("No"), tr("Yes")});
        combo->SetText(favorite);
    }

    grid.SetItemText(0, 0, tr("Properties"));
    grid.SetItemText(0, 1, tr("Value"));
    grid.SetItemText(kNameRow, 0, tr("Name"));
    grid.SetItemText(kTypeRow, 0, tr("Type"));
    grid.SetItemText(kCommentRow, 0, tr("Comment"));
    grid.SetItemText(kFavoriteRow, 0, tr("Favorite"));
    grid.SetItemText(kNameRow, kValueColumn, nameText);
    grid.SetItemText(kTypeRow, kValueColumn, typeText);
    grid.SetItemText(kCommentRow, kValueColumn, commentText);
    grid.SetItemText(kFavoriteRow, kValueColumn, favorite);
    // The name is the folder and file of the entry's page; an edit there would be thrown away, so the
    // cell does not offer one.
    grid.SetItemReadOnly(kNameRow, kValueColumn, true);
    grid.AutoSizeColumn(0);

    OnSize(clientArea()->width(), clientArea()->height());
    return true;
}

void CPropertiesDlg::OnSize(int cx, int cy)
{
    grid.setGeometry(0, 0, cx, cy);
    grid.show();
    grid.ExpandColumnsToFit();
}

void CPropertiesDlg::OnEndEditGrid()
{
    typeText = grid.GetItemText(kTypeRow, kValueColumn);
    commentText = grid.GetItemText(kCommentRow, kValueColumn);
    // Only the exact first option means "no"; anything typed into the cell counts as a favourite.
    const auto* combo = dynamic_cast<const CGridCellCombo*>(grid.GetCell(kFavoriteRow, kValueColumn));
    const QString no = combo && !combo->GetOptions().isEmpty() ? combo->GetOptions().front() : tr("No");
    isFavorite = grid.GetItemText(kFavoriteRow, kValueColumn) != no;
}
