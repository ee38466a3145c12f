/*
 * Runs one session as a loop: read the state, let the recorder see it, choose a move, carry it
 * out, and book the frame time it took. The memory is held by reference, so what the chooser
 * learns outlasts this object. Loading counts towards the session's length.
 */
#include "SessionPlayer.h"

namespace BalanceSim
{

namespace
{
constexpr double LoadingLimitSeconds = 30.0;
constexpr double SettleAfterLoadingSeconds = 1.5;
// A player who leaves when idle still watches a few seconds for the boxes in flight.
constexpr double IdleBeforeLeavingSeconds = 8.0;
} // namespace

SessionPlayer::SessionPlayer(GameDriver& driver, const PlayerModel& model, MoveChooser::Memory& memory,
                             BalanceRecorder& recorder, std::ostream* trace)
    : _driver(driver), _model(model), _memory(memory), _recorder(recorder), _trace(trace)
{
}

void SessionPlayer::WaitUntilLoaded()
{
    const double begin = _driver.FrameSeconds();
    while (_driver.IsRunning() && _driver.FrameSeconds() - begin < LoadingLimitSeconds)
    {
        const nlohmann::json state = _driver.State();
        // The board and the top item level must be present as well as the loaded flag before play
        // begins. If they don't appear within the limit, play starts anyway.
        if (state.value("loaded", false) && state.contains("board") && state.contains("maxItemLevel"))
        {
            // The main screen's buttons come a moment after the board.
            _driver.Wait(SettleAfterLoadingSeconds, 1.0 / 30.0);
            break;
        }
        _driver.Wait(0.25, 1.0 / 30.0);
    }
    _recorder.Played(MoveKind::Wait, WaitReason::Busy, _driver.FrameSeconds() - begin);
}

void SessionPlayer::Play(double seconds)
{
    const double begin = _driver.FrameSeconds();
    WaitUntilLoaded();
    double idle = 0.0;
    while (_driver.IsRunning() && _driver.FrameSeconds() - begin < seconds)
    {
        const nlohmann::json state = _driver.State();
        _recorder.Observe(_driver.Elapsed(), state);
        Move move = MoveChooser::Choose(state, _model, _memory, _driver.Elapsed());
        // Leaving is granted only after 8 idle seconds in a row; until then the move is played as
        // a wait, which adds to the idle time.
        if (move.Kind == MoveKind::Leave)
        {
            if (idle >= IdleBeforeLeavingSeconds)
                break;
            move.Kind = MoveKind::Wait;
        }
        if (_trace)
        {
            *_trace << static_cast<long long>(_driver.Elapsed()) << ' ' << move.What << '\n';
            if (move.Kind == MoveKind::Wait && move.Reason != WaitReason::Busy)
                *_trace << "  " << state.dump() << '\n';
        }
        // Measured from before the operations, so the time they take is booked together with the
        // settling time.
        const double before = _driver.FrameSeconds();
        for (const nlohmann::json& op : move.Ops)
            _driver.TryRun(op);
        if (move.SettleSeconds > 0.0)
            _driver.Wait(move.SettleSeconds, move.SettleStep);
        const double spent = _driver.FrameSeconds() - before;
        // Any move other than a wait starts the idle count again.
        idle = move.Kind == MoveKind::Wait ? idle + spent : 0.0;
        _recorder.Played(move.Kind, move.Reason, spent);
    }
}

} // namespace BalanceSim
