#pragma once
// Fills the core's, the world's and the buildings' tutorial hooks with the tutorial manager's
// steps; each step's waits start on the object that noticed it. The tutorial's own call into the
// villagers is filled here too, the villagers knowing nothing of the tutorial.

namespace TRUV {

void InstallTutorial();

}  // namespace TRUV
