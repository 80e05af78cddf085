#pragma once

#include <string>

class Player;

/// Plays from the splash through every screen, or through those whose script's name contains `only`.
void playTour(Player& player, const std::string& only);
