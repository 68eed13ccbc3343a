// Page "Background" of the properties sheet (dialog 231): the picture behind the entry's form.
#pragma once

#include "catalogue/EntryPictures.h"
#include "forms/FormPainting.h"
#include "platform/ui/PropertySheet.h"
#include "resources/ProgramIds.h"

#include <QString>
#include <vector>

class CSelectYourBackground : public platform::PropertyPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 231;
    static constexpr int kUseButton = idc::CSelectYourBackground::UseButton;
    static constexpr int kPreviousButton = idc::CSelectYourBackground::PreviousButton;
    static constexpr int kNextButton = idc::CSelectYourBackground::NextButton;

    // The bitmap numbers that background skins hold, in the order the page offers them.
    static std::vector<int> defaultNumbers()
    {
        return std::vector<int>(pictures::kBackgrounds.begin(), pictures::kBackgrounds.end());
    }
    // Where `number` stands among `numbers`; 0 when it is not among them.
    static int positionOf(const std::vector<int>& numbers, int number);

    CSelectYourBackground();

    void SetSkinPath(const QString& path) { m_skinPath = path; }
    void SetChosenNumber(int number) { m_chosenNumber = number; }
    void SetPosition(int position) { m_position = position; }
    void SetNumbers(std::vector<int> numbers) { m_numbers = std::move(numbers); }
    int GetChosenNumber() const { return m_chosenNumber; }

    int position() const { return m_position; }
    // The number of the picture on show.
    int shownNumber() const { return m_shownNumber; }
    const BackgroundImage& shownImage() const { return m_image; }

    const platform::MessageMap* GetMessageMap() const override;

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;
    void OnPaint(QPainter& painter) override;

private:
    void OnNext();
    void OnPrevious();
    void OnUseImage();
    void showPicture(int number);

    std::vector<int> m_numbers = defaultNumbers();
    int m_position = 0;
    int m_chosenNumber = 0;
    int m_shownNumber = 0;
    QString m_skinPath;
    BackgroundImage m_image;
};
