#include "platform/ui/DialogTemplate.h"

namespace platform {

const ControlTemplate* DialogTemplate::control(int controlId) const
{
    for (const ControlTemplate& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

namespace {
// units * 3 / 2, halves rounded away from zero.
int scaleUnits(int units)
{
    const int doubled = units * 3;
    return doubled >= 0 ? (doubled + 1) / 2 : -((-doubled + 1) / 2);
}

ControlTemplate make(ControlKind kind, int id, const QString& text, int x, int y, int cx, int cy,
                     ControlStyles style)
{
    ControlTemplate c;
    c.kind = kind;
    c.id = id;
    c.text = text;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style;
    return c;
}
} // namespace

int dialogUnitsToPixelsX(int units)
{
    return scaleUnits(units);
}

int dialogUnitsToPixelsY(int units)
{
    return scaleUnits(units);
}

QRect dialogUnitsToPixels(const QRect& units)
{
    // Edges are converted, not the size, so neighbouring controls stay neighbours.
    const int left = dialogUnitsToPixelsX(units.x());
    const int top = dialogUnitsToPixelsY(units.y());
    const int right = dialogUnitsToPixelsX(units.x() + units.width());
    const int bottom = dialogUnitsToPixelsY(units.y() + units.height());
    return QRect(left, top, right - left, bottom - top);
}

ControlTemplate Label(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::Static, id, text, x, y, cx, cy, style | ControlStyle::Hidden);
}

ControlTemplate TextField(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::Static, id, text, x, y, cx, cy, style);
}

ControlTemplate EditBox(int id, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::Edit, id, QString(), x, y, cx, cy, style);
}

ControlTemplate ComboBox(int id, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::ComboBox, id, QString(), x, y, cx, cy, style);
}

ControlTemplate CheckBox(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::CheckBox, id, text, x, y, cx, cy, style);
}

ControlTemplate PushButton(int id, const QString& text, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::Button, id, text, x, y, cx, cy, style);
}

ControlTemplate DatePicker(int id, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::DateTimePicker, id, QString(), x, y, cx, cy, style);
}

ControlTemplate ListBox(int id, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::ListBox, id, QString(), x, y, cx, cy, style);
}

ControlTemplate ListView(int id, int x, int y, int cx, int cy, ControlStyles style)
{
    return make(ControlKind::ListView, id, QString(), x, y, cx, cy, style);
}

ControlTemplate Picture(int id, int resourceId, int x, int y, int cx, int cy, ControlStyles style)
{
    ControlTemplate c = make(ControlKind::Picture, id, QString(), x, y, cx, cy, style);
    c.resourceId = resourceId;
    return c;
}

ControlTemplate CustomControl(int id, const QString& className, const QString& text, int x, int y, int cx,
                              int cy, ControlStyles style)
{
    ControlTemplate c = make(ControlKind::Custom, id, text, x, y, cx, cy, style);
    c.className = className;
    return c;
}

} // namespace platform
