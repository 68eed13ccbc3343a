// The templates of the program's own dialogs (skins, properties pages) by number.
#pragma once

#include "platform/ui/DialogTemplate.h"

// Template `id` of the program's resources; an empty template when they lack it, so that a dialog
// still opens (without controls) rather than the program failing.
const platform::DialogTemplate& ProgramDialogTemplate(int id);
