#pragma once

#include "com/utils/CallResult.h"

/// The numbered rows of a reply in their order, each read into its record; none for a reply that is
/// no list.
template <class Record>
QList<Record> rowsOf(const CallResult &reply)
{
    QList<Record> records;
    for (const CallResult &row : reply.rows())
        records.emplaceBack(row);
    return records;
}
