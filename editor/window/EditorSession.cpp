#include "editor/window/EditorSession.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

#include "mapfile/MapFile.h"

namespace {

const QString LockSuffix = QStringLiteral(".lock");
const QString RecoverySuffix = QStringLiteral(".recovery");
const QString PlayMapInfix = QStringLiteral(".play-");

// An exclusive lock on the file, created when missing; -1 when another process holds it.
int TakeLock(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

QString EditorSession::StateFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/mazeedit");
}

EditorSession::EditorSession(const QString& folder)
    : folder_(folder.isEmpty() ? StateFolder() : folder),
      id_(QStringLiteral("%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))) {
    // Private: the copies hold the user's work.
    if (QDir().mkpath(folder_))
        QFile::setPermissions(
            folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    lockFd_ = TakeLock(PathOf(id_, LockSuffix));
}

EditorSession::~EditorSession() {
    for (const auto& [id, fd] : takenOver_)
        ::close(fd);
    if (lockFd_ < 0) return;
    QFile::remove(PathOf(id_, LockSuffix));
    ::close(lockFd_);
}

QString EditorSession::PathOf(const QString& id, const QString& suffix) const {
    return folder_ + u'/' + id + suffix;
}

bool EditorSession::WriteRecoveryCopy(const RecoveryCopy& copy) {
    QSaveFile file(PathOf(id_, RecoverySuffix));
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(copy);
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size && file.commit();
}

void EditorSession::RemoveRecoveryCopy() {
    QFile::remove(PathOf(id_, RecoverySuffix));
}

bool EditorSession::HasRecoveryCopy() const {
    return QFileInfo::exists(PathOf(id_, RecoverySuffix));
}

QString EditorSession::NewPlayMapPath() {
    return PathOf(id_, PlayMapInfix + QString::number(++playMaps_) + QStringLiteral(".wad"));
}

std::vector<EditorSession::LeftBehind> EditorSession::TakeOverLeftBehind() {
    QSet<QString> ids;
    for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
        const qsizetype dot = name.indexOf(u'.');
        if (dot > 0) ids.insert(name.left(dot));
    }
    std::vector<LeftBehind> found;
    for (const QString& id : ids) {
        if (id == id_) continue;
        const int fd = TakeLock(PathOf(id, LockSuffix));
        if (fd < 0) continue;  // its editor still runs
        takenOver_.emplace_back(id, fd);
        RemoveFilesOf(id, false);
        QFile file(PathOf(id, RecoverySuffix));
        std::optional<RecoveryCopy> copy;
        if (file.open(QIODevice::ReadOnly) &&
            file.size() <= qint64{MapFileBytes + MaxRecoveredPathBytes}) {
            const QByteArray bytes = file.readAll();
            copy = DecodeRecoveryCopy(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
        if (!copy) {
            Forget(id);
            continue;
        }
        found.push_back({id, *copy, QFileInfo(file).lastModified().toMSecsSinceEpoch()});
    }
    std::sort(found.begin(), found.end(),
              [](const LeftBehind& a, const LeftBehind& b) { return a.writtenAt > b.writtenAt; });
    return found;
}

void EditorSession::RemoveFilesOf(const QString& id, bool withRecoveryCopy) {
    const QStringList maps = QDir(folder_).entryList({id + PlayMapInfix + u'*'}, QDir::Files);
    for (const QString& name : maps)
        QFile::remove(folder_ + u'/' + name);
    if (withRecoveryCopy) QFile::remove(PathOf(id, RecoverySuffix));
}

void EditorSession::Forget(const QString& id) {
    RemoveFilesOf(id, true);
    // Removed while still locked, so that no other editor takes it over meanwhile.
    QFile::remove(PathOf(id, LockSuffix));
    LetGo(id);
}

void EditorSession::LetGo(const QString& id) {
    const auto held = std::find_if(takenOver_.begin(), takenOver_.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    if (held == takenOver_.end()) return;
    ::close(held->second);
    takenOver_.erase(held);
}

void EditorSession::AbandonForTest() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}
