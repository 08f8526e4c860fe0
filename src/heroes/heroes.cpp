#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterJhin();
void RegisterLeona();
void RegisterYi();

void RegisterHeroes() {
    RegisterAshe();
    RegisterJhin();
    RegisterLeona();
    RegisterYi();
}

}  // namespace ember
