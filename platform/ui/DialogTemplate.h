// Dialog templates: the layout of a dialog as data, in dialog units, one entry per control in
// resource order. The templates themselves live in resources/; Dialog turns one into widgets.
#pragma once

#include <QFlags>
#include <QRect>
#include <QString>
#include <vector>

namespace platform {

// The id of controls that nobody addresses (labels, separators).
inline constexpr int kNoId = -1;

enum class ControlKind {
    Static,   // text; hidden ones are labels that the form paints itself
    Edit,     // single-line text box
    ComboBox, // drop-down list, with an editable text part unless DropDownList
    CheckBox,
    Button, // push button
    DateTimePicker,
    ListBox,
    ListView, // list control with icons
    Picture,  // a bitmap of the program's own resources (`resourceId`)
    Custom,   // a control of a registered window class (`className`)
};

enum class ControlStyle : unsigned {
    Hidden = 1u << 0, // created without the visible style
    Disabled = 1u << 1,
    Border = 1u << 2,
    Center = 1u << 3,       // centred text (statics, edits)
    Right = 1u << 4,        // right-aligned text
    NoPrefix = 1u << 5,     // "&" is shown, not taken as a mnemonic mark
    DropDownList = 1u << 6, // combo box without an editable text part
    Sorted = 1u << 7,       // list and combo entries kept in alphabetical order
    ReadOnly = 1u << 8,
    SingleSelection = 1u << 9,
};
Q_DECLARE_FLAGS(ControlStyles, ControlStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlStyles)

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = kNoId;
    QString text;
    int x = 0; // position and size in dialog units
    int y = 0;
    int cx = 0;
    int cy = 0;
    ControlStyles style;
    QString className;  // Custom: the window class name
    int resourceId = 0; // Picture: the bitmap number

    QRect unitRect() const { return QRect(x, y, cx, cy); }
    // A hidden static: never a widget, drawn by the form's painting.
    bool isLabel() const { return kind == ControlKind::Static && style.testFlag(ControlStyle::Hidden); }
};

struct DialogTemplate {
    int id = 0;
    QString caption;
    int cx = 0; // dialog units
    int cy = 0;
    int fontPointSize = 8;
    QString fontFace;
    std::vector<ControlTemplate> controls;

    // The first control with that id, or null.
    const ControlTemplate* control(int controlId) const;
};

// Dialog units to logical pixels: 1.5 pixels per unit in both directions (base units 6 and 12 on a
// 4 x 8 unit cell), rounded half away from zero as the device's dialog manager does.
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);
QRect dialogUnitsToPixels(const QRect& units);

// Shorthands that read like the resource script, for the tables in resources/.
ControlTemplate Label(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate TextField(int id, const QString& text, int x, int y, int cx, int cy,
                          ControlStyles style = {});
ControlTemplate EditBox(int id, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate ComboBox(int id, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate CheckBox(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate PushButton(int id, const QString& text, int x, int y, int cx, int cy,
                           ControlStyles style = {});
ControlTemplate DatePicker(int id, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate ListBox(int id, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate ListView(int id, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate Picture(int id, int resourceId, int x, int y, int cx, int cy, ControlStyles style = {});
ControlTemplate CustomControl(int id, const QString& className, const QString& text, int x, int y, int cx,
                              int cy, ControlStyles style = {});

} // namespace platform
