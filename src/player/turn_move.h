#pragma once

#include "player/dir_horizontal.h"
#include "player/type_move.h"

namespace game {

// The hero's current timed horizontal move: a turn or a dash, with the time it has left.
class TurnMove {
  public:
    TurnMove() = default;
    TurnMove(DirHorizontal direc, float timeDelay, game::TypeMove typeMove)
        : Direc(direc), Time(timeDelay), TypeMove(typeMove) {}

    void Set(DirHorizontal direc, float timeDelay, game::TypeMove typeMove) {
        Direc = direc;
        Time = timeDelay;
        TypeMove = typeMove;
    }
    // Back to (NONE, 0, NONE).
    void Defaul() { Set(DirHorizontal::NONE, 0, game::TypeMove::NONE); }

    DirHorizontal Direc = DirHorizontal::NONE;
    float Time = 0;  // seconds left
    game::TypeMove TypeMove = game::TypeMove::NONE;
};

}  // namespace game
