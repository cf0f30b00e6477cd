#pragma once

#include <QString>
#include <QStringList>

// "description|pattern|description|pattern|" as Qt name filters, one per pair. Qt's "*.*"
// matches only names with a dot, so it becomes "*".
QStringList NameFiltersFrom(const QString& filter);
