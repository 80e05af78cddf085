#pragma once

/// Names a mini-game. The number is part of the key under which its best score is saved.
enum class GameType : int { Candy = 1, Fruit = 2, MemoryCard = 3, CakeTower = 4 };
