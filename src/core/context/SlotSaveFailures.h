#pragma once

namespace kvl {

// The saves of the current game that did not reach the disk (its slot file, the index or the purchase record): the
// game goes on after one, as a player's would, and a headless run says so on its lines and in its exit code.
// Starts afresh with each game state (ZTContext::Reset).
class SlotSaveFailures {
public:
    SlotSaveFailures() = delete;

    /// Notes how a save of the current slot ended.
    static void Note(bool saved);
    /// The saves that failed since the game state started.
    static int count();
    /// Whether the last save failed: the disk does not hold what was played since the last one that did not.
    static bool lastFailed();
    /// Forgets every save noted.
    static void Reset();
};

}  // namespace kvl
