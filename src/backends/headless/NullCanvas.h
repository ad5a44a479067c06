#pragma once

#include "platform/Canvas.h"

namespace ostrel {

// Numbers the pages from 1, and paints nothing.
class NullCanvas : public Canvas {
public:
    TextureId Page(const std::string&) override { return ++pages_; }
    void Present(const DrawList&) override {}

private:
    int pages_ = 0;
};

}  // namespace ostrel
