#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterYi();

void RegisterHeroes() { RegisterYi(); }

}  // namespace ember
