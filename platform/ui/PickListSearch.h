// Typing in a closed pick list: the letters typed in quick succession pick the first entry that
// begins with them, counted from the top of the list, so the same letters always pick the same
// entry whatever the list showed before ("mg" is mg/dl, "mg/l" is mg/l).
#pragma once

class QComboBox;

namespace platform {

// Makes `list` search so; a pick is made as a tap makes it (the list's activated signal).
void InstallPickListSearch(QComboBox* list);

} // namespace platform
