#pragma once
// Base of every event of the bus. An event is made at the raise and dropped after its dispatch.

namespace TRUV {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;
};

}  // namespace TRUV
