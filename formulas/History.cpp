#include "formulas/History.h"

ResultHistory& SessionHistory()
{
    static ResultHistory history;
    return history;
}
