#pragma once

namespace TRUV {

// Fills the worker-management panel's calls into the tutorial (the plus and minus hints and the
// step the first plus ends).
void InstallWorkerPanelSteps();

}  // namespace TRUV
