/*
 * Turns demo outcomes, events, differences and errors into translated lines, and runs the check
 * that prints them. Helpers in the unnamed namespace word the parts, and the Describe functions
 * set those into whole lines. VerifyDemoFile replays a file, prints its outcome and turns the
 * result into an exit status. The switches have no default: a number that none of their cases
 * names falls out below, to be shown as digits or as an empty text.
 */
#include "game/window/DemoTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "dialogs/FileNames.h"
#include "game/core/PlayerTick.h"

namespace {

QString ActionName(int action) {
    switch (static_cast<PlayerAction>(action)) {
        case PlayerAction::StepForward:
            return QCoreApplication::translate("Demo", "前へ進む");
        case PlayerAction::StepBack:
            return QCoreApplication::translate("Demo", "後ろへ下がる");
        case PlayerAction::StepLeft:
            return QCoreApplication::translate("Demo", "左へ寄る");
        case PlayerAction::StepRight:
            return QCoreApplication::translate("Demo", "右へ寄る");
        case PlayerAction::TurnLeft:
            return QCoreApplication::translate("Demo", "左を向く");
        case PlayerAction::TurnRight:
            return QCoreApplication::translate("Demo", "右を向く");
    }
    return QString::number(action);
}

QString EventName(const DemoEvent& event) {
    switch (event.kind) {
        case GameEvent::PlayerTick:
            return QCoreApplication::translate("Demo", "プレイヤーの刻み");
        case GameEvent::EnemyTick:
            return QCoreApplication::translate("Demo", "敵の刻み");
        case GameEvent::FinishCheck:
            return QCoreApplication::translate("Demo", "終了の確かめ");
        case GameEvent::Action:
            return QCoreApplication::translate("Demo", "キー「%1」").arg(ActionName(event.action));
        case GameEvent::EnemySpeed:
            return QCoreApplication::translate("Demo", "敵の速さ %1 ms").arg(event.first);
        case GameEvent::Pause:
            return QCoreApplication::translate("Demo", "一時停止");
        case GameEvent::Resume:
            return QCoreApplication::translate("Demo", "再開");
        case GameEvent::MapHidden:
            // Here `action` is a flag and not a key: nonzero means the map was hidden.
            return event.action ? QCoreApplication::translate("Demo", "マップ非表示")
                                : QCoreApplication::translate("Demo", "マップ表示");
        case GameEvent::ViewSize:
            return QCoreApplication::translate("Demo", "ビューの大きさ %1×%2")
                .arg(event.first)
                .arg(event.second);
    }
    return QString::number(static_cast<int>(event.kind));
}

// An outcome can be both finished and died, so that pair is tested first; either single test would
// otherwise hide the other half.
QString EndName(const DemoOutcome& outcome) {
    if (outcome.finished && outcome.died)
        return QCoreApplication::translate("Demo", "終了のあと死亡");
    if (outcome.died) return QCoreApplication::translate("Demo", "死亡");
    if (outcome.finished) return QCoreApplication::translate("Demo", "終了");
    return QCoreApplication::translate("Demo", "途中");
}

// For a refused map `value` holds the MapRefusal kind. With too many enemies `limit` holds the
// number found in the map, not the bound; the bound of 30 is written in the text itself.
QString RefusalName(const DemoError& error) {
    switch (static_cast<MapRefusal::Kind>(error.value)) {
        case MapRefusal::Kind::TooManyEnemies:
            return QCoreApplication::translate("Demo", "マップの敵の番号 %1 は 30 を超えています")
                .arg(error.limit);
        case MapRefusal::Kind::NoStartCell:
            return QCoreApplication::translate("Demo", "マップにプレイヤーの置ける床がありません");
        case MapRefusal::Kind::NoEnemyCell:
            return QCoreApplication::translate("Demo", "マップに敵の置ける床がありません");
    }
    return {};
}

// Where a text takes both numbers, `value` is what was found and `limit` what it was measured
// against. Where it takes `value` alone, that is the system's error number or the bad number
// itself. The byte position is left to DescribeDemoError.
QString ErrorText(const DemoError& e) {
    using Kind = DemoError::Kind;
    // Errors count events from 0, the texts from 1; kinds that concern no event leave this unused.
    const qint64 event = e.event + 1;
    switch (e.kind) {
        case Kind::CannotOpen:
            return QCoreApplication::translate("Demo", "開けません: %1")
                .arg(QString::fromLocal8Bit(std::strerror(int(e.value))));
        case Kind::NotAFile:
            return QCoreApplication::translate("Demo", "ふつうのファイルではありません");
        case Kind::TooLarge:
            return QCoreApplication::translate("Demo", "大きすぎます（%1 バイト、上限 %2 バイト）")
                .arg(e.value)
                .arg(e.limit);
        case Kind::Truncated:
            return QCoreApplication::translate("Demo",
                                               "途中で切れています（%1 バイト、%2 バイト要ります）")
                .arg(e.value)
                .arg(e.limit);
        case Kind::WrongTag:
            return QCoreApplication::translate(
                "Demo", "デモ ファイルではありません（MAZEDEMO で始まりません）");
        case Kind::NewerVersion:
            return QCoreApplication::translate(
                       "Demo", "版 %1 はこのゲームより新しい形式です（読めるのは版 %2 まで）")
                .arg(e.value)
                .arg(e.limit);
        case Kind::BadVersion:
            return QCoreApplication::translate("Demo", "版 %1 という形式はありません").arg(e.value);
        case Kind::MapRefused:
            return RefusalName(e);
        case Kind::BadSetting:
            return QCoreApplication::translate("Demo", "始めの設定の値 %1 が範囲の外です")
                .arg(e.value);
        case Kind::EventCount:
            return QCoreApplication::translate("Demo", "イベントの数 %1 が多すぎます（上限 %2）")
                .arg(e.value)
                .arg(e.limit);
        case Kind::BadEvent:
            return QCoreApplication::translate("Demo", "イベント %1: 種類 %2 はありません")
                .arg(event)
                .arg(e.value);
        case Kind::BadEventValue:
            return QCoreApplication::translate("Demo", "イベント %1: 値 %2 が範囲の外です")
                .arg(event)
                .arg(e.value);
        // `limit` is the time of the event before: index 4 with `value` 900 and `limit` 1200 reads
        // as event 5, at 900 ms, coming before 1200 ms.
        case Kind::TimeBackwards:
            return QCoreApplication::translate(
                       "Demo", "イベント %1: 時刻 %2 ms が前のイベントの %3 ms より前です")
                .arg(event)
                .arg(e.value)
                .arg(e.limit);
        case Kind::TrailingBytes:
            return QCoreApplication::translate(
                       "Demo", "終わりのあとに余分なバイトがあります（%1 バイト、%2 バイトのはず）")
                .arg(e.value)
                .arg(e.limit);
        case Kind::BadOutcome:
            return QCoreApplication::translate("Demo", "記録された結果の値 %1 が範囲の外です")
                .arg(e.value);
        case Kind::TooLong:
            return QCoreApplication::translate("Demo",
                                               "イベント %1: 時刻 %2 ms が一日（%3 ms）より後です")
                .arg(event)
                .arg(e.value)
                .arg(e.limit);
    }
    return {};
}

}  // namespace

