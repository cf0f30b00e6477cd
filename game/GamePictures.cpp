#include "GamePictures.h"

const GamePictures& LoadGamePictures() {
    static const GamePictures pictures{MakeMapList(), MakeKyaraList()};
    return pictures;
}
