#pragma once

// Filter strings in the "description|pattern|..." form that the programs' file dialogs take.
inline constexpr const char* EditorMapFilter = "Maze Map(*.wad)|*.wad|All(*.*)|*.*|";
inline constexpr const char* GameMapFilter =
    "Vornak用  マップ ファイル|*.wad|すべての ファイル|*.*";
