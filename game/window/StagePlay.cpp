/*
 * Fills the stages menu from a folder's maps and the records file, turns a menu choice into the
 * StageChosen signal, and stores the result of a finished stage. A finish goes through steps that
 * share members: Finished notes the stage and may prepare a note, TakeFinishNote hands that note
 * out once, and AfterFinishBox uses the noted stage to offer the next map.
 */
#include "game/window/StagePlay.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <cstdio>
#include <utility>

#include "dialogs/ModalDialogs.h"
#include "game/core/GameState.h"
#include "game/window/GameTitle.h"

StagePlay::StagePlay(QMenu& menu, ModalDialogs& dialogs, const StageProgress& progress,
                     StageRecordsFile file, QObject* parent)
    : QObject(parent),
      menu_(menu),
      dialogs_(dialogs),
      progress_(progress),
      file_(std::move(file)),
      complaints_(stderr) {
    FillMenu();
}

void StagePlay::UseFolder(const std::string& folder) {
    stages_ = folder.empty() ? std::vector<Stage>() : ListStages(folder);
    records_ = file_.Read(complaints_, &refused_);
    FillMenu();
}

void StagePlay::FillMenu() {
    menu_.clear();
    if (stages_.empty()) {
        menu_.addAction(tr("ステージのマップが見つかりません"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < static_cast<int>(stages_.size()); ++i) {
        QString text = stages_[i].title;
        if (const StageRecord* record = records_.Find(stages_[i].fileName))
            text = tr("%1\t%2 ♥%3")
                       .arg(text, QString::fromStdString(FormatStageTime(record->tenths)))
                       .arg(record->lives);
        // The index is captured by value and refers to stages_ as it is now, so the menu has to be
        // refilled whenever that list changes.
        connect(menu_.addAction(text), &QAction::triggered, this, [this, i] { Play(i); });
    }
}

void StagePlay::Play(int index) {
    if (index < 0 || index >= static_cast<int>(stages_.size())) return;
    emit StageChosen(index, stages_[index].path);
}

void StagePlay::Finished(int stage, int tenths, int lives) {
    finished_ = stage;
    const StageRecord result{tenths, lives,
                             QDate::currentDate().toString(Qt::ISODate).toStdString()};
    // A result that Offer turns down touches neither the file nor the menu.
    if (!records_.Offer(stages_[stage].fileName, result)) return;
    // A file refused at the start is the player's to mend: it is never written over.
    const bool kept = refused_.isEmpty() && file_.Write(records_, complaints_);
    // Refilled after the write, because Write may have merged in records that another game saved.
    FillMenu();
    // The flag is exchanged only when the record was not kept, so the first failure goes on to the
    // note and later ones stop here.
    if (kept || std::exchange(toldUnkept_, true)) return;
    finishNote_ = tr("\n\n記録をファイル %1 に残せません。記録はゲームを閉じるまで覚えておきます。")
                      .arg(file_.Path());
}

void StagePlay::AfterFinishBox() {
    // Emptied as it is read, so a second call without a new finish does nothing.
    const std::optional<int> finished = std::exchange(finished_, std::nullopt);
    if (!finished) return;
    const int next = *finished + 1;
    // With three stages, finishing index 2 gives next = 3, which is no stage, so the total time is
    // told instead.
    if (next < static_cast<int>(stages_.size())) {
        if (dialogs_.AskYesNo(GameTitle(),
                              tr("次のステージ「%1」に進みますか？").arg(stages_[next].title),
                              ModalDialogs::DefaultAnswer::Yes, ModalDialogs::QuestionTone::Plain))
            Play(next);
        return;
    }
    dialogs_.Message(GameTitle(),
                     tr("すべてのステージを終えました。記録の合計時間: %1")
                         .arg(QString::fromStdString(FormatStageTime(records_.TotalTenths()))));
}
