#include "search/GridRow.h"

QString RowPath(const GridRow &row)
{
    QString path = row.location + QLatin1Char('/') + row.name;
    path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}
