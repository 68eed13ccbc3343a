// The bare-Qt reference windows the benchmarks measure the program against: stock widgets, stock
// style, nothing of the program's own. The list window shows 23 entries as large icons; the dialog
// has the body mass index form's controls at their places and sizes, a two-line label under them
// where the form has its hint line, and two plain buttons along the bottom where the form has its
// menu bar.
#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

namespace platform {
struct DialogTemplate;
}

namespace reference {

// Same client size as the program's windows: 240 x 268 above a 26 pixel bar (the dialog adds its
// hint strip between them).
constexpr int kWidth = 240;
constexpr int kHeight = 294;

std::unique_ptr<QWidget> makeListWindow();
std::unique_ptr<QDialog> makeDialog(QWidget* parent = nullptr);

// A plain QDialog built from a form's template: a stock widget for each control at its place (a
// label for every static, hidden or not; a grey picture for the number pad and other custom
// controls), the hint strip and the two buttons as in makeDialog. Nothing is painted by hand.
std::unique_ptr<QDialog> makeTemplateDialog(const platform::DialogTemplate& form, QWidget* parent = nullptr);

} // namespace reference
