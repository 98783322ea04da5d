#pragma once

namespace avg {

// Turns SIGINT and SIGTERM into a request to quit for as long as the object lives, also when the process
// inherited them as ignored. SIGPIPE is ignored meanwhile: a game goes on when nobody reads its log any more.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool received();

private:
    using Handler = void (*)(int);

    Handler _previous_interrupt;
    Handler _previous_terminate;
    Handler _previous_pipe;
};

}  // namespace avg
