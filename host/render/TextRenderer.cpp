#include "host/render/TextRenderer.h"
namespace host {
void TextRenderer::ReleaseTextures() {}
} // namespace host
