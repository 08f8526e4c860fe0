#pragma once

#include "preview/sheet.h"

namespace ember {

// One for each command of main.cpp.

Sheet AnimationSheet(const PreviewOptions& options);
Sheet LineUpSheet(const PreviewOptions& options);
Sheet AtlasSheet(const PreviewOptions& options);
Sheet EffectSheet(const PreviewOptions& options);

}  // namespace ember
