#pragma once
// Plays one session of a player model against the running game: reads the state line, lets
// the move chooser pick a move, runs its operations and tells the recorder how the time went.
#include "BalanceRecorder.h"
#include "GameDriver.h"
#include "MoveChooser.h"
#include "PlayerModel.h"

#include <ostream>

namespace BalanceSim
{

class SessionPlayer
{
public:
    SessionPlayer(GameDriver& driver, const PlayerModel& model, MoveChooser::Memory& memory,
                  BalanceRecorder& recorder, std::ostream* trace = nullptr);

    // Waits for the main scene after a start, then plays for at most that many seconds.
    void Play(double seconds);

private:
    void WaitUntilLoaded();

    GameDriver& _driver;
    const PlayerModel& _model;
    MoveChooser::Memory& _memory;
    BalanceRecorder& _recorder;
    std::ostream* _trace;
};

} // namespace BalanceSim
