// The find line above the calculator list: typing filters the list, Enter opens the selected
// calculator, the arrow keys go on into the list, Escape clears the line and hides it.
#pragma once

#include <QLineEdit>

class CQuorvaneView;

class FindLine : public QLineEdit {
    Q_OBJECT
public:
    FindLine(CQuorvaneView& view, QWidget* parent = nullptr);

    // Shows the line with the focus in it, holding `typed` when given (a key typed in the list starts
    // a new query); the list getting the focus back from another window empties and hides it.
    void open(const QString& typed = QString());
    // Empties the line, hides it and gives the list its focus back.
    void dismiss();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The list's share of the keys while it has the focus: typing, and Escape while the line shows.
    bool takeListKey(QKeyEvent* event);

    CQuorvaneView& m_view;
};
