/*
 * Holds the one shared history and numbers forms from 1.
 */
#include "formulas/History.h"

ResultHistory& SessionHistory()
{
    static ResultHistory history;
    return history;
}

quint64 NextHistorySource()
{
    static quint64 last = 0;
    return ++last;
}
