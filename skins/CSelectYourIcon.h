// Page "Icon" of the properties sheet (dialog 230): the entry's picture in the calculator list.
#pragma once

#include "catalogue/EntryPictures.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PropertySheet.h"
#include "resources/ProgramIds.h"

#include <QPoint>

namespace platform {
class ListControl;
}

class CSelectYourIcon : public platform::PropertyPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 230;
    static constexpr int kIconList = idc::CSelectYourIcon::IconList;
    static constexpr int kUsingText = idc::CSelectYourIcon::UsingText;
    static constexpr int kSelectButton = idc::CSelectYourIcon::SelectButton;
    static constexpr int kOfferedIcons = pictures::kOfferedIcons;

    CSelectYourIcon();

    // A copy of the list's large image list; the opener keeps its own.
    void SetImageList(const platform::ImageList& images) { m_images = images; }
    void SetChosenIndex(int index) { m_chosenIndex = index; }
    int GetChosenIndex() const { return m_chosenIndex; }

    platform::ListControl* iconList() const { return m_list; }
    QPoint previewPoint() const { return m_previewPoint; }

    const platform::MessageMap* GetMessageMap() const override;

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;
    void OnPaint(QPainter& painter) override;

private:
    void OnSelect();
    QRect usingTextRect() const;
    void placePreview();

    platform::ImageList m_images;
    int m_chosenIndex = 0;
    QPoint m_previewPoint;
    platform::ListControl* m_list = nullptr; // owned by the page once bound
};
