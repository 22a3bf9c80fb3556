#pragma once
// How list cards and cells show a delivered thumbnail: with a texture the image shows it, without
// one the image hides and lets go of its texture.

#include <memory>

#include "engine/media/Texture2D.h"

namespace engine {
class RawImage;
}

namespace tamblin {

class ThumbnailView {
public:
    ThumbnailView() = delete;

    static void Show(engine::RawImage* image, const std::shared_ptr<engine::Texture2D>& texture);
};

}  // namespace tamblin
