#pragma once
// The more-solutions page is opened with the result page's context, which it hands on to the
// result page.

#include "game/economy/LevelResultDialogContext.h"

namespace tamblin {

class GameContinueDialogContext : public LevelResultDialogContext {
public:
    using LevelResultDialogContext::LevelResultDialogContext;
};

}  // namespace tamblin
