/*
 * Looks the boxes' title up in GameWindow's own translation context.
 */
#include "game/window/GameTitle.h"

#include <QCoreApplication>

QString GameTitle() {
    return QCoreApplication::translate("GameWindow", "Quorvel ！");
}
