/*
 * Splits the filter string at its bars and walks the parts two at a time. Both functions skip the
 * same pairs, so entry i of one list belongs to entry i of the other.
 */
#include "dialogs/NameFilters.h"

namespace {

bool EmptyPair(const QStringList& parts, int i) {
    return parts[i].isEmpty() && parts[i + 1].isEmpty();
}

}  // namespace

QStringList NameFilterDescriptions(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList descriptions;
    // Stopping at i + 1 leaves out an unpaired last part: "A|*.x|" splits into "A", "*.x" and "",
    // and the final "" is not read.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        if (!EmptyPair(parts, i)) descriptions << parts[i];
    return descriptions;
}

QStringList NameFiltersFrom(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (EmptyPair(parts, i)) continue;
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        filters << parts[i] + QStringLiteral(" (") + pattern + u')';
    }
    return filters;
}
