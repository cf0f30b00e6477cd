/*
 * Carries a block of cells to and from the clipboard in two forms at once, exact bytes and text;
 * reading prefers the bytes.
 */
#include "editor/window/MazeClipboard.h"

#include "editor/core/BlockFormats.h"

std::unique_ptr<QMimeData> BlockAsMimeData(const CellBlock& block) {
    auto data = std::make_unique<QMimeData>();
    const std::vector<std::uint8_t> bytes = BlockToBytes(block);
    // QByteArray copies the bytes, so the vector may go when the method returns.
    data->setData(QLatin1String(BlockMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    data->setText(QString::fromStdString(BlockToText(block)));
    return data;
}

std::optional<CellBlock> BlockFromMimeData(const QMimeData* data) {
    if (!data) return std::nullopt;
    if (data->hasFormat(QLatin1String(BlockMimeType))) {
        const QByteArray raw = data->data(QLatin1String(BlockMimeType));
        // Bytes that BlockFromBytes turns down do not end the reading: the text is tried next.
        if (auto block = BlockFromBytes(std::vector<std::uint8_t>(raw.begin(), raw.end())))
            return block;
    }
    if (!data->hasText()) return std::nullopt;
    return BlockFromText(data->text().toStdString());
}
