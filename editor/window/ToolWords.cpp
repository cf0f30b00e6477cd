/*
 * Turns tool reports, tool table entries and maze checks into translated sentences. Each function
 * builds its text from its arguments alone and keeps no state, so calls may come in any order.
 * Fixed texts are looked up in one translation context, while captions and tips from the table use
 * the table's own.
 */
#include "editor/window/ToolWords.h"

#include <QCoreApplication>

namespace {

// The context of these texts in the translations.
struct ToolWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)
};

// Takes text already translated, so a translation may put %1 (width) and %2 (height) in either
// order.
QString Size(const QString& text, const ToolReport& report) {
    return text.arg(report.width).arg(report.height);
}

}  // namespace

QString ToolReportWords(const ToolReport& report) {
    using Kind = ToolReport::Kind;
    switch (report.kind) {
        case Kind::Nothing:
            return {};
        case Kind::Unchanged:
            return ToolWords::tr("変化はありません");
        case Kind::Toggled:
            return {};
        case Kind::Painted:
            // tr puts the count in place of %n and picks the plural form by it, so no arg call
            // follows.
            return ToolWords::tr("%n マスを塗りました", nullptr, report.cells);
        case Kind::Filled:
            return ToolWords::tr("%n マスを塗りつぶしました", nullptr, report.cells);
        case Kind::Walled:
            return ToolWords::tr("%n マスを壁にしました", nullptr, report.cells);
        case Kind::Copied:
            return Size(ToolWords::tr("選択範囲 %1 × %2 をコピーしました"), report);
        case Kind::Cut:
            return Size(ToolWords::tr("選択範囲 %1 × %2 を切り取りました"), report);
        case Kind::Pasted:
            return Size(ToolWords::tr("%1 × %2 を貼り付けました"), report);
        case Kind::FlippedLeftRight:
            return Size(ToolWords::tr("%1 × %2 を左右に反転しました"), report);
        case Kind::FlippedTopBottom:
            return Size(ToolWords::tr("%1 × %2 を上下に反転しました"), report);
        case Kind::TurnedHalf:
            return Size(ToolWords::tr("%1 × %2 を半回転しました"), report);
        case Kind::TurnedQuarter:
            return Size(ToolWords::tr("%1 × %2 を右に 90 度回しました"), report);
        case Kind::NotSquare:
            return ToolWords::tr("90 度回せるのは正方形の選択範囲だけです");
        case Kind::Selected:
            return Size(ToolWords::tr("選択範囲 %1 × %2"), report);
        case Kind::StartMarked:
            return ToolWords::tr("始点を置きました");
        case Kind::Dropped:
            return ToolWords::tr("取り消しました");
    }
    // Reached only by a kind that matches no case, which then gives an empty text.
    return {};
}

QString ToolCaption(const ToolEntry& entry) {
    return QCoreApplication::translate(ToolTextContext, entry.caption);
}

QString ToolTip(const ToolEntry& entry, const QString& key) {
    // One arg call fills all three places in a single pass, so a percent sign in a caption or key
    // is not taken for a marker.
    return ToolWords::tr("%1 (%2)：%3")
        .arg(ToolCaption(entry), key, QCoreApplication::translate(ToolTextContext, entry.tip));
}

QString ToolChosenWords(const ToolEntry& entry) {
    return ToolWords::tr("%1ツール").arg(ToolCaption(entry));
}

QString MazeCheckWords(const MazeCheck& check) {
    // Each tr call takes a single %n, hence separate texts for the two counts: 120 floor cells
    // with 5 cut off give "床 120 マス" and "うち 5 マスは切り離されています".
    const QString floor = ToolWords::tr("床 %n マス", nullptr, check.reach.floorCells);
    const QString cutOff =
        check.reach.cutOffCells == 0
            ? ToolWords::tr("切り離された床なし")
            : ToolWords::tr("うち %n マスは切り離されています", nullptr, check.reach.cutOffCells);
    QString room = ToolWords::tr("敵を置けます");
    // A missing start cell is told apart first; every other refusal is worded as no room for
    // enemies.
    if (check.refusal && check.refusal->kind == MapRefusal::Kind::NoStartCell)
        room = ToolWords::tr("プレイヤーを置けません");
    else if (check.refusal)
        room = ToolWords::tr("敵を置く場所がありません");
    return ToolWords::tr("%1・%2・%3").arg(floor, cutOff, room);
}
