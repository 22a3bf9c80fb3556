#pragma once
// Writes an object graph as a binary record stream (MS-NRBF), numbered and ordered the way the
// platform's own binary formatter writes it, so either side reads the other's files.

#include <string>

#include "engine/serialization/NrbfGraph.h"

namespace engine {

class NrbfWriter {
public:
    // Throws std::invalid_argument when the graph refers to an object it does not hold or a
    // value does not fit its member's type.
    static std::string Write(const NrbfGraph& graph);
};

}  // namespace engine
