#pragma once
// `--repeat N`: the automatic player's run played N times in one process, each pass by a new player
// from the menu where the one before ended, to see what a long session does to memory. After each
// pass the heap in use is noted at the menu; after the last, one line gives the peak resident memory
// and those figures. A pass that fails ends the repeats.

#include "app/AutoPlayer.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace app {

class RepeatedPlay : public AutoPlayer {
public:
    using MakePlayer = std::function<std::unique_ptr<AutoPlayer>()>;
    RepeatedPlay(std::unique_ptr<AutoPlayer> first, MakePlayer makeNext, int passes, std::ostream& out);

    bool gap() override;
    void afterTick() override;
    int exitCode() const override { return exitCode_; }
    bool cutShort(std::uint64_t frames) override; // the pass in play says what it was still playing
    Visits visits() const override { return player_ ? player_->visits() : Visits{}; }

    // "cradlewee: 3 passes, peak resident memory 31.4 MiB; in-use heap at the menu after each pass
    // 10.2, 10.3, 10.3 MiB"
    std::string report() const;

private:
    std::unique_ptr<AutoPlayer> player_;
    MakePlayer makeNext_;
    int passes_;
    std::ostream& out_;
    std::vector<double> heapAtMenu_;
    int exitCode_ = 0;
};

// The automatic player for `request`, played `passes` times when that is asked for (0: once, with no
// report); null when there is no player for it.
std::unique_ptr<AutoPlayer> makeRepeatedPlayer(const AutoPlayRequest& request,
                                               std::weak_ptr<rt::DisplayObject> host, int passes);

} // namespace app
