#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

// The first-person view's pictures as named PNG images.
std::vector<std::pair<QString, QImage>> MakeViewArt();
