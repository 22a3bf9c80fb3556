#pragma once
// Reads a binary record stream (MS-NRBF) into an object graph, safely: it accepts only the class
// layouts it is given, creates nothing but neutral graph objects, never allocates more than the
// remaining bytes can hold, bounds the nesting of inline objects and checks every reference
// without following it. Anything else is a corrupt stream. Bytes after the message end are ignored.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfGraph.h"

namespace engine {

struct NrbfReadResult {
    std::optional<NrbfGraph> graph;
    std::string error;  // why the stream was refused, with its byte offset
};

class NrbfReader {
public:
    // Inline objects nested deeper than this make the stream corrupt.
    static constexpr int kMaxNesting = 32;

    // `layouts` must outlive the graph: its objects point into it.
    static NrbfReadResult Read(std::string_view bytes, const std::vector<NrbfClassLayout>& layouts);
};

}  // namespace engine
