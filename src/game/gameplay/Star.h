#pragma once
// One star icon of a level list cell: filled or empty.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace tamblin {

class Star final : public engine::Component {
public:
    engine::Ref<engine::Image> statImage;
    std::vector<std::string> sprites;  // image resources: 0 a filled star, 1 an empty one

    void SetStat(bool isEmpty);
};

}  // namespace tamblin
