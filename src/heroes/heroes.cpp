#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterFiora();
void RegisterLeona();
void RegisterYi();

void RegisterHeroes() {
    RegisterAshe();
    RegisterFiora();
    RegisterLeona();
    RegisterYi();
}

}  // namespace ember
