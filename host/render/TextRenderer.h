#pragma once

namespace host {
class TextRenderer {
public:
    static void ReleaseTextures();
};
} // namespace host
