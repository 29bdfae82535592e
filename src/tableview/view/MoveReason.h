#pragma once

// Why the current index moves.
enum MoveReason {
    MoveByKey = 0,
    MoveByMouse = 1,
    MoveByProgram = 3,
};