// Each arg fills the lowest marker left, so the calls must stay in the order of the numbers, even
// where a translation moves the markers about. The digest is hexadecimal, padded with zeros to 16
// digits: 255 is shown as 00000000000000ff.
QString DescribeOutcome(const DemoOutcome& o) {
    return QCoreApplication::translate(
               "Demo",
               "[%1] -> [%2]  残りの命 %3  %4  プレイヤーの刻み %5  敵の刻み %6  ダイジェスト %7")
        .arg(o.visits)
        .arg(o.floorCells)
        .arg(o.lives)
        .arg(EndName(o))
        .arg(o.playerTicks)
        .arg(o.enemyTicks)
        .arg(o.digest, 16, 16, QLatin1Char('0'));
}

// Dividing by 1000.0 keeps the fraction, and three decimals show every millisecond: 61250 becomes
// 61.250.
QString DescribeEvent(std::size_t index, const DemoEvent& event) {
    return QCoreApplication::translate("Demo", "イベント %1（%2、%3 秒）")
        .arg(index + 1)
        .arg(EventName(event))
        .arg(QString::number(event.milliseconds / 1000.0, 'f', 3));
}

// Three kinds point at an event of the demo. The last comes when every event agreed, so it shows
// the recorded outcome instead, to be compared with the replay's own that VerifyDemoFile has
// already printed.
QString DescribeDifference(const DemoDifference& d, const DemoOutcome& recorded) {
    using Kind = DemoDifference::Kind;
    switch (d.kind) {
        case Kind::StateDiffers:
            return QCoreApplication::translate("Demo", "%1 のあと、ゲームの状態が記録と違います")
                .arg(DescribeEvent(d.index, d.event));
        case Kind::TickWhileStopped:
            return QCoreApplication::translate("Demo", "%1 は、止まったタイマーの刻みです")
                .arg(DescribeEvent(d.index, d.event));
        case Kind::TickWhilePaused:
            return QCoreApplication::translate("Demo", "%1 は、一時停止中の刻みです")
                .arg(DescribeEvent(d.index, d.event));
        case Kind::OutcomeDiffers:
            return QCoreApplication::translate(
                       "Demo", "すべてのイベントが合いましたが、結果が記録と違います（記録: %1）")
                .arg(DescribeOutcome(recorded));
    }
    return {};
}

// A file that cannot be opened, or is not a plain file, has no place inside it to point at, so
// these two kinds go without the byte offset.
QString DescribeDemoError(const DemoError& error) {
    if (error.kind == DemoError::Kind::CannotOpen || error.kind == DemoError::Kind::NotAFile)
        return ErrorText(error);
    return QCoreApplication::translate("Demo", "%1 バイト目: %2")
        .arg(error.offset)
        .arg(ErrorText(error));
}

int VerifyDemoFile(const std::string& path) {
    const QString name = ShownFileName(path);
    QTextStream out(stdout), err(stderr);
    // Filled in by VerifyDemoAt with the outcome the demo recorded; the replay's own comes in the
    // verdict.
    DemoOutcome recorded;
    DemoVerdict verdict;
    try {
        verdict = VerifyDemoAt(path, recorded);
    } catch (const DemoError& error) {
        err << name << ": " << DescribeDemoError(error) << Qt::endl;
        return 2;
    }
    // Printed whether or not the replay agrees. The outcome goes to standard output and the
    // complaint to standard error, so a caller can read them apart.
    out << DescribeOutcome(verdict.outcome) << Qt::endl;
    if (!verdict.difference) return 0;
    err << name << ": " << DescribeDifference(*verdict.difference, recorded) << Qt::endl;
    return 1;
}
