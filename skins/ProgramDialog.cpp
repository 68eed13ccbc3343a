#include "skins/ProgramDialog.h"

#include "resources/Resources.h"

const platform::DialogTemplate& ProgramDialogTemplate(int id)
{
    static const platform::DialogTemplate none;
    const platform::DialogTemplate* found = FindDialogTemplate(id);
    return found ? *found : none;
}
