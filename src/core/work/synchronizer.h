// How long work reaches its view: every call on the view runs where the view lives.
#pragma once

#include <functional>

namespace dprobe {

// Runs an operation where the view lives and returns when it has run.
class Synchronizer {
public:
    virtual ~Synchronizer() = default;
    virtual void Synchronize(const std::function<void()>& operation) = 0;
};

class Inline_Synchronizer : public Synchronizer {
public:
    void Synchronize(const std::function<void()>& operation) override { operation(); }
};

} // namespace dprobe
