/*
 * Looks the title up at each call, following the translators installed.
 */
#include "editor/window/EditorTitle.h"

#include <QCoreApplication>

QString EditorTitle() {
    return QCoreApplication::translate("EditorWindow", "zer  idiva  zorivez");
}
