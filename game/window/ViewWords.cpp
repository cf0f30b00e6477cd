/*
 * Puts what the player sees into one line of text. DescribeView collects translated phrases in a
 * fixed order, leaving out the enemy when there is none, and joins them with a translated
 * separator; Depths does the same for the open depths of one side.
 */
#include "game/window/ViewWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The depths at which a side opens, nearest first: "1, 2".
QString Depths(const std::array<bool, 4>& open) {
    QStringList depths;
    for (int depth = 0; depth < 4; ++depth)
        if (open[depth]) depths += QString::number(depth);
    return depths.join(QCoreApplication::translate("ViewWords", "、"));
}

}  // namespace

QString DescribeView(const ViewReading& reading, int visits, int floorTotal, int lives) {
    QStringList parts;
    // Zero or less means no wall ahead, unlike the enemy's depth below, where 0 is still a
    // distance to tell.
    parts += reading.wallDepth > 0
                 ? QCoreApplication::translate("ViewWords", "壁 %1 マス先").arg(reading.wallDepth)
                 : QCoreApplication::translate("ViewWords", "前に壁なし");
    const QString left = Depths(reading.openLeft), right = Depths(reading.openRight);
    if (!left.isEmpty() && !right.isEmpty())
        parts += QCoreApplication::translate("ViewWords", "開口部 左 %1、右 %2").arg(left, right);
    else if (!left.isEmpty())
        parts += QCoreApplication::translate("ViewWords", "開口部 左 %1").arg(left);
    else if (!right.isEmpty())
        parts += QCoreApplication::translate("ViewWords", "開口部 右 %1").arg(right);
    else
        parts += QCoreApplication::translate("ViewWords", "開口部なし");
    if (reading.enemyDepth >= 0)
        parts += QCoreApplication::translate("ViewWords", "敵 %1 マス先").arg(reading.enemyDepth);
    // The markers are filled by number, not by position: the first arg goes to %1 and the second
    // to %2. With 12 visits of 80 the text reads "80 マス中 12 マス訪問".
    parts += QCoreApplication::translate("ViewWords", "%2 マス中 %1 マス訪問")
                 .arg(visits)
                 .arg(floorTotal);
    // Passing `lives` as the count fills %n and lets a translation choose its plural form.
    parts += QCoreApplication::translate("ViewWords", "命 %n", nullptr, lives);
    return parts.join(QCoreApplication::translate("ViewWords", "。"));
}
