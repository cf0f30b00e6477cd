/*
 * Stands in for the window by logging messages and handing out queued file choices in order.
 */
#include "FakeGameHost.h"

#include "GameColours.h"

FakeGameHost::FakeGameHost() : canvas(928, 672, QImage::Format_RGB32) {
    canvas.fill(WindowBlue);
}

void FakeGameHost::ShowMessage(const QString& text) {
    messages << text;
    // Runs before returning, with the text already in messages.
    if (whileMessageOpen) whileMessageOpen();
}

std::optional<QString> FakeGameHost::ChooseMapFile() {
    const QString choice = fileChoices.isEmpty() ? QString() : fileChoices.takeFirst();
    if (choice.isEmpty()) return std::nullopt;
    return choice;
}
