#pragma once

#include <QRgb>

// The window's background, pure blue.
inline constexpr QRgb WindowBlue = 0xff0000ffu;
