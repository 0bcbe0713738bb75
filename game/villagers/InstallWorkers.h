#pragma once
// Fills the buildings' worker hooks: a worker template's WorkerComponent does the work, and the
// newest villager leaves the village for each worker asked for.

namespace TRUV {

// Idempotent; InstallVillagers calls it.
void InstallWorkers();

}  // namespace TRUV
