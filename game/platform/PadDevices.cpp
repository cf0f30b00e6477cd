/*
 * Decides from the kernel's text list of input devices whether a game controller may be attached,
 * and signals that once. The text is judged block by block, by the key and axis bits each block
 * lists. Start checks the list and, finding nothing, watches the device folder; each change there
 * checks again and, if there is still no pad, aims the watch anew. A found pad ends the watch, and
 * later checks return true without reading the list.
 */
#include "game/platform/PadDevices.h"

#include <QDir>
#include <QFileInfo>
#include <climits>
#include <cstdint>
#include <vector>

#include "mapfile/ReadSmallFile.h"

namespace {

// A "B: NAME=" line's words: hexadecimal longs, the highest first.
std::vector<unsigned long long> BitWords(std::string_view words) {
    std::vector<unsigned long long> found;
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t end = std::min(words.find(' ', at), words.size());
        if (end == at) {  // no word between two blanks
            ++at;
            continue;
        }
        unsigned long long word = 0;
        for (const char c : words.substr(at, end - at)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            // One character that is not hexadecimal drops the whole line; the empty result has no
            // bit set, so the line counts for nothing.
            if (digit < 0) return {};
            word = word << 4 | static_cast<unsigned>(digit);
        }
        found.push_back(word);
        at = end + 1;
    }
    return found;
}

bool AnyBitIn(const std::vector<unsigned long long>& words, int first, int last) {
    constexpr int BitsPerWord = sizeof(long) * CHAR_BIT;  // as the kernel prints them
    for (int bit = first; bit <= last; ++bit) {
        // Words are counted from the end, because the last one holds the lowest bits. With 64-bit
        // longs, bit 0x120 (288) is bit 32 of the fifth word from the end: 288 / 64 = 4, 288 % 64
        // = 32.
        const std::size_t fromEnd = static_cast<std::size_t>(bit / BitsPerWord);
        // The line has no word this high, so the remaining, higher bits are absent too.
        if (fromEnd >= words.size()) break;
        if (words[words.size() - 1 - fromEnd] >> (bit % BitsPerWord) & 1) return true;
    }
    return false;
}

// One device's block, as udev's joystick rule reads its capabilities.
bool MayBeAPad(const std::vector<unsigned long long>& keys,
               const std::vector<unsigned long long>& axes) {
    return AnyBitIn(keys, 0x120, 0x13f)     // BTN_JOYSTICK .. BTN_THUMBR: sticks and pads
           || AnyBitIn(keys, 0x220, 0x223)  // BTN_DPAD_UP .. BTN_DPAD_RIGHT
           || AnyBitIn(keys, 0x2c0, 0x2e7)  // BTN_TRIGGER_HAPPY1 .. 40
           || AnyBitIn(axes, 0x03, 0x0a)    // ABS_RX .. ABS_BRAKE: second stick, throttle, pedals
           || AnyBitIn(axes, 0x10, 0x17);   // ABS_HAT0X .. ABS_HAT3Y
}

}  // namespace

bool ListsAPad(std::string_view devices) {
    std::vector<unsigned long long> keys, axes;
    std::size_t at = 0;
    while (at <= devices.size()) {
        std::size_t end = devices.find('\n', at);
        if (end == std::string_view::npos) end = devices.size();
        const std::string_view line = devices.substr(at, end - at);
        if (line.empty()) {  // the end of a device's block
            if (MayBeAPad(keys, axes)) return true;
            // Cleared so that a block without its own KEY or ABS line does not inherit the
            // previous device's bits.
            keys.clear();
            axes.clear();
        } else if (line.starts_with("B: KEY=")) {
            keys = BitWords(line.substr(7));
        } else if (line.starts_with("B: ABS=")) {
            axes = BitWords(line.substr(7));
        }
        at = end + 1;
    }
    // The last block may end with the text instead of an empty line, so it is judged here.
    return MayBeAPad(keys, axes);
}

PadDeviceWatch::PadDeviceWatch(QObject* parent, std::string devicesFile, QString deviceFolder)
    : QObject(parent),
      devicesFile_(std::move(devicesFile)),
      deviceFolder_(std::move(deviceFolder)) {
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The folder may just have been created or removed, so a failed check chooses the watched
        // folder afresh.
        if (!Check()) Watch();
    });
}

void PadDeviceWatch::Start() {
    if (!Check()) Watch();
}

bool PadDeviceWatch::Check() {
    if (present_) return true;
    const SmallFile devices = ReadSmallFile(devicesFile_, 1 << 20);
    if (devices.fault != SmallFile::Fault::None ||
        !ListsAPad(std::string_view(reinterpret_cast<const char*>(devices.bytes.data()),
                                    devices.bytes.size())))
        return false;
    // Set before the signal, so that a receiver calling Check gets true and not a second signal.
    present_ = true;
    watcher_.removePaths(watcher_.directories());
    emit Present();
    return true;
}

// The folder's nodes come and go with the devices; a machine with none yet has no folder.
void PadDeviceWatch::Watch() {
    // While /dev/input is missing, /dev is watched; once the folder appears there, the next failed
    // check moves the watch into it.
    const QString folder =
        QFileInfo(deviceFolder_).isDir() ? deviceFolder_ : QFileInfo(deviceFolder_).path();
    if (!watcher_.directories().contains(folder)) {
        watcher_.removePaths(watcher_.directories());
        watcher_.addPath(folder);
    }
}

QString PadDeviceWatch::Watching() const {
    const QStringList folders = watcher_.directories();
    return folders.isEmpty() ? QString() : folders.first();
}
