#pragma once
// The interface's checks of content against the level and the save defaults, made when the
// interface starts (the panels, the level and the defaults come from different files, so no one
// file's own checks can see them together). Each failure is one ContentError naming the file and
// the object: a furniture row without its default record, a furniture total of 0, a campfire
// panel with fewer unlock labels than the campfire's longest unlock list or fewer than three
// lagging lines, a hut row whose hut name matches no hut.

namespace TRUV {

class InterfaceManager;

void CheckInterfaceContent(const InterfaceManager& manager);

}  // namespace TRUV
