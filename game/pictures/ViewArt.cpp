/*
 * Supplies an empty list, so callers receive no named pictures.
 */
#include "ViewArt.h"

std::vector<std::pair<QString, QImage>> MakeViewArt() {
    return {};
}
