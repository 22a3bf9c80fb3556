/*
 * Gives an image its texture, null included, then switches its game object to match; a null image
 * is skipped.
 */
#include "game/levels/ThumbnailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

namespace tamblin {

void ThumbnailView::Show(engine::RawImage* image, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!image) return;
    image->SetTexture(texture);
    image->gameObject().SetActive(texture != nullptr);
}

}  // namespace tamblin
