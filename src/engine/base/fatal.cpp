#include "engine/base/fatal.h"

namespace ember {

void ThrowFatal(fmt::string_view format, fmt::format_args args) { throw FatalError(fmt::vformat(format, args)); }

}  // namespace ember
