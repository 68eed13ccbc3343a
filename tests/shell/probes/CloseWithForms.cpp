// The program as it starts from its own main, with two forms opened once its window is up, a unit
// changed in each, and then its window closed as a user closes it: the process must end.
#include "forms/CalculatorForm.h"
#include "resources/BodySizeIds.h"
#include "shell/MainFrm.h"
#include "shell/ProgramStart.h"
#include "shell/QuorvaneView.h"

#include <QTimer>

int main(int argc, char** argv)
{
    return RunQuorvane(argc, argv, [](QWidget& window) {
        auto& frame = static_cast<CMainFrame&>(window);
        for (const auto& [id, list] :
             {std::pair{0, int(idc::BMIDlg::WeightUnits)}, std::pair{1, int(idc::BSADlg::HeightUnits)}}) {
            frame.view()->OpenCalculator(id);
            if (CalculatorForm* form = frame.view()->openForm(id))
                form->pickListEntry(list, 1);
        }
        QTimer::singleShot(0, &frame, [&frame] { frame.close(); });
    });
}
