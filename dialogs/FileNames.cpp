/*
 * Carries file names both ways between Qt text and the file system's bytes, and supplies the
 * wording for a maze without a file. Only FileSystemPath yields something to open; ShownFileName's
 * result is for reading, since its escapes are not undone anywhere here.
 */
#include "dialogs/FileNames.h"

#include <QCoreApplication>
#include <QFile>

std::string FileSystemPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QString ShownFileName(const std::string& path) {
    QString shown;
    std::size_t at = 0;
    while (at < path.size()) {
        const auto lead = static_cast<unsigned char>(path[at]);
        // The lead byte tells the length of the sequence: 0xE3 & 0xF0 is 0xE0, so 3 bytes. A stray
        // continuation byte such as 0x81 matches no pattern and gets 0.
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        if (length > 0 && at + length <= path.size()) {
            const QByteArray sequence(path.data() + at, static_cast<qsizetype>(length));
            const QString piece = QString::fromUtf8(sequence);
            // Valid when it decodes to a character that encodes back to the same bytes.
            if (!piece.contains(QChar::ReplacementCharacter) && piece.toUtf8() == sequence) {
                shown += piece;
                at += length;
                continue;
            }
        }
        // Only one byte is escaped before the walk resumes, so valid text right after a bad byte
        // survives: a lone 0xE9 followed by "a" shows as \xe9a. A genuine U+FFFD in a name is
        // escaped too, as \xef\xbf\xbd.
        shown += QStringLiteral("\\x%1").arg(lead, 2, 16, QLatin1Char('0'));
        ++at;
    }
    return shown;
}

QString UnnamedMazeName() {
    return QCoreApplication::translate("FileNames", "名前のない迷路");
}
