/*
 * Starts the game as a detached process, learns of its end, and finds its program file. Start adds
 * a GameWatch to the launcher's list for each game it gets running, and the watch calls the given
 * function once when the process is gone. Destroying the launcher drops the watches but leaves the
 * games running, and their functions are then not called.
 */
#include "editor/window/GameLauncher.h"

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <list>

#include "mapfile/FileDescriptor.h"

namespace {

const QString GameProgramName = QStringLiteral("mazegame");
constexpr int PollPeriod = 1000;

// One started game, watched until it ends: through a process file descriptor where the
// kernel has them (no wake-ups while it runs), else by looking once a second.
class GameWatch {
  public:
    GameWatch(qint64 pid, std::function<void()> ended) : pid_(pid), ended_(std::move(ended)) {
#ifdef SYS_pidfd_open
        // The descriptor becomes readable when the process ends. Where the call fails it gives -1,
        // and the timer below takes over.
        fd_ =
            FileDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0)));
#endif
        if (fd_.IsOpen()) {
            notifier_ = std::make_unique<QSocketNotifier>(fd_.Get(), QSocketNotifier::Read);
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Finish(); });
        } else {
            poll_.setInterval(PollPeriod);
            QObject::connect(&poll_, &QTimer::timeout, [this] {
                // Signal 0 sends nothing and only tests for the process; an error other than
                // ESRCH, such as EPERM, means it still exists.
                if (::kill(static_cast<pid_t>(pid_), 0) != 0 && errno == ESRCH) Finish();
            });
            poll_.start();
        }
    }
    ~GameWatch() {
        notifier_.reset();
    }
    bool Done() const {
        return done_;
    }

  private:
    void Finish() {
        if (done_) return;
        done_ = true;
        poll_.stop();
        // An ended process leaves its descriptor readable, so the notifier would fire again and
        // again if left on.
        if (notifier_) notifier_->setEnabled(false);
        ended_();
    }

    qint64 pid_;
    std::function<void()> ended_;
    FileDescriptor fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer poll_;
    bool done_ = false;
};

class ProcessGameLauncher : public GameLauncher {
  public:
    bool Start(const QString& program, const QStringList& arguments,
               std::function<void()> ended) override {
        watches_.remove_if([](const GameWatch& watch) { return watch.Done(); });
        qint64 pid = 0;
        if (!QProcess::startDetached(program, arguments, QString(), &pid)) return false;
        watches_.emplace_back(pid, std::move(ended));
        return true;
    }

  private:
    // A list, because the watches' connections hold their own address, so a watch must not move
    // when others come or go.
    std::list<GameWatch> watches_;
};

}  // namespace

std::unique_ptr<GameLauncher> MakeProcessGameLauncher() {
    return std::make_unique<ProcessGameLauncher>();
}

GameProgramSearch FindGameProgram(const QString& editorFolder) {
    GameProgramSearch search;
    const QString beside = editorFolder + u'/' + GameProgramName;
    search.lookedIn << beside;
    const QFileInfo besideInfo(beside);
    // A folder can count as executable too, hence the test for a file.
    if (besideInfo.isFile() && besideInfo.isExecutable()) {
        search.found = beside;
        return search;
    }
    search.lookedIn << QStringLiteral("PATH");
    search.found = QStandardPaths::findExecutable(GameProgramName);
    return search;
}
