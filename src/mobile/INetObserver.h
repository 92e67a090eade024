#pragma once
// Told by NetChecker whether the internet can be reached.
class INetObserver {
public:
    virtual ~INetObserver() = default;
    virtual void updateNetAvailable(bool available) = 0;
};
