#pragma once
// The one way a resource counter (wood, iron, diamonds, money...) changes.

namespace TRUV {

// `counter` plus `count`, never a non-finite value: saved, one would stay in the file for good.
// A count that is not a finite number changes nothing (and is logged); a sum past the largest
// float stops there.
float AddToCounter(float counter, float count);

}  // namespace TRUV
