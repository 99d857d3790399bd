/*
 * Keeps one program-wide tally of failed saves, plus the outcome of the latest save.
 */
#include "core/context/SlotSaveFailures.h"

namespace kvl {

namespace {

int failed = 0;
bool lastFailedSave = false;

}  // namespace

void SlotSaveFailures::Note(bool saved) {
    // A success clears this flag but keeps the count: fail, then success leaves count 1, flag
    // false.
    lastFailedSave = !saved;
    if (!saved) ++failed;
}

int SlotSaveFailures::count() { return failed; }

bool SlotSaveFailures::lastFailed() { return lastFailedSave; }

void SlotSaveFailures::Reset() {
    failed = 0;
    lastFailedSave = false;
}

}  // namespace kvl
