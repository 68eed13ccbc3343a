// Skin files and the dialogs that choose them: which icon and background skins the whole program uses,
// and an entry's own picture and background on the properties sheet.
#pragma once

#include "platform/ui/Dialog.h"
#include "resources/ProgramIds.h"

#include <QString>

// Dialog 227: picks the icon skin and the background skin among the files of the install folder.
// It only holds the choice; the opener reads both paths back however the dialog was closed.
class CSkinsSelection : public platform::Dialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 227;
    static constexpr int kResourcesList = idc::CSkinsSelection::ResourcesList;
    static constexpr int kCurrentText = idc::CSkinsSelection::CurrentText;
    static constexpr int kFileList = idc::CSkinsSelection::FileList;
    static constexpr int kSelectButton = idc::CSkinsSelection::SelectButton;

    explicit CSkinsSelection(QWidget* parent = nullptr);

    void SetIconPath(const QString& path) { m_iconPath = path; }
    void SetBackgroundPath(const QString& path) { m_backgroundPath = path; }
    const QString& GetIconPath() const { return m_iconPath; }
    const QString& GetBackgroundPath() const { return m_backgroundPath; }

    // True while "Icons" is the chosen category.
    bool showsIcons() const;

    const platform::MessageMap* GetMessageMap() const override;

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;

private:
    void OnSelchangeResources();
    void OnSelect();
    void refresh();

    QString m_iconPath;
    QString m_backgroundPath;
};
