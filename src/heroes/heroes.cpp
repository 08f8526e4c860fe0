#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterLeona();
void RegisterLucian();
void RegisterYi();

void RegisterHeroes() {
    RegisterAshe();
    RegisterLeona();
    RegisterLucian();
    RegisterYi();
}

}  // namespace ember
