#pragma once

#include <QString>
#include <QStringList>

// "description|pattern|description|pattern|" as Qt name filters, one per pair. Qt's "*.*"
// matches only names with a dot, so it becomes "*".
QStringList NameFiltersFrom(const QString& filter);

// The descriptions alone, as written, one per pair.
QStringList NameFilterDescriptions(const QString& filter);
