#pragma once

#include <QList>
#include <QRect>
#include <optional>

// Where a window kept at `kept` goes among the screens there are now (their available areas):
// on the screen that holds most of it, wholly where it fits, its top-left corner on it where
// it does not. None when no screen holds any of it (a screen since removed): the window stays
// where it is.
std::optional<QRect> PlaceOnScreens(const QRect& kept, const QList<QRect>& screens);
