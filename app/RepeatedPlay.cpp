/*
 * Plays the automatic player's run several times and stands in for a single player towards its
 * caller. gap() drives the current player, measures the heap when a pass ends and starts the next;
 * the report comes after the last.
 */
#include "app/RepeatedPlay.hpp"

#include "app/MemoryUse.hpp"

#include <cstdio>
#include <iostream>

namespace app {
namespace {

std::string mib(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

RepeatedPlay::RepeatedPlay(std::unique_ptr<AutoPlayer> first, MakePlayer makeNext, int passes,
                           std::ostream& out)
    : player_(std::move(first)), makeNext_(std::move(makeNext)), passes_(passes), out_(out) {}

bool RepeatedPlay::gap() {
    // A new pass begins within the same gap in which the old one ended, so the caller sees no
    // break.
    while (player_) {
        if (player_->gap()) return true;
        // Read while the finished player still exists, so what it holds is counted in each pass
        // alike.
        heapAtMenu_.push_back(heapInUseMiB());
        exitCode_ = player_->exitCode();
        // The old player goes before the next is made, so two never exist at once.
        player_.reset();
        // A failed pass ends the run. With 3 passes a new player is made after the first and
        // second; after the third the pointer stays null and the loop ends.
        if (exitCode_ == 0 && static_cast<int>(heapAtMenu_.size()) < passes_) player_ = makeNext_();
    }
    out_ << report() << "\n";
    return false;
}

bool RepeatedPlay::cutShort(std::uint64_t frames) {
    // No player is left once the run has ended, so there is nothing to cut.
    if (!player_) return false;
    const bool cut = player_->cutShort(frames);
    exitCode_ = player_->exitCode();
    return cut;
}

void RepeatedPlay::afterTick() {
    if (player_) player_->afterTick();
}

std::string RepeatedPlay::report() const {
    const std::size_t n = heapAtMenu_.size();
    std::string line = "cradlewee: " + std::to_string(n) + (n == 1 ? " pass" : " passes") +
                       ", peak resident memory " + mib(peakResidentMiB()) +
                       " MiB; in-use heap at the menu after each pass";
    for (std::size_t i = 0; i < n; ++i)
        line += (i ? ", " : " ") + mib(heapAtMenu_[i]);
    return line + " MiB";
}

std::unique_ptr<AutoPlayer> makeRepeatedPlayer(const AutoPlayRequest& request,
                                               std::weak_ptr<rt::DisplayObject> host, int passes) {
    std::unique_ptr<AutoPlayer> first = makeAutoPlayer(request, host);
    // A request that yields no player is passed on as null, and without repeats the plain player
    // is returned. One pass is still wrapped, for its report.
    if (!first || passes < 1) return first;
    return std::make_unique<RepeatedPlay>(
        std::move(first), [request, host] { return makeAutoPlayer(request, host); }, passes, std::cout);
}

} // namespace app
