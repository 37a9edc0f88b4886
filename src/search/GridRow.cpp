#include "search/GridRow.h"

#include "search/ShellPaths.h"

QString RowPath(const GridRow &row)
{
    return ShellItemPath(row.location, row.name);
}
