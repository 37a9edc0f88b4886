#include "search/GridRow.h"

#include "platform/Paths.h"

QString RowPath(const GridRow &row)
{
    return ShellItemPath(row.location, row.name);
}
