/*
 * Builds the translated texts of boxes about maps that cannot be read, saved or played. The
 * overloads taking a file name turn it into an absolute path through ShownMapPath and pass it to
 * those taking a ShownMapName, which join the name with a reason. For file errors the reason comes
 * from ReasonText, which chooses among a listed wording, the system's message and the type of the
 * path; for refusals it comes from MapRefusalReason. The fixed wording is looked up at each call,
 * so it follows the translators installed at that moment.
 */
#include "dialogs/MapFileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {

// A negative bytesFound means that the size is not known. A number without a case of its own gets
// the general input/output wording.
QString ListedReason(int number, long long bytesFound = -1) {
    switch (number) {
        case ErrorFileNotFound:
            return QCoreApplication::translate("MapFileMessages", "ファイルが見つかりません");
        case ErrorPathNotFound:
            return QCoreApplication::translate("MapFileMessages", "パスが見つかりません");
        case ErrorTooManyOpenFiles:
            return QCoreApplication::translate("MapFileMessages", "開いているファイルが多すぎます");
        case ErrorAccessDenied:
            return QCoreApplication::translate("MapFileMessages",
                                               "ファイルへのアクセスが拒否されました");
        case ErrorReadBeyondEnd:
            // The size found goes where a translation asks for it (%n); the source text has
            // none.
            if (bytesFound >= 0) {
                // translate takes its count as an int, and uses it both to fill %n and to choose a
                // plural form. The comment argument is part of the lookup key, so this entry can
                // be translated apart from the one below, whose source text is the same.
                const int found = static_cast<int>(bytesFound);
                return QCoreApplication::translate("MapFileMessages",
                                                   "ファイルの終わりを越えて読もうとしました",
                                                   "a file shorter than a map", found);
            }
            return QCoreApplication::translate("MapFileMessages",
                                               "ファイルの終わりを越えて読もうとしました");
        case ErrorDiskFull:
            return QCoreApplication::translate("MapFileMessages", "ディスクがいっぱいです");
        default:
            return QCoreApplication::translate("MapFileMessages", "入出力エラー");
    }
}

QString TypeName(FileType type) {
    switch (type) {
        case FileType::Folder:
            return QCoreApplication::translate("MapFileMessages", "フォルダー");
        case FileType::NamedPipe:
            return QCoreApplication::translate("MapFileMessages", "名前付きパイプ");
        case FileType::CharacterDevice:
            return QCoreApplication::translate("MapFileMessages", "キャラクター デバイス");
        case FileType::BlockDevice:
            return QCoreApplication::translate("MapFileMessages", "ブロック デバイス");
        case FileType::Socket:
            return QCoreApplication::translate("MapFileMessages", "ソケット");
        // Leaves the switch for the general wording after it, which also serves a value that has
        // no case.
        case FileType::Other:
            break;
    }
    return QCoreApplication::translate("MapFileMessages", "通常のファイルではないもの");
}

// The reason in words: ours for the failures we name, the system's own message for any other,
// or what the path is when it is not a plain file (a folder is our access denied). No number:
// it tells the user nothing the words do not.
QString ReasonText(const MapFileError& error) {
    // The full stop is itself translatable, so a language can end the sentence with its own mark.
    // The texts for paths that are not plain files bring their own and skip this.
    const auto sentence = [](const QString& words) {
        return QCoreApplication::translate("MapFileMessages", "%1。").arg(words);
    };
    switch (error.GetKind()) {
        case MapFileError::Kind::Listed:
            return sentence(ListedReason(error.Number(), error.BytesFound()));
        case MapFileError::Kind::System:
            // strerror returns bytes in the locale's encoding, hence fromLocal8Bit and not
            // fromUtf8.
            return sentence(QString::fromLocal8Bit(std::strerror(error.Number())));
        case MapFileError::Kind::NotAFile:
            break;
    }
    // A folder gets the access-denied words first, then what it is. Other types give only the
    // second half, as in "ソケットで、マップ ファイルではありません。" for a socket.
    if (error.Type() == FileType::Folder)
        return QCoreApplication::translate("MapFileMessages",
                                           "%1: フォルダーで、マップ ファイルではありません。")
            .arg(ListedReason(ErrorAccessDenied));
    return QCoreApplication::translate("MapFileMessages", "%1で、マップ ファイルではありません。")
        .arg(TypeName(error.Type()));
}

}  // namespace

ShownMapName ShownMapPath(const QString& fileName) {
    // absoluteFilePath resolves a relative name against the current directory but does not follow
    // symbolic links, and the file need not exist, as when a first save fails.
    return {QFileInfo(fileName).absoluteFilePath()};
}

QString MapFileErrorMessage(MapFileAction action, const QString& fileName,
                            const MapFileError& error) {
    return MapFileErrorMessage(action, ShownMapPath(fileName), error);
}

QString MapFileErrorMessage(MapFileAction action, const ShownMapName& name,
                            const MapFileError& error) {
    const QString what =
        action == MapFileAction::Read
            ? QCoreApplication::translate("MapFileMessages", "マップ ファイルを読み込めません")
            : QCoreApplication::translate("MapFileMessages", "マップ ファイルを保存できません");
    // One arg call with all three strings replaces the markers in a single pass. With chained
    // calls, a file name containing "%3" would be taken for a marker and swallow the reason.
    return QCoreApplication::translate("MapFileMessages", "%1\n%2\n\n%3")
        .arg(what, name.text, ReasonText(error));
}

QString MapRefusalReason(const MapRefusal& refusal) {
    switch (refusal.kind) {
        case MapRefusal::Kind::TooManyEnemies:
            // Chaining arg is fine here because the inserted values are numbers, which cannot
            // contain a marker; each call fills the lowest marker left.
            return QCoreApplication::translate("MapFileMessages",
                                               "敵の数が %1 で、ゲームが扱えるのは %2 までです。")
                .arg(refusal.enemyNumber)
                .arg(MaxEnemyNumber);
        case MapRefusal::Kind::NoStartCell:
            // The text gives inclusive ranges counted from 0, hence the - 1: 10 columns would read
            // as 0～9.
            return QCoreApplication::translate(
                       "MapFileMessages",
                       "列 0～%1、行 0～%2 に、スタートできる床のマスがありません。")
                .arg(PlacementColumns - 1)
                .arg(PlacementRows - 1);
        case MapRefusal::Kind::NoEnemyCell:
            return QCoreApplication::translate(
                       "MapFileMessages",
                       "プレイヤーが %1 列 %2 行にいると、2 列と 2 行以上離れた、敵がスタートできる"
                       "床のマスがありません。")
                .arg(refusal.column)
                .arg(refusal.row);
    }
    // Reached only by a kind without a case above; the result is then a null string, and the box
    // text would end after its colon.
    return {};
}

QString MapRefusedMessage(const QString& fileName, const MapRefusal& refusal) {
    return MapRefusedMessage(ShownMapPath(fileName), refusal);
}

QString MapRefusedMessage(const ShownMapName& name, const MapRefusal& refusal) {
    // Both strings go in with one arg call, so that a "%2" in the file name stays as it is.
    return QCoreApplication::translate("MapFileMessages",
                                       "マップ ファイル\n%1\nではゲームができません: %2")
        .arg(name.text, MapRefusalReason(refusal));
}
