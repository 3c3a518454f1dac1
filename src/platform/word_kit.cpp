/*
 * Holds one unowned program-wide pointer, so an installed kit must outlive every use of wordKit's
 * reference.
 */
#include "platform/word_kit.h"

#include "platform/errors.h"

namespace korvane {

namespace {
WordKit* installedKit = nullptr;
} // namespace

WordKit& wordKit() {
    if (!installedKit) throw RuntimeFailure("No word processor is set up for the letters.");
    return *installedKit;
}

void setWordKit(WordKit* kit) { installedKit = kit; }

} // namespace korvane
