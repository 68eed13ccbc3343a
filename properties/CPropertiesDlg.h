// The properties sheet of one catalogue entry: a grid page for its texts and favourite flag, and the
// icon and background pages of skins/.
#pragma once

#include "platform/ui/GridCtrl.h"
#include "platform/ui/PropertySheet.h"
#include "resources/ProgramIds.h"

#include <QString>

// Page "Properties" (dialog 224): a two-column grid with the entry's name, type, comment and
// favourite flag. Every end of an edit updates the members at once, so whatever closes the sheet,
// the opener reads the edited values.
class CPropertiesDlg : public platform::PropertyPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 224;
    static constexpr int kGrid = idc::CPropertiesDlg::Grid;

    CPropertiesDlg();
    ~CPropertiesDlg() override;

    void SetName(const QString& text) { nameText = text; }
    void SetType(const QString& text) { typeText = text; }
    void SetComment(const QString& text) { commentText = text; }
    void SetFavorite(bool favorite) { isFavorite = favorite; }
    QString GetName() const { return nameText; }
    QString GetType() const { return typeText; }
    QString GetComment() const { return commentText; }
    bool GetFavorite() const { return isFavorite; }

    platform::CGridCtrl& gridControl() { return grid; }

    const platform::MessageMap* GetMessageMap() const override;

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;

private:
    void OnEndEditGrid();

    QString nameText;
    QString typeText;
    QString commentText;
    bool isFavorite = false;
    platform::CGridCtrl grid;
};
