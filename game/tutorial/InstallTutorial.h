#pragma once
// Fills the core's, the world's and the buildings' tutorial hooks with the tutorial manager's
// steps; each step's waits start on the object that noticed it.

namespace TRUV {

void InstallTutorial();

}  // namespace TRUV
