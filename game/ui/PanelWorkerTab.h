#pragma once
// The worker tab of a building panel: a row of slot icons, locked from the building's capacity on,
// a worker icon on each slot a worker takes, and the count out of the four slots shown. The icons
// and the label are the panel's editor fields (the panel visits them under their own names).

#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace TRUV {

class PanelWorkerTab {
public:
    // The most workers a building shows on its tab.
    static constexpr int SHOWN_WORKER_SLOTS = 4;

    // A level-up may seat more workers than there are icons: the icons run out first.
    void ShowSlots(int capacity, int workers) const;
    // "<workers>/4".
    void ShowCount(int workers) const;

    std::vector<engine::Handle<engine::Image>> m_workerCloseImages;
    std::vector<engine::Handle<engine::Image>> m_workerOpenImages;
    engine::Handle<engine::Label> m_workerCount;
};

}  // namespace TRUV
