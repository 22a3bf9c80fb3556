#include "host/SolutionSheet.h"

#include "engine/log/Log.h"

namespace tamblin::host {

void SolutionSheet::Open(Page page) {
    engine::Log::Info("Solution sheet for {0}", page.levelName);
    page_ = std::move(page);
}

}  // namespace tamblin::host
