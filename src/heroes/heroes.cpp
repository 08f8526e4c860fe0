#include "heroes/heroes.h"

namespace ember {

// Each is defined in its kit's folder.
void RegisterAshe();
void RegisterJinX();
void RegisterLeona();
void RegisterYi();

void RegisterHeroes() {
    RegisterAshe();
    RegisterJinX();
    RegisterLeona();
    RegisterYi();
}

}  // namespace ember
