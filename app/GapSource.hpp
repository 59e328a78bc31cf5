#pragma once
// Something that acts in the gaps between ticks: the window's event pump, a script, the monkey, the
// automatic player.

namespace app {

class GapSource {
public:
    virtual ~GapSource() = default;
    // Delivers this gap's events, each handled to its end; false once the source is done and the run
    // should end.
    virtual bool gap() = 0;
};

} // namespace app
